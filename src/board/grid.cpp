#include "board/grid.h"

#include <algorithm>

#include "board/grid_pictures.h"
#include "board/ice_layer.h"
#include "board/service_hooks.h"
#include "board/tile_names.h"
#include "level/game_constants.h"
#include "platform/session.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

constexpr float kHoneyRemovalDelay = 0.1f;

int DirIndex(Direction dir) { return static_cast<int>(dir); }

}  // namespace

Grid::Grid(Session& session, bool drawn)
    : staticComponents(&ownStaticComponents_), dynamicComponents(&ownDynamicComponents_), session_(session) {
  // The background joins first and the outline last: a window draws what ties on layer and order as it joined.
  if (drawn) {
    pictures_ = std::make_unique<Pictures>();
    mainRender = &pictures_->background;
    borders = &pictures_->borders;
    staticRender = &pictures_->staticRender;
    dynamicRender = &pictures_->dynamicRender;
    mainRender->SetParent(&node);
  }
  ownStaticComponents_.SetParent(&node);
  ownDynamicComponents_.SetParent(&node);
  if (!drawn) return;
  staticRender->SetParent(&ownStaticComponents_);
  dynamicRender->SetParent(&ownDynamicComponents_);
  borders->SetParent(&node);
}

Grid::~Grid() {
  session_.scheduler.CancelAll(this);
  // The piece outlives the board (its pool does): nothing of it may call back here.
  if (tile != nullptr) {
    tile->CancelAnimations();
    tile->grid = nullptr;
  }
}

Direction Grid::GetDirOfGrid(const Grid* grid) const {
  if (grid == nullptr) return Direction::UNKNOWN;
  // The last direction that leads there, should two.
  for (int dir = DirIndex(Direction::TOP_RIGHT); dir >= DirIndex(Direction::BOTTOM_LEFT); --dir) {
    if (GetGridInDir(static_cast<Direction>(dir)) == grid) return static_cast<Direction>(dir);
  }
  return Direction::UNKNOWN;
}

bool Grid::CheckIsAdjacent(const Grid* grid) const {
  return grid != nullptr && std::find(connectedList.begin(), connectedList.end(), grid) != connectedList.end();
}

namespace {

// Made once: the turn engine asks for them for every falling piece.
using D = Direction;
const std::vector<Direction> kNoDirections;
const std::vector<Direction> kDiagonalsBottom{D::BOTTOM_LEFT, D::BOTTOM_RIGHT}, kDiagonalsTop{D::TOP_LEFT, D::TOP_RIGHT},
    kDiagonalsLeft{D::TOP_LEFT, D::BOTTOM_LEFT}, kDiagonalsRight{D::TOP_RIGHT, D::BOTTOM_RIGHT},
    kDiagonalsBottomLeft{D::LEFT, D::BOTTOM}, kDiagonalsBottomRight{D::RIGHT, D::BOTTOM},
    kDiagonalsTopLeft{D::LEFT, D::TOP}, kDiagonalsTopRight{D::RIGHT, D::TOP};
const std::vector<Direction> kAcrossColumn{D::LEFT, D::RIGHT}, kAcrossRow{D::TOP, D::BOTTOM},
    kAcrossRising{D::TOP_LEFT, D::BOTTOM_RIGHT}, kAcrossFalling{D::BOTTOM_LEFT, D::TOP_RIGHT};

}  // namespace

const std::vector<Direction>& Grid::GetDroppableDiagonalDirections(Direction gravity) {
  switch (gravity) {
    case D::BOTTOM:
      return kDiagonalsBottom;
    case D::TOP:
      return kDiagonalsTop;
    case D::LEFT:
      return kDiagonalsLeft;
    case D::RIGHT:
      return kDiagonalsRight;
    case D::BOTTOM_LEFT:
      return kDiagonalsBottomLeft;
    case D::BOTTOM_RIGHT:
      return kDiagonalsBottomRight;
    case D::TOP_LEFT:
      return kDiagonalsTopLeft;
    case D::TOP_RIGHT:
      return kDiagonalsTopRight;
    default:
      return kNoDirections;
  }
}

