/*
 * Runs the life of one board piece: it takes on a kind, suffers hits, is cleared or transformed,
 * and goes back to its pool. The kind's table entry supplies the flags, the picture handler and
 * the clear rule. Damage can lead to Clear, which starts an animation and schedules FinishClear;
 * that empties the cell, tells the game loop and hands the piece to the pool. Timed steps are
 * registered with the piece as their owner, so the destructor and ResetForReuse can cancel them
 * before they reach a piece that is gone or has become another.
 */
#include "board/tile.h"

#include "board/blocker_handlers.h"
#include "board/grid.h"
#include "board/grid_pictures.h"
#include "board/ice_layer.h"
#include "board/service_hooks.h"
#include "board/sugar_color.h"
#include "board/tile_kinds.h"
#include "board/tile_names.h"
#include "board/tile_pool.h"
#include "goals/count_star_level.h"
#include "level/game_constants.h"
#include "level/level_records.h"
#include "platform/session.h"
#include "services/sound_controller.h"
#include "turn/game_play_controller.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileModifierType = TileData::TileModifierType;
using TileColor = TileData::TileColor;

constexpr int kClearScore = 15;
constexpr float kCowSmileTime = 1.0f;
constexpr float kIcePulseTime = 0.1f;
constexpr Vec3 kIcePulseScale{0.5f, 0.5f, 0.5f};
constexpr Vec3 kFullSize{1.0f, 1.0f, 1.0f};

bool LeavesHoney(GameManager::GameMode mode) {
  return mode == GameManager::GameMode::ORDER_FULFILLMENT || mode == GameManager::GameMode::BOSS_BATTLE;
}

// Depends on the order of the enumerators: a fruit colour added outside blue to yellow would not
// be reported to the orders.
bool IsFruitColor(TileColor color) { return color >= TileColor::blue && color <= TileColor::yellow; }

}  // namespace

// Both render pointers are set together or stay null together, which is why other methods test
// only mainRender before using either.
Tile::Tile(Session& session, TilePool& pool, bool drawn) : session_(session), pool_(pool) {
  if (!drawn) return;
  pictures_ = std::make_unique<Pictures>();
  mainRender = &pictures_->main;
  enhanceRender = &pictures_->overlay;
  mainRender->SetParent(&node);
  enhanceRender->SetParent(&node);
}

// The node's tweens stop as the node goes.
Tile::~Tile() { CancelMoveAndCalls(); }

// Clears what belongs to the present kind and its unfinished processes. The data, the cell and the
// running timers are left alone, so a caller that wants those gone must see to them itself.
void Tile::ResetKindState() {
  isColored = isDroppable = isSwappable = isHit = isDestroyable = isSensitive = isSpecialActivable = false;
  isMoving = false;
  combinedTarget = nullptr;
  isOnClearingProcess = false;
  isTransforming = false;
}

void Tile::ApplyTypeFlags() {
  const TileFlags& flags = KindOf(tileData.tileType).flags;
  isColored = flags.isColored;
  isDroppable = flags.isDroppable;
  isSwappable = flags.isSwappable;
  isHit = flags.isHit;
  isDestroyable = flags.isDestroyable;
  isSensitive = flags.isSensitive;
  isSpecialActivable = flags.isSpecialActivable;
}

void Tile::SetTileData(const TileData& data) {
  tileData = data;
  SetTileType(tileData.tileType);
}

void Tile::SetTileData(const P_Object& pObject) { SetTileData(pObject, pObject.color_Object); }

// The order matters: the type sets every flag, then the overlay overrides three of them. The other
// way round, the type's flags would undo the overlay's.
void Tile::SetTileData(const P_Object& pObject, std::string_view color) {
  SetTileType(pObject.type_Object);
  SetTileModifierType(pObject.modifierType_Object);
  SetTileColor(color);
  tileData.data = pObject.data_Object;
}

// An empty or unknown name leaves the old type in tileData but with every flag off, so the piece
// neither matches, falls nor takes damage.
void Tile::SetTileType(std::string_view name) {
  ResetKindState();
  // The running move goes on; it is only no longer this piece's to stop.
  moveAction.Forget();
  if (name.empty()) return;
  const std::optional<TileType> type = ParseTileType(TrimBlanks(name));
  if (!type) return;
  tileData.tileType = *type;
  ApplyTypeFlags();
}

