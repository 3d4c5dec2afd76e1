// The end-of-level bonus: stars turn the moves left into specials, then every
// special on the board fires, and the win dialog opens once a pass over the
// board finds none left. With the fireworks, the banner and the character.
#include <algorithm>
#include <array>

#include "board/grid.h"
#include "board/map_utilities.h"
#include "goals/popup_game.h"
#include "pieces/effect_controller.h"
#include "platform/session.h"
#include "turn/board_walk.h"
#include "turn/game_loop_services.h"
#include "turn/game_play_controller.h"
#include "turn/map_controller.h"
#include "turn/special_dispatch.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;

constexpr float kBonusStartDelay = 5.0f;
constexpr float kBetweenStars = 0.05f;
constexpr float kAfterLastStar = 0.35f;
constexpr float kBetweenSpecials = 0.5f;
constexpr float kWinDialogDelay = 1.5f;

constexpr int kBursts = 15;
constexpr float kBetweenBursts = 0.15f;
constexpr float kBurstLifetime = 1.0f;
constexpr float kBurstSize = 3.0f;
constexpr std::array<const char*, 6> kBurstSprites{"boss_hit_blue",   "boss_hit_green", "boss_hit_orange",
                                                   "boss_hit_purple", "boss_hit_red",   "boss_hit_yellow"};
constexpr float kBannerScale = 0.85f;
constexpr float kBannerGrowTime = 0.65f;
constexpr float kBannerShowTime = 0.35f;

constexpr float kCharacterDelay = 2.0f;
constexpr float kJumpTime = 2.2f;

// The neighbours of a rainbow or magnet it may fire with at the end of a level.
constexpr std::array<Direction, 4> kBonusPartnerDirections{Direction::BOTTOM_LEFT, Direction::BOTTOM, Direction::RIGHT,
                                                           Direction::TOP};

// A rainbow is refused here although it can be activated, so the walk doesn't wait for it and goes
// straight on to FireColorSpecial. A piece already being cleared is refused too, so it isn't
// executed twice.
bool FiresInTheBonus(const Tile* piece) {
  return piece != nullptr && piece->isSpecialActivable && piece->tileData.tileType != TileType::rainbow &&
         !piece->isOnClearingProcess;
}

void TraceCharacter(Session& session, const char* clip) {
  session.trace.Emit("character", [clip](Json& line) {
    line["name"] = "little_girl";
    line["clip"] = clip;
  });
}

}  // namespace

// Runs as one routine that is re-entered after each wait, with its progress kept in the lambda's
// own copies. With 3 moves left, stars leave 5.00, 5.05 and 5.10 seconds after the start, and the
// first walk over the specials begins at 5.45. With no moves left, the walk begins right after the
// opening wait.
void GamePlayController::SetTileType() {
  int stage = 0;
  int remaining = 0;
  session_.scheduler.StartRoutine(
      [this, stage, remaining]() mutable {
        if (stage == 0) {
          ++stage;
          return RoutineStep::Seconds(kBonusStartDelay);
        }
        if (stage == 1) {
          ++stage;
          // Read only after the opening wait, so a move spent during it earns no star. From here
          // the number of stars is fixed, whatever else changes MOVE.
          remaining = session_.gameManager.MOVE;
        }
        if (remaining <= 0) {
          AutoEatSpecial();
          return RoutineStep::Done();
        }
        --remaining;
        GameManager& game = session_.gameManager;
        game.MOVE = std::max(game.MOVE - 1, 0);
        UpdateMoveDisplay();
        SendBonusStar(MapUtilities::GetRandomTile(session_.random, mapController->gridList));
        return RoutineStep::Seconds(remaining > 0 ? kBetweenStars : kAfterLastStar);
      },
      this);
}

