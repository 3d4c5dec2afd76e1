#pragma once
// One position of the board. Every position has a cell, holes included; a
// cell holds at most one piece, the layer under it, its fittings, and knows
// its neighbours by direction. It moves its piece with timed animations the
// turn engine waits on through its processingGrids.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/grid_data.h"
#include "board/grid_position.h"
#include "board/tile.h"
#include "level/direction.h"
#include "level/game_constants.h"
#include "platform/scene_node.h"
#include "platform/vec3.h"

namespace orchard {

class Conveyor;
class LandingBatch;
class Popsicle;
class Portal;
class Session;

class Grid {
 public:
  using Direction = orchard::Direction;
  using MoveFinishType = Tile::MoveFinishType;
  static constexpr int DIR_NUM = 10;

  // Without pictures when not `drawn`.
  explicit Grid(Session& session, bool drawn = true);
  ~Grid();
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;
  // A cell may live in its board's CellBlock; its memory notes where (cell_block.cpp).
  static void* operator new(std::size_t size);
  static void operator delete(void* memory);

  // The cell itself and its two content containers. A belt hands containers
  // from cell to cell, so the container and picture slots are pointers.
  SceneNode node{"Grid"};
  SceneNode* staticComponents;   // colour mark and portal
  SceneNode* dynamicComponents;  // the piece and the layer picture
  // The pictures a window draws: the background and the outline pieces'
  // parent under the node, the colour mark's and the layer's in the
  // containers. None on a cell of a game no window shows.
  SceneNode* mainRender = nullptr;
  SceneNode* borders = nullptr;
  SceneNode* staticRender = nullptr;
  SceneNode* dynamicRender = nullptr;

  GridPosition gridPosition;
  GridData gridData;
  Tile* tile = nullptr;
  // Indexed by direction value: entry 0 is always none, entry 5 the cell itself.
  std::array<Grid*, static_cast<std::size_t>(DIR_NUM)> connectedList{};
  Conveyor* conveyor = nullptr;
  bool hasConveyor = false;
  Portal* portal = nullptr;
  Popsicle* _popsicle = nullptr;
  bool isChangedLastTurn = false;
  // The first cell of a column segment of falling pieces.
  bool isBottom = false;
  // Where the turn engine lists the cell in its processingGrids and emptyGrids
  // (see CellList): 0 while not listed.
  std::uint32_t inProcessingGrids = 0;
  std::uint32_t inEmptyGrids = 0;

  // Neighbours and directions.
  Grid* GetGridInDir(Direction dir) const {
    const auto index = static_cast<std::size_t>(dir);
    return index < connectedList.size() ? connectedList[index] : nullptr;
  }
  // A neighbour that exists and is not a hole.
  bool HasGridInDir(Direction dir) const {
    const Grid* neighbour = GetGridInDir(dir);
    return neighbour != nullptr && !neighbour->IsHole();
  }
  Direction GetDirOfGrid(const Grid* grid) const;
  bool CheckIsAdjacent(const Grid* grid) const;
  static constexpr Direction GetOpposedDir(Direction dir) {
    return static_cast<Direction>(DIR_NUM - static_cast<int>(dir));
  }
  // Inline, as the next two: every falling piece asks them.
  static constexpr Vec3 GetMapStepWithDirection(Direction dir) {
    switch (dir) {
      case Direction::BOTTOM_LEFT:
        return {-1, -1, 0};
      case Direction::BOTTOM:
        return {0, -1, 0};
      case Direction::BOTTOM_RIGHT:
        return {1, -1, 0};
      case Direction::LEFT:
        return {-1, 0, 0};
      case Direction::RIGHT:
        return {1, 0, 0};
      case Direction::TOP_LEFT:
        return {-1, 1, 0};
      case Direction::TOP:
        return {0, 1, 0};
      case Direction::TOP_RIGHT:
        return {1, 1, 0};
      default:
        return {};
    }
  }
  static constexpr bool IsDiagonal(Direction dir) {
    return dir == Direction::BOTTOM_LEFT || dir == Direction::BOTTOM_RIGHT || dir == Direction::TOP_LEFT ||
           dir == Direction::TOP_RIGHT;
  }
  static constexpr float GetDropTimeModifierWithDirection(Direction dir) {
    return IsDiagonal(dir) ? GameConstants::SQRT2 : 1.0f;
  }
  static const std::vector<Direction>& GetDroppableDiagonalDirections(Direction gravity);
  static const std::vector<Direction>& GetAdjacentDirections(Direction dir);