void Tile::SetTileType(TileType type) {
  ResetKindState();
  moveAction.Forget();
  tileData.tileType = type;
  ApplyTypeFlags();
}

void Tile::SetTileModifierType(std::string_view name) {
  const std::optional<TileModifierType> modifier = ParseTileModifierType(name);
  if (!modifier) return;
  tileData.tileModifierType = *modifier;
  // An overlay holds the piece in place but lets it match.
  isHit = true;
  isDroppable = false;
  isSwappable = false;
}

void Tile::SetTileColor(std::string_view name) {
  // An unknown name keeps the colour the piece had.
  if (const std::optional<TileColor> color = ParseTileColor(name)) tileData.tileColor = *color;
}

void Tile::SetData(int data) { tileData.data = data; }

void Tile::ResetProperties() { ResetKindState(); }

void Tile::SetProperties(TileType type, TileColor color, int data) {
  // Must come before the new colour is written, as it reports the one in tileData. A rocket is not
  // reported here.
  if (!isRocket) ExtraCount();
  SetTileType(type);
  tileData.tileColor = color;
  tileData.data = data;
  UpdateTileDisplay();
}

void Tile::UpdateTileDisplay(std::string_view color) {
  // A kind without a display handler keeps whatever picture it has.
  if (const TileHandler* display = KindOf(tileData.tileType).display) display->UpdateGraphic(*this, color);
}

void Tile::SetTileActive(bool enable) { node.active = enable; }

void Tile::SetMainRender(std::string_view sprite) {
  if (mainRender != nullptr) mainRender->sprite = sprite;
}

void Tile::SetMainRender(std::initializer_list<std::string_view> parts) {
  if (mainRender == nullptr) return;
  std::string& sprite = mainRender->sprite;
  sprite.clear();
  bool first = true;
  for (const std::string_view part : parts) {
    if (!first) sprite += '_';
    first = false;
    sprite += part;
  }
}

void Tile::SetEnhanceRender(std::string_view sprite) {
  if (enhanceRender != nullptr) enhanceRender->sprite = sprite;
}

void Tile::SetEnableSpriteRender(bool enable) {
  if (mainRender == nullptr) return;
  mainRender->active = enable;
  enhanceRender->active = enable;
}

// Returns true only when this hit starts the removal. With data 2 the first hit leaves 1, redraws
// and returns false; the second leaves 0, clears and returns true. Kinds that are not destroyable
// react in their own way and always return false.
bool Tile::Damage(std::string_view color) {
  if (isDestroyable) {
    --tileData.data;
    // The fruit pie is never removed by hits; its own rules take it off.
    if (tileData.data > 0 || tileData.tileModifierType == TileModifierType::color) {
      UpdateTileDisplay(color);
      return false;
    }
    // The rest of a big fruit goes first, through Clear and not Damage, so a member does not start
    // the group's removal over again.
    ClearWatermelonGroup();
    Clear();
    return true;
  }
  switch (tileData.tileType) {
    case TileType::cow:
      if (grid != nullptr) Cow::Activate(*grid, Cow::ANIMATION_NAME);
      if (SoundController* sound = session_.services.soundController) sound->CowSound();
      session_.scheduler.After(
          kCowSmileTime, [this] { CowIdle(); }, this);
      break;
    case TileType::yogurt_cup:
      Yogurt::OnClear(*this);
      break;
    case TileType::fountain:
      Fountain::OnUpgrade(*this);
      break;
    default:
      break;
  }
  return false;
}

// Clears the other pieces of a big fruit and leaves this one to the caller. Hit on the origin, it
// clears the listed parts; hit on a part, it clears its siblings through the origin's list and
// then the origin. Other sugar, and other kinds, pass through untouched.
void Tile::ClearWatermelonGroup() {
  if (tileData.tileType != TileType::sugar) return;
  if (tileData.tileModifierType == TileModifierType::watermelon_O) {
    for (Tile* member : watermelon_I) {
      if (member != nullptr) member->Clear();
    }
  } else if (tileData.tileModifierType == TileModifierType::watermelon_I && watermelon_Org != nullptr) {
    for (Tile* member : watermelon_Org->watermelon_I) {
      if (member != nullptr && member != this) member->Clear();
    }
    watermelon_Org->Clear();
  }
}

