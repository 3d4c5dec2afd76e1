/*
 * Builds a session and a scene that takes its touches from this object, and answers the questions
 * a driver asks between frames. The level number goes into the session before the scene is built,
 * and Start comes after construction.
 */
#include "sim/headless_game.h"

#include "board/grid.h"
#include "board/tile.h"
#include "platform/lenient_json.h"

namespace orchard::sim {
namespace {

// The level number is read as the scene reads its level.
Session& Numbered(Session& session, const std::optional<int>& number) {
  // Called from the initialiser lists, so session has to be constructed before scene. Without a
  // number the session keeps its own.
  if (number) session.contance.NUMBER_LEVEL = *number;
  return session;
}

}  // namespace

HeadlessGame::HeadlessGame(std::string_view levelText, const Options& options)
    : session(SessionOptions{.seed = options.seed}), scene(Numbered(session, options.levelNumber), levelText) {
  scene.SetInput(touches);
  scene.LeaveOutWindowPictures();
}

HeadlessGame::HeadlessGame(const Contance& level, const Options& options)
    : session(SessionOptions{.seed = options.seed}), scene(Numbered(session, options.levelNumber), level) {
  scene.SetInput(touches);
  scene.LeaveOutWindowPictures();
}

void HeadlessGame::Start() { scene.Start(); }

bool HeadlessGame::EndAskedFor() const {
  const CallRecorder& dialogs = scene.popupGame.requests();
  return dialogs.Count("Win") > 0 || dialogs.Count("Lose") > 0;
}

bool HeadlessGame::Settled(const ScriptedSwaps& swaps) const {
  // Tested first, so that even a finished level does not count as settled while the controller is
  // still checking.
  if (scene.gamePlayController.IsCheckingState()) return false;
  return LevelOver() || (swaps.Done() && AwaitsSwap());
}

bool HeadlessGame::PiecesAtRest() const {
  for (const auto& cell : scene.mapController.gridList) {
    const Tile* piece = cell->GetTile();
    // A cell without a piece counts as at rest.
    if (piece != nullptr && (piece->isOnClearingProcess || piece->isMoving)) return false;
  }
  return true;
}

int HeadlessGame::Stars() const {
  const Contance& level = session.contance;
  int stars = 0;
  // Reaching a threshold exactly earns its star: a score of 250 against 100, 200 and 300 gives 2.
  for (const int threshold : level.SCORES) stars += level.SCORE >= threshold;
  return stars;
}

const char* HeadlessGame::State() const {
  const Contance& level = session.contance;
  if (level.GAME_WIN) return "won";
  if (level.GAME_LOSE) return "lost";
  return "playing";
}

std::optional<int> LevelNumberOfFile(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // A dot in first place does not start an extension, so such a name stays whole. From
  // maps/MapBlendo12.json this leaves MapBlendo12, and the result is 12.
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  constexpr std::string_view kPrefix = "MapBlendo";
  int number = 0;
  // The prefix test must come first: substr throws when the name is shorter than the prefix.
  if (!name.starts_with(kPrefix) || !lenient::ParseInt(name.substr(kPrefix.size()), number)) return std::nullopt;
  return number;
}

}  // namespace orchard::sim
