// The level's opening: the pieces grow back in while the board slides into
// place and bounces; then the player may play.
#include "board/grid.h"
#include "board/map_building.h"
#include "level/game_constants.h"
#include "platform/session.h"
#include "turn/board_walk.h"
#include "turn/game_play_controller.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

constexpr float kOrderModeDelay = 0.5f;
constexpr float kOtherModeDelay = 1.0f / 6.0f;
constexpr float kGrowTime = 0.5f;
constexpr float kSlideTime = GameConstants::TIME_MOVE_MAP_TO_PLAY;
constexpr float kBounceTime = 0.2f;
constexpr int kBounceLegs = 2;
constexpr Vec3 kSlideFrom{0.0f, -0.5f, 0.0f};
constexpr Vec3 kBounceBy{0.0f, 0.1f, 0.0f};
constexpr Vec3 kFullSize{1.0f, 1.0f, 1.0f};

bool ShowsUp(const Tile& piece) { return piece.isHit && piece.isSwappable && piece.isDroppable; }

}  // namespace

void MapController::GoPlay() {
  std::vector<Tile*> hidden;
  for (const auto& cell : gridList) {
    Tile* piece = PieceOf(cell.get());
    if (piece == nullptr || !ShowsUp(*piece)) continue;
    if (piece->mainRender == nullptr) {
      // Only the pictures show the growth and the turn: a piece without them is as they leave it at once.
      piece->node.SetLocalScale(kFullSize);
      piece->node.localRotation = 0.0f;
      continue;
    }
    piece->node.SetLocalScale(Vec3{});
    hidden.push_back(piece);
  }
  SceneNode* board = mapBuilding != nullptr ? &mapBuilding->gridContainer : nullptr;
  const Vec3 place = board != nullptr ? board->localPosition() : Vec3{};
  if (board != nullptr) board->SetLocalPosition(place + kSlideFrom);

  // Every step is laid out now, so play starts on time whatever the frame rate.
  const bool orders = session_.gameManager.gameMode == GameManager::GameMode::ORDER_FULFILLMENT;
  const float showUp = orders ? kOrderModeDelay : kOtherModeDelay;
  Session& session = session_;
  session_.scheduler.After(
      showUp,
      [&session, hidden, board, place] {
        // Nothing is played before the opening ends: every piece is still in its cell.
        for (Tile* piece : hidden) {
          session.tweens.Scale(piece->node, kFullSize, kGrowTime);
          session.tweens.Rotate(piece->node, 360.0f, kGrowTime,
                                {.onComplete = [piece] { piece->node.localRotation = 0.0f; }});
        }
        if (board != nullptr) session.tweens.MoveLocal(*board, place, kSlideTime, {.ease = Ease::OutCubic});
      },
      this);
  if (board != nullptr) {
    session_.scheduler.After(
        showUp + kSlideTime,
        [&session, board, place] {
          board->SetLocalPosition(place);
          session.tweens.MoveLocal(*board, place + kBounceBy, kBounceTime,
                                   {.loops = kBounceLegs, .loopMode = LoopMode::PingPong});
        },
        this);
  }
  session_.scheduler.After(
      showUp + kSlideTime + kBounceTime * kBounceLegs, [this] { StartPlay(); }, this);
}

void MapController::StartPlay() {
  if (pauseBT != nullptr) pauseBT->active = true;
  session_.gameManager.gameState = GameManager::GameState::PLAYING;
  session_.trace.Emit("playing");
  const int level = session_.contance.NUMBER_LEVEL;
  SceneNode* tutorialButton = level == 1 ? bt1 : level == 4 ? bt3 : nullptr;
  if (tutorialButton != nullptr) tutorialButton->active = true;
  if (gamePlayController != nullptr) {
    gamePlayController->dropFlag = true;
    if (level == 1 || level == 4) gamePlayController->TutorialButtonUsable();
  }
  // The first phase fills the board from the spawners and checks it.
  if (!isProcessing) session_.trace.Emit("phase_opened", [](Json& line) { line["new_turn"] = false; });
  isProcessing = true;
}

}  // namespace orchard