void Tile::Clear() {
  // A piece hit by several blasts at once is cleared, scored and scheduled only once.
  if (isOnClearingProcess) return;
  isOnClearingProcess = true;
  if (CountStarLevel* score = session_.services.countStarLevel) score->CountStar(kClearScore);

  float time = 0.0f;
  const TileKind& kind = KindOf(tileData.tileType);
  // A piece being combined flies to its target instead of following its kind's clear rule, so its
  // handler's OnClear, with any report or effect in it, does not run.
  if (combinedTarget != nullptr) {
    time = GameConstants::TIME_COMBINED_TILE;
    clearTween_ = session_.tweens.Move(node, combinedTarget->node.WorldPosition(), time);
  } else {
    switch (kind.clear) {
      case ClearRule::Handler:
        time = kind.handler->OnClear(*this);
        break;
      case ClearRule::Shrink:
        time = kind.clearTime;
        ShrinkToNothing(time);
        break;
      case ClearRule::BecomeDrink:
        // A coconut is not removed: it stays, as a drink.
        SetTileType(TileType::coconut_2);
        UpdateTileDisplay();
        tileData.data = 0;
        isOnClearingProcess = false;
        return;
    }
  }
  // The wait equals the animation's length, so the cell stays occupied until the piece has
  // vanished. Cancelling the calls owned by this piece also cancels this end.
  session_.scheduler.After(
      time, [this] { FinishClear(); }, this);
}

void Tile::FinishClear() {
  isOnClearingProcess = false;
  // Kept in a local because grid is set to null below, before the loop is told the position.
  Grid* cell = grid;
  if (cell != nullptr) session_.trace.Emit("cleared", [&](Json& line) { AddPieceFields(line, *cell, tileData); });
  // The cell may hold another piece by now; only its own entry is emptied.
  if (cell != nullptr && cell->GetTile() == this) cell->SetTile(nullptr, false);
  if (cell != nullptr && tileData.tileType == TileType::bee && LeavesHoney(session_.gameManager.gameMode)) {
    cell->gridData.gridDynamicType = GridData::GridDynamicType::HONEY_GRID;
    SetGridDynamicRender(*cell);
  }
  grid = nullptr;
  // A piece outside the board has no place to report.
  if (GamePlayController* loop = session_.services.gamePlayController; loop != nullptr && cell != nullptr) {
    // Told after the cell is emptied and any honey laid, so the loop finds the cell in its final
    // state.
    loop->OnTileCleared(cell->gridPosition);
  }
  // Going back to the pool stops the piece's animations; an idle piece is not taken back.
  if (idle_) CancelAnimations();
  pool_.AddTileToPool(this);  // may destroy this piece: nothing may follow
}

void Tile::ShrinkToNothing(float seconds) {
  // Only the pictures show a size: a piece without them goes at its full one.
  if (mainRender == nullptr) return;
  clearTween_ = session_.tweens.Scale(node, Vec3{}, seconds);
}

// The new data is in place at once, but the flags and the picture follow when the timer calls
// SetProperties. In between, isTransforming makes OnNearbyTileCleared ignore further clears, so
// the change cannot be started twice.
void Tile::TransformInto(const TileData& newData) {
  tileData = newData;
  const TileHandler* timed = KindOf(tileData.tileType).transform;
  const float time = timed != nullptr ? timed->TransformProcess(*this) : 0.0f;
  if (time <= 0.0f) return;
  isTransforming = true;
  session_.scheduler.After(
      time,
      [this] {
        if (SoundController* sound = session_.services.soundController) sound->EatSoundPlay();
        SetProperties(tileData.tileType, tileData.tileColor, tileData.data);
        isTransforming = false;
      },
      this);
}

void Tile::OnNearbyTileCleared(Tile* tileHandle, std::string_view color) {
  // Covers both kinds that do not care about neighbours and pieces halfway through a change.
  if (!isSensitive || isTransforming) return;
  if (tileData.tileType != TileType::ice_cube) {
    Damage(color);
    return;
  }
  // Only an ice layer takes the ice cube's hit.
  if (grid != nullptr && grid->gridData.gridDynamicType == GridData::GridDynamicType::ICE_GRID) {
    Ice::UpdateGraphic(*grid);
  }
  session_.tweens.Scale(node, kIcePulseScale, kIcePulseTime);
  // Delayed, the growth starts from where the shrink ends, whatever the frames.
  TweenOptions regrow;
  regrow.delay = kIcePulseTime;
  // The cube shrinks to half size in the first 0.1 s and is back at full size at 0.2 s.
  session_.tweens.Scale(node, kFullSize, kIcePulseTime, std::move(regrow));
  if (tileHandle == nullptr) return;
  // A neighbouring special costs the cube a hit, while an ordinary fruit turns it into a copy of
  // that fruit, colour and data included. Beside other kinds the cube only pulses.
  if (tileHandle->isSpecialActivable) {
    Damage();
  } else if (tileHandle->tileData.tileType == TileType::match_object) {
    TransformInto(tileHandle->tileData);
  }
}