const std::vector<Direction>& Grid::GetAdjacentDirections(Direction dir) {
  switch (dir) {
    case D::BOTTOM:
    case D::TOP:
      return kAcrossColumn;
    case D::LEFT:
    case D::RIGHT:
      return kAcrossRow;
    case D::BOTTOM_LEFT:
    case D::TOP_RIGHT:
      return kAcrossRising;
    case D::BOTTOM_RIGHT:
    case D::TOP_LEFT:
      return kAcrossFalling;
    default:
      return kNoDirections;
  }
}

void Grid::SetGridData(GridData::GridType gtype, GridData::GridStaticType gStaticType,
                       GridData::GridDynamicType gDynamicType) {
  gridData.SetGridData(gtype, gStaticType, gDynamicType, -1, GridData::GridColorType::NONE);
  if (IsHole() && mainRender != nullptr) mainRender->active = false;
}

void Grid::SetGridData(const GridData& data) { gridData = data; }

void Grid::SetGridPosition(GridPosition position) { gridPosition = position; }

void Grid::SetTile(Tile* piece, bool setInCenter) {
  tile = piece;
  if (piece != nullptr) {
    // The piece stays where it is on screen until a move brings it in; one
    // set in the centre need not be placed there first.
    piece->node.SetParent(dynamicComponents, !setInCenter);
    piece->node.SetLocalScale(Vec3{1.0f, 1.0f, 1.0f});
    if (setInCenter) piece->node.SetLocalPosition(Vec3{});
    piece->grid = this;
    return;
  }
  if (MapController* map = session_.services.mapController) {
    map->processingGrids.Remove(this);
    map->emptyGrids.Remove(this);
  }
}

bool Grid::Damage(bool isAffectNearby) {
  Tile* piece = tile;
  // A piece whose clear has begun is not hit again: no second score, layer hit or neighbour call.
  if (piece == nullptr || piece->isOnClearingProcess) return false;
  if (piece->tileData.tileModifierType == TileData::TileModifierType::ice_cage) {
    piece->OnUpgrade();
    return false;
  }
  if (piece->isTransforming) return false;
  if (piece->Damage()) {
    OnTileCleared();
    if (isAffectNearby) AffectNearbyGrid(piece);
  }
  return false;
}

void Grid::OnTileCleared() {
  isChangedLastTurn = true;
  using Layer = GridData::GridDynamicType;
  switch (gridData.gridDynamicType) {
    case Layer::HONEY_GRID:
      // Honey goes in one hit, whatever its strength.
      session_.scheduler.After(
          kHoneyRemovalDelay,
          [this] {
            RemoveGridDynamicRender(*this);
            gridData.gridDynamicType = Layer::NORMAL_GRID;
          },
          this);
      break;
    case Layer::ICE_GRID:
      Ice::UpdateGraphic(*this);
      HandlePopsicle(session_);
      break;
    case Layer::CRACKER_GRID:
      if (gridData.gridDynamicData < 1) break;
      --gridData.gridDynamicData;
      if (gridData.gridDynamicData > 0) {
        SetGridDynamicRender(*this);
      } else {
        gridData.gridDynamicType = Layer::NORMAL_GRID;
        RemoveGridDynamicRender(*this);
      }
      break;
    case Layer::NORMAL_GRID:
      break;
  }
}

void Grid::AffectNearbyGrid(Tile* tileHandle) {
  for (const Direction dir : GameConstants::DIRECTIONS_TILE_CLEAR_AFFECTING) {
    if (HasGridInDir(dir)) GetGridInDir(dir)->OnNearByTileCleared(tileHandle, true);
  }
}

void Grid::OnNearByTileCleared(Tile* tileHandle, bool isSugar_C) {
  // Most pieces do not react: their neighbour's colour is not even named.
  if (tile == nullptr || !tile->isSensitive) return;
  const bool named = isSugar_C && tileHandle != nullptr;
  tile->OnNearbyTileCleared(tileHandle, named ? TileColorName(tileHandle->tileData.tileColor) : std::string_view{});
}

}  // namespace orchard