  // State.
  void SetGridData(GridData::GridType gtype, GridData::GridStaticType gStaticType,
                   GridData::GridDynamicType gDynamicType);
  void SetGridData(const GridData& data);
  void SetGridPosition(GridPosition position);
  void SetTile(Tile* piece, bool setInCenter);
  Tile* GetTile() const { return tile; }
  bool IsHole() const { return gridData.gridType == GridData::GridType::NULL_GRID; }

  // Hits and turn hooks. Damage always answers false.
  bool Damage(bool isAffectNearby);
  void OnTileCleared();
  void AffectNearbyGrid(Tile* tileHandle);
  void OnNearByTileCleared(Tile* tileHandle, bool isSugar_C);
  bool OnTurnEnded(float& timeRef, bool isFinishTurn) {
    if (tile == nullptr) return false;
    float time = 0.0f;
    const bool acted = tile->OnTurnEnded(time, isFinishTurn);
    timeRef = std::max(timeRef, time);
    return acted;
  }

  // Moves. Each answers the time to wait after the move's own length.
  float MoveTileToCenter(float time, MoveFinishType finishType);
  float MoveTileFromSpawner(Vec3 spawnerPosition, float timeToMoveToSpawner, float timeToMoveCenterGrid,
                            MoveFinishType finishType, bool isSoundDrop);
  // The same, landing in `landings` together with the pieces that land then (none: alone).
  float MoveTileToCenter(float time, MoveFinishType finishType, LandingBatch* landings);
  float MoveTileFromSpawner(Vec3 spawnerPosition, float timeToMoveToSpawner, float timeToMoveCenterGrid,
                            MoveFinishType finishType, bool isSoundDrop, LandingBatch* landings);
  float MoveTileThroughPortal(Vec3 portalInPosition, Vec3 portalOutPosition, float timeToInPortal,
                              float timeToMoveCenterGrid, MoveFinishType finishType, bool isSoundDrop);
  float MoveDynamicComponentToCenter(float time);
  float MoveStaticComponentToCenter(float time);
  float MoveDynamicComponentByBelt(Vec3 destFrom, Vec3 sourceTo, float timeToDestFrom, float timeToMoveCenterGrid);
  float MoveStaticComponentByBelt(Vec3 destFrom, Vec3 sourceTo, float timeToDestFrom, float timeToMoveCenterGrid);
  void FinishMoving(bool swapping);

  Session& session() const { return session_; }

 private:
  // The common start of a piece move: the piece is marked moving, its running
  // move stops, and the cell waits in processingGrids. None without a piece.
  Tile* StartPieceMove();
  float MoveContainerToCenter(SceneNode& container, float time);
  float MoveContainerByBelt(SceneNode& container, Vec3 destFrom, Vec3 sourceTo, float timeToDestFrom,
                            float timeToMoveCenterGrid);

  struct Pictures {
    SceneNode background{"mainRender"};
    SceneNode borders{"borders"};
    SceneNode staticRender{"staticRender"};
    SceneNode dynamicRender{"dynamicRender"};
  };

  Session& session_;
  // Node names short enough to be kept in place: a board makes dozens of cells.
  SceneNode ownStaticComponents_{"staticParts"};
  SceneNode ownDynamicComponents_{"dynamicParts"};
  std::unique_ptr<Pictures> pictures_;
};

}  // namespace orchard
