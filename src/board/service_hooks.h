#pragma once
// Where the board calls services that are not built yet. Each hook names the
// service it reaches through the session and the operation it will call;
// while the service is missing the call reaches nothing.
#include <string_view>

namespace orchard {

class Session;
class Tile;

// session.services.loadModeGame->CheckHaveOrder(type, postile): one order item
// named `type`, flying from `postile`.
void CheckHaveOrder(Session& session, std::string_view type, Tile& postile);

// session.services.popsicleController->HandlePopsicle(): an ice layer was hit,
// so popsicles may be uncovered.
void HandlePopsicle(Session& session);

}  // namespace orchard
