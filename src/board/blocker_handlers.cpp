/*
 * Gives the times, in seconds, that blockers take to change kind and to clear; they are fixed per
 * handler except for Yogurt::OnClear.
 */
#include "board/blocker_handlers.h"

#include "board/tile.h"
#include "level/game_constants.h"

namespace orchard {
namespace {

constexpr float kJamTransformTime = 0.1f;
constexpr float kJamClearTime = 0.25f;

}  // namespace

float SlowBlocker::TransformProcess(Tile&) { return GameConstants::TIME_TRANSFORM_PROCESS; }
float SlowBlocker::OnClear(Tile&) { return GameConstants::TIME_CLEAR_TILE; }

// The milk credit and the animation arrive with the blocker rules.
void Cow::Activate(Grid&, std::string_view) {}

float Yogurt::TransformProcess(Tile&) { return kJamTransformTime; }

// One handler serves two kinds, so the tile's type decides: yogurt takes 0.25 s, the other 0.
float Yogurt::OnClear(Tile& tile) {
  return tile.tileData.tileType == TileData::TileType::yogurt ? kJamClearTime : 0.0f;
}

float Sugar::OnClear(Tile&) { return GameConstants::TIME_CLEAR_TILE; }
float Muffin::OnClear(Tile&) { return GameConstants::TIME_CLEAR_TILE; }

}  // namespace orchard