// The overlay is looked at whatever the type, since a cage can lie over different kinds.
void Tile::OnUpgrade() {
  if (tileData.tileType == TileType::coconut_1) Coconut1::OnUpgrade(*this);
  if (tileData.tileModifierType == TileModifierType::ice_cage) IceCage::OnUpgrade(*this);
}

// The result is always true; the time to wait comes back through timeRef, whose old value is
// overwritten.
bool Tile::SpreadJam(float& timeRef) {
  timeRef = Yogurt::OnTurnEnded(*this);
  return true;
}

// Works from the present tileData, so it has to run before the colour is changed or reset. Colours
// outside the fruit range are passed over in silence.
void Tile::ExtraCount() {
  if (IsFruitColor(tileData.tileColor)) CheckHaveOrder(session_, TileColorName(tileData.tileColor), *this);
}

void Tile::CowIdle() {
  if (grid != nullptr) Cow::Activate(*grid, Cow::ANIMATION_NAME_Idle);
}

// Both pieces are compared with a, and c is not looked at once b has failed.
bool Tile::CheckSameColor(const Tile* a, const Tile* b, const Tile* c) {
  return CheckSameColor(a, b) && CheckSameColor(a, c);
}

bool Tile::CheckSameHit(const Tile* a, const Tile* b, const Tile* c) {
  return CheckSameHit(a, b) && CheckSameHit(b, c);
}

bool Tile::CheckSameHit(const Tile* a, const Tile* b, const Tile* c, const Tile* d) {
  return CheckSameHit(a, b) && CheckSameHit(a, c) && CheckSameHit(a, d);
}

void Tile::CancelMoveAndCalls() {
  // The move's tweens are the node's: they stop with the rest of them, with
  // no lookup of each id (most ended long ago).
  moveAction.CancelCalls(session_.scheduler);
  session_.scheduler.CancelAll(this);
  // Landings left over from earlier moves are shared with other pieces, so this piece only leaves
  // them, apart from the calls it owns.
  moveAction.CancelForgotten(session_.scheduler);
}

// This also drops a pending FinishClear or transform end. Called in the middle of a clear, it
// would leave the piece in its cell with isOnClearingProcess set, so it is meant for pieces that
// are done or about to be reset.
void Tile::CancelAnimations() {
  CancelMoveAndCalls();
  session_.tweens.Cancel(clearTween_);
  session_.tweens.CancelAll(node);
}

// Brings a used piece back to the state of a new one, under the given parent. A field added to the
// piece must be reset here as well, or its old value shows up in the next piece that is spawned.
void Tile::ResetForReuse(SceneNode& parent) {
  // Set first, the blank position and scale leave the tweens that stop
  // nothing to work out of where they last wrote.
  node.SetLocalPosition(Vec3{});
  node.SetLocalScale(kFullSize);
  CancelAnimations();
  tileData = TileData{};
  grid = nullptr;
  ResetKindState();
  isRocket = false;
  isMatch = false;
  watermelon_Org = nullptr;
  watermelon_I.clear();
  // The slice display is built only when there is none, so one left behind would give the next pie
  // the old slices and colours.
  sugar_scr.reset();
  isSame = false;
  _ft = nullptr;
  leavesEffect = nullptr;
  sugarsEffet = nullptr;

  node.SetParent(&parent);
  node.localRotation = 0.0f;
  node.alpha = 1.0f;
  node.active = true;
  if (mainRender == nullptr) return;
  // The pictures have a transform of their own: a big fruit's is moved by half a cell and scaled,
  // which the reset of the node above does not undo.
  for (SceneNode* render : {mainRender, enhanceRender}) {
    render->sprite.clear();
    render->SetLocalPosition(Vec3{});
    render->SetLocalScale(kFullSize);
    render->localRotation = 0.0f;
    render->alpha = 1.0f;
    render->active = true;
  }
}

}  // namespace orchard