// Without a piece to aim at, no star flies, but the caller has already taken the move off, so the
// countdown still ends.
void GamePlayController::SendBonusStar(Tile* tile) {
  if (tile == nullptr || tile->grid == nullptr) return;
  if (EffectController* effects = session_.services.effectController) {
    effects->CreateEffectStarEnd(panels._moves.WorldPosition(), *tile);
  }
  Grid* cell = tile->grid;
  session_.trace.Emit("bonus_star", [cell](Json& line) { line["cell"] = CellField(*cell); });
  // The piece is turned when the star arrives, if it is still there.
  session_.scheduler.After(
      EffectController::STAR_END_FLIGHT_TIME,
      [this, cell, tile] {
        if (cell->GetTile() == tile) RandomTileType(tile);
      },
      this);
}

void GamePlayController::RandomTileType(Tile* tile) {
  if (tile == nullptr || tile->grid == nullptr || tile->isOnClearingProcess) return;
  // Stands when the game mode matches none of the cases below.
  TileType type = TileType::row_breaker;
  switch (session_.gameManager.gameMode) {
    case GameManager::GameMode::ORDER_FULFILLMENT:
    case GameManager::GameMode::BOSS_BATTLE:
      type = MapUtilities::GetRandomLineBreaker(session_.random);
      break;
    case GameManager::GameMode::POPSICLE:
      type = TileType::bomb_rainbow;
      break;
    case GameManager::GameMode::CLEAR_JUICE:
      type = TileType::x_rainbow;
      break;
  }
  // The colour stays; a move under way goes on.
  const bool moving = tile->isMoving;
  tile->SetTileType(type);
  tile->isMoving = moving;
  tile->UpdateTileDisplay();
  session_.trace.Emit("special", [tile](Json& line) {
    AddPieceFields(line, *tile->grid, tile->tileData);
    line["by"] = "bonus";
  });
}

// One walk over the board in board order; it waits before each special it fires.
struct GamePlayController::AutoEatWalk {
  // Stays on the waiting cell during the pause and moves on only once that cell has been dealt
  // with.
  std::size_t index = 0;
  // True once anything went off in this walk; the win dialog needs a walk that ends with it still
  // false.
  bool fired = false;
  Grid* waiting = nullptr;  // the cell whose special fires after the wait
};

// Walks the cells by index and pauses half a second before each special that FiresInTheBonus
// accepts, while colour specials go off without a pause. The walk's state lives in the routine,
// and FinishAutoEat decides what follows. A request made during a walk is only remembered, and
// several of them lead to a single further walk.
void GamePlayController::AutoEatSpecial() {
  // One walk at a time; a walk asked for meanwhile starts when it ends.
  if (autoEatRunning_) {
    autoEatAgain_ = true;
    return;
  }
  autoEatRunning_ = true;
  AutoEatWalk walk;
  session_.scheduler.StartRoutine(
      [this, walk]() mutable {
        const auto& cells = mapController->gridList;
        if (walk.waiting != nullptr) {
          Grid& cell = *walk.waiting;
          walk.waiting = nullptr;
          // The piece is looked up and tested again because the board may have changed during the
          // pause: the special may be gone, or be clearing already.
          if (Tile* piece = PieceOf(&cell); FiresInTheBonus(piece)) {
            mapController->ExecuteTile(piece, &cell, false, true);
            walk.fired = true;
          }
          // The call stands before the || so that it still runs when fired is already true; the
          // other way round, colour specials would be skipped after the first hit.
          walk.fired = FireColorSpecial(cell) || walk.fired;
          ++walk.index;
        }
        for (; walk.index < cells.size(); ++walk.index) {
          Grid& cell = *cells[walk.index];
          if (FiresInTheBonus(PieceOf(&cell))) {
            walk.waiting = &cell;
            return RoutineStep::Seconds(kBetweenSpecials);
          }
          walk.fired = FireColorSpecial(cell) || walk.fired;
        }
        FinishAutoEat(walk.fired);
        return RoutineStep::Done();
      },
      this);
}

