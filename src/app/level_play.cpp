#include "app/level_play.h"

#include "board/grid.h"
#include "board/grid_pictures.h"
#include "board/tile_names.h"

namespace orchard::app {
namespace {

// The window shows what went wrong, not the game's running commentary.
DebugLog::Sink ProblemsToStderr() {
  return [print = DebugLog::StderrSink()](const LogLine& line) {
    if (line.level != LogLevel::Info) print(line);
  };
}

// Ready for the level scene, which reads its level as it is made.
Session& PrepareSession(Session& session, int level) {
  session.log.SetSink(ProblemsToStderr());
  session.contance.NUMBER_LEVEL = level;
  return session;
}

std::string ModeName(GameManager::GameMode mode) {
  switch (mode) {
    case GameManager::GameMode::ORDER_FULFILLMENT: return "Orders";
    case GameManager::GameMode::BOSS_BATTLE: return "Boss";
    case GameManager::GameMode::POPSICLE: return "Popsicles";
    case GameManager::GameMode::CLEAR_JUICE: return "Clear juice";
  }
  return {};
}

}  // namespace

LevelPlay::LevelPlay(const IResources& resources, int level, std::uint64_t seed, IAudioSource& effects,
                     IAudioSource& music, const IInput& input, const Camera& camera)
    : session_(SessionOptions{seed, &resources}),
      sound_(session_, effects),
      music_(session_, music),
      scene_(PrepareSession(session_, level)) {
  // The person's touches go through the same reader and hit test as a scripted game's.
  scene_.SetInput(input);
  scene_.gamePlayController.camera = &camera;
  scene_.Start();
  // The outline keeps the orders the board gives it.
  for (const auto& cell : scene_.mapController.gridList) PlaceGridRendersUnderPieces(*cell);
}

LevelPlay::~LevelPlay() { music_.source().Stop(); }

// The one place a frame of the game runs: the clock, delayed calls, tweens and
// the components' frame updates, the game loop with its touch reading among them.
void LevelPlay::Frame(float dt) { session_.Step(dt); }

std::vector<bool> LevelPlay::Holes() const {
  std::vector<bool> holes;
  for (const auto& cell : scene_.mapController.gridList) holes.push_back(cell->IsHole());
  return holes;
}

Vec3 LevelPlay::CellToWorld(float column, float row) const {
  const Vec3 local{column - static_cast<float>(columns() - 1) * 0.5f, row - static_cast<float>(rows() - 1) * 0.5f,
                   0.0f};
  return BoardCentre() + local;
}

std::optional<GridPosition> LevelPlay::CellAt(Vec3 world) const {
  const Collider2D* hit = scene_.hitTest.OverlapPoint(world, LayerMask::GetMask({"Grid"}));
  if (hit == nullptr) return std::nullopt;
  for (const auto& cell : scene_.mapController.gridList) {
    if (&cell->node == hit->node) return cell->gridPosition;
  }
  return std::nullopt;
}

HudState LevelPlay::Hud() const {
  const Contance& level = session_.contance;
  const CountStarLevel& stars = scene_.countStarLevel;
  HudState hud;
  hud.title = level.TITLE;
  hud.level = level.NUMBER_LEVEL;
  hud.moves = session_.gameManager.MOVE;
  hud.score = level.SCORE;
  hud.starFill = stars.ProgressStar.fillAmount;
  hud.stars = {stars.star1.active, stars.star2.active, stars.star3.active};
  // The level's own mode, by the game's rule for its name, before any mode loader has set it.
  GameManager mode;
  mode.SetGameMode(level.MODE);
  hud.mode = ModeName(mode.gameMode);
  if (level.GAME_WIN) hud.banner = "Level complete!";
  else if (level.GAME_LOSE) hud.banner = "Out of moves";
  return hud;
}

std::vector<std::string> LevelPlay::Pieces() const {
  std::vector<std::string> pieces;
  for (const auto& cell : scene_.mapController.gridList) {
    const Tile* piece = cell->IsHole() ? nullptr : cell->GetTile();
    if (piece == nullptr) {
      pieces.emplace_back();
      continue;
    }
    std::string name(TileTypeName(piece->tileData.tileType));
    if (piece->isColored) name += ":" + std::string(TileColorName(piece->tileData.tileColor));
    pieces.push_back(std::move(name));
  }
  return pieces;
}

}  // namespace orchard::app
