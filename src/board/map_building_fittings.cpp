// The build steps whose fittings belong to other parts of the board and the
// goals: conveyors and their belts, portals, and the popsicles under the ice.
// They keep their place in the build order; until those parts arrive a level
// is built without them.
#include "board/map_building.h"

namespace orchard {

void MapBuilding::CreateConveyors() {}

void MapBuilding::CreateConveyorBelts() {}

void MapBuilding::CreatePortals() {}

void MapBuilding::CreatePopsicles() {}

}  // namespace orchard