// Pairs the piece with the first neighbour, in the order of kBonusPartnerDirections, that holds a
// plain match_object; with no such neighbour the piece is damaged on its own. Both ways return
// true, so the walk counts as having fired and can't open the win dialog.
bool GamePlayController::FireColorSpecial(Grid& cell) {
  Tile* piece = PieceOf(&cell);
  if (piece == nullptr || !IsColorSpecial(*piece) || piece->isOnClearingProcess) return false;
  for (const Direction dir : kBonusPartnerDirections) {
    Tile* partner = PieceOf(cell.GetGridInDir(dir));
    if (partner != nullptr && partner->tileData.tileType == TileType::match_object) {
      CombineBoosterActive(*mapController, *piece, *partner);
      return true;
    }
  }
  piece->Damage();
  return true;
}

void GamePlayController::FinishAutoEat(bool fired) {
  // Must be lowered before AutoEatSpecial is called below, which would otherwise only note the
  // request and start nothing.
  autoEatRunning_ = false;
  MapController& map = *mapController;
  // The bonus is over only when the walk fired nothing and the board is at rest, with no drop
  // pending and no cell in processing. Otherwise another walk starts here only if one was asked
  // for in the meantime.
  if (!fired && !dropFlag && !dropDiagonalFlag && map.processingGrids.empty()) {
    autoEatAgain_ = false;
    // Later turn ends walk the board again; the dialog is asked for once.
    if (winDialogAsked_) return;
    winDialogAsked_ = true;
    SetExecutionDelay(0.5f, 0.15f);
    map.HideHelp();
    session_.scheduler.After(
        kWinDialogDelay,
        [this] {
          if (popupGame != nullptr) popupGame->Win();
          if (loopServices != nullptr) loopServices->ShowAds();
        },
        this);
    return;
  }
  if (autoEatAgain_) {
    autoEatAgain_ = false;
    AutoEatSpecial();
  }
}

// Shows 15 bursts 0.15 seconds apart, then the banner, which starts growing at 2.25 seconds, is
// full size at 2.9 and is hidden at 3.25. As a burst lasts 1 second, up to 7 are on screen
// together.
void GamePlayController::WinEffect() {
  isWinEffect = true;
  int burst = 0;
  session_.scheduler.StartRoutine(
      [this, burst]() mutable {
        if (burst < kBursts) {
          ++burst;
          auto node = std::make_unique<SceneNode>(kBurstSprites[static_cast<std::size_t>(
              effectRandom_.Range(0, static_cast<int>(kBurstSprites.size())))]);
          node->sprite = node->name;
          node->SetLocalPosition({effectRandom_.Range(-1.7f, 1.7f), effectRandom_.Range(-2.25f, 1.65f), 0.0f});
          node->SetLocalScale({kBurstSize, kBurstSize, kBurstSize});
          // Taken before the move below empties node. bursts_ owns the burst, and this pointer
          // serves only to find it again when its time is up.
          SceneNode* shown = node.get();
          bursts_.push_back(std::move(node));
          session_.scheduler.After(
              kBurstLifetime,
              [this, shown] {
                std::erase_if(bursts_, [shown](const std::unique_ptr<SceneNode>& b) { return b.get() == shown; });
              },
              this);
          return RoutineStep::Seconds(kBetweenBursts);
        }
        textWin.active = true;
        textWin.SetLocalScale(Vec3{});
        session_.tweens.Scale(textWin, {kBannerScale, kBannerScale, kBannerScale}, kBannerGrowTime,
                              {.onComplete = [this] {
                                session_.scheduler.After(
                                    kBannerShowTime, [this] { HideTextwin(); }, this);
                              }});
        return RoutineStep::Done();
      },
      this);
}

void GamePlayController::HideTextwin() { textWin.active = false; }

// Plays once per controller, as runLittleGirl is not lowered here. The empty first step only holds
// the delay, so the jump comes at 2.0 seconds and the dance at 4.2.
void GamePlayController::ShowLittleGirl() {
  if (runLittleGirl) return;
  runLittleGirl = true;
  session_.scheduler.StartSequence({{[] {}, kCharacterDelay},
                                    {[this] {
                                       littleGirlske.active = true;
                                       TraceCharacter(session_, "jump");
                                     },
                                     kJumpTime},
                                    {[this] { TraceCharacter(session_, "dance"); }, 0.0f}},
                                   this);
}

}  // namespace orchard
