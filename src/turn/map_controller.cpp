#include "turn/map_controller.h"

#include "board/grid.h"
#include "platform/session.h"

namespace orchard {

MapController::MapController(Session& session) : session_(session) {
  if (session_.services.mapController == nullptr) session_.services.mapController = this;
}

MapController::~MapController() {
  if (session_.services.mapController == this) session_.services.mapController = nullptr;
}

}  // namespace orchard
