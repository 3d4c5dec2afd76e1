/*
 * Turns a fired special into hits on the cells around it, then a picture effect and, where the
 * kind has one, a sound. Each Activate walks its directions from the cell, hands the cells found
 * to HitArea with the kind that fired, and only then asks for the beams or the burst. The effect
 * and sound services may be absent; the hits happen without them. The OnClear methods are a
 * separate path, the special's own removal: they return the seconds it takes, which Tile::Clear
 * uses to time the end.
 */
#include "board/special_handlers.h"

#include <algorithm>
#include <array>

#include "board/grid.h"
#include "board/match_object.h"
#include "board/tile.h"
#include "board/tile_kinds.h"
#include "level/game_constants.h"
#include "pieces/blast_area.h"
#include "pieces/effect_controller.h"
#include "platform/session.h"
#include "services/sound_controller.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;

// Sounds of blasts play at most once in this time, however many fire together.
constexpr float kBlastSoundInterval = 0.3f;
constexpr float kBombEffectSize = 0.5f;
// The beams of a line leave the cell both ways.
constexpr float kRightAngle = 0.0f;
constexpr float kLeftAngle = 180.0f;
constexpr float kUpAngle = 90.0f;
constexpr float kDownAngle = 270.0f;
// In the order of DIRECTIONS_TILE_CLEAR_X: top-left, top-right, bottom-right, bottom-left.
constexpr std::array<float, 4> kDiagonalAngles{135.0f, 45.0f, 315.0f, 225.0f};

EffectController* Effects(const Grid& grid) { return grid.session().services.effectController; }

void PlayThunder(const Grid& grid) {
  if (SoundController* sound = grid.session().services.soundController) sound->ExplodeThunder(kBlastSoundInterval);
}

// A row or a column: both lines, then one beam each way as long as the longer line and the cell.
void FireLine(TileType type, Grid& grid, bool showEffect, int scale, std::span<const Direction> directions,
              float angle, float oppositeAngle) {
  const BlastArea area = WalkLines(grid, directions);
  HitArea(type, grid, area);
  EffectController* effects = Effects(grid);
  if (showEffect && effects != nullptr) {
    // The steps leave out the firing cell, hence the added one. With 3 cells one way and 5 the
    // other, both beams get length 6, so the shorter side's beam runs past its last cell.
    const int length = *std::max_element(area.steps.begin(), area.steps.end()) + 1;
    effects->CreateEffectBeam(grid, angle, length, scale);
    effects->CreateEffectBeam(grid, oppositeAngle, length, scale);
  }
  PlayThunder(grid);
}

void FireNeighbours(TileType type, Grid& grid, std::span<const Direction> directions) {
  // One entry for each of the four directions both callers pass, so the blast stops at the direct
  // neighbours.
  static constexpr std::array<int, 4> kOneStep{1, 1, 1, 1};
  HitArea(type, grid, WalkReach(grid, directions, kOneStep));
  if (EffectController* effects = Effects(grid)) effects->CreateEffectNeighbourBlast(grid, type);
}

// Reports the colour before the shrink starts, and returns the same time the tween gets, so the
// piece is taken off the board just as it reaches nothing.
float ShrinkAway(Tile& tile) {
  tile.ExtraCount();
  tile.ShrinkToNothing(GameConstants::TIME_CLEAR_TILE);
  return GameConstants::TIME_CLEAR_TILE;
}

}  // namespace

float SpecialHandlerDefaults::TransformProcess(Tile&) { return GameConstants::TIME_TRANSFORM_PROCESS; }

void SpecialHandlerDefaults::UpdateGraphic(Tile& tile, std::string_view color) {
  MatchObject::UpdateGraphic(tile, color);
}

float ReportingSpecial::OnClear(Tile& tile) { return ShrinkAway(tile); }

float BurstingSpecial::OnClear(Tile& tile) {
  if (EffectController* effects = tile.session().services.effectController) effects->CreateEffectTileColor(tile);
  return ShrinkAway(tile);
}

float XBreaker::OnClear(Tile& tile) {
  tile.ShrinkToNothing(TileKinds::QUICK_CLEAR_TIME);
  return TileKinds::QUICK_CLEAR_TIME;
}

void RowBreaker::Activate(Grid& grid, bool showEffect, int scale) {
  FireLine(TileType::row_breaker, grid, showEffect, scale, GameConstants::DIRECTIONS_TILE_CLEAR_ROW, kLeftAngle,
           kRightAngle);
}

void ColumnBreaker::Activate(Grid& grid, bool showEffect, int scale) {
  FireLine(TileType::column_breaker, grid, showEffect, scale, GameConstants::DIRECTIONS_TILE_CLEAR_COLUMN, kUpAngle,
           kDownAngle);
}

void XBreaker::Activate(Grid& grid) {
  const BlastArea area = WalkLines(grid, GameConstants::DIRECTIONS_TILE_CLEAR_X);
  HitArea(TileType::x_breaker, grid, area);
  if (EffectController* effects = Effects(grid)) {
    // Angles and steps are paired by index, so both must follow the order of the direction table.
    // Unlike a row or column, each beam has its own length: 2 steps to the top-left give a beam of
    // 3 at 135 degrees.
    for (std::size_t i = 0; i < kDiagonalAngles.size(); ++i) {
      effects->CreateEffectBeam(grid, kDiagonalAngles[i], area.steps[i] + 1, 1);
    }
  }
  PlayThunder(grid);
}

void BombBreaker::Activate(Grid& grid) {
  // Here the reach is set per direction by a second table, which must stay in the same order as
  // the directions.
  HitArea(TileType::bomb_breaker, grid,
          WalkReach(grid, GameConstants::DIRECTIONS_TILE_CLEAR_BOMB, GameConstants::NUMBER_TILE_CLEAR_BOMB));
  if (EffectController* effects = Effects(grid)) effects->CreateEffectBomb(grid, kBombEffectSize);
  if (SoundController* sound = grid.session().services.soundController) sound->ExplodeBoom(kBlastSoundInterval);
}

void XRainbow::Activate(Grid& grid) {
  FireNeighbours(TileType::x_rainbow, grid, GameConstants::DIRECTIONS_TILE_CLEAR_X);
}

void BombRainbow::Activate(Grid& grid) {
  FireNeighbours(TileType::bomb_rainbow, grid, GameConstants::DIRECTIONS_TILE_CLEAR_AFFECTING);
}

}  // namespace orchard
