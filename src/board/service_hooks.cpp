#include "board/service_hooks.h"

namespace orchard {

// The order board arrives with the mode goals.
void CheckHaveOrder(Session&, std::string_view, Tile&) {}

// The popsicles arrive with the popsicle mode.
void HandlePopsicle(Session&) {}

}  // namespace orchard
