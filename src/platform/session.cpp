#include "platform/session.h"

namespace orchard {

Session::Session(const SessionOptions& options) : resources_(options.resources) {}

}  // namespace orchard
