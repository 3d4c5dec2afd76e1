/*
 * Fills the board and lets its pieces fall. ConfigureIndexLists first turns the grid into flat
 * lists of drop cells, spawner segments and playable cells, which the later steps only read; a new
 * gravity or board shape needs it again. A drop step moves existing pieces between slots, and the
 * refill then puts pooled pieces into the empty top of each segment, so shrinking comes before
 * spawning. Slots change at once while the moves run on, and the returned seconds cover that time.
 * Starting pieces come from level records, whose random groups draw from one list of free colours.
 */
#include "board/tile_spawner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/grid.h"
#include "board/landing_batch.h"
#include "board/map_utilities.h"
#include "board/pooling_manager.h"
#include "board/tile.h"
#include "board/tile_kinds.h"
#include "board/tile_manager_match3.h"
#include "board/tile_names.h"
#include "board/tile_overlay_picture.h"
#include "board/tile_pictures.h"
#include "level/game_constants.h"
#include "platform/session.h"
#include "turn/i_map_condition_checker.h"
#include "turn/map_controller.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

using MoveFinishType = Tile::MoveFinishType;
using StaticType = GridData::GridStaticType;

constexpr float kGrowSlideTime = 0.3f;
constexpr int kMaxShuffles = GameConstants::MAX_RESET + 1;
constexpr std::string_view kAnyColor = "any";
constexpr std::string_view kRandomColorPrefix = "random";

bool IsSpawner(const Grid& cell) { return cell.gridData.gridStaticType == StaticType::SPAWNER_GRID; }
// A hole counts as empty here, so holes do not end the search for the open top of a segment.
bool IsEmpty(const Grid& cell) { return cell.IsHole() || cell.tile == nullptr; }

// Where `to` lies as seen from `from`, in board units.
Vec3 Offset(const Grid& from, const Grid& to) {
  return {static_cast<float>(to.gridPosition.column - from.gridPosition.column),
          static_cast<float>(to.gridPosition.row - from.gridPosition.row), 0.0f};
}

void DrawTile(Tile& tile) {
  SetTileMainRender(tile);
  SetTileEnhanceRender(tile);
}

void AnnounceCreated(Tile& tile) {
  if (const TileHandler* handler = KindOf(tile.tileData.tileType).handler) handler->OnCreated(tile);
}

// Slots only: the pieces stay where they are on screen until moved.
void ExchangePieces(Grid& a, Grid& b) {
  Tile* pieceA = a.tile;
  Tile* pieceB = b.tile;
  a.SetTile(pieceB, false);
  b.SetTile(pieceA, false);
}

bool AnyPieceMovingBelow(const Grid& cell, Direction direction) {
  for (const Grid* below = cell.GetGridInDir(direction); below != nullptr && !below->IsHole();
       below = below->GetGridInDir(direction)) {
    if (below->tile != nullptr && below->tile->isMoving) return true;
  }
  return false;
}

// Falls with gravity and is free to go now.
bool CanFall(const Tile* piece) {
  return piece != nullptr && piece->isDroppable && !piece->isMoving && !piece->isOnClearingProcess;
}

// An empty cell a piece may slide into sideways. The tests only look; the
// cheap ones go first (most cells are full).
bool TakesDiagonalSlide(const Grid* target, Direction direction) {
  if (target == nullptr || target->IsHole() || target->tile != nullptr) return false;
  // A piece straight above the target falls in itself.
  const Grid* above = target->GetGridInDir(Grid::GetOpposedDir(direction));
  if (above != nullptr && !above->IsHole() && above->tile != nullptr && above->tile->isDroppable) return false;
  return !AnyPieceMovingBelow(*target, direction);
}

// The piece of `cell` slides into the first of the cells along `sides` that takes it.
float SlideDiagonally(Grid& cell, const std::vector<Direction>& sides, Direction direction, LandingBatch& landings) {
  for (const Direction side : sides) {
    Grid* target = cell.GetGridInDir(side);
    if (!TakesDiagonalSlide(target, direction)) continue;
    Tile* piece = cell.tile;
    // The slots change before the slide is played, so later cells in the same pass already see
    // this one empty and the target taken.
    cell.SetTile(nullptr, false);
    target->SetTile(piece, false);
    return target->MoveTileToCenter(GameConstants::SPEED_DROP_TILE_EACH_STEP * Grid::GetDropTimeModifierWithDirection(side),
                                    MoveFinishType::NO_ACTION_DIAGONAL, &landings);
  }
  return 0.0f;
}

}  // namespace

bool TileSpawner::IsRandomColorName(std::string_view name) {
  return name.empty() || name == kAnyColor || name.starts_with(kRandomColorPrefix);
}

void TileSpawner::ResetRandomColors() {
  randomTileColorList.clear();
  randomTileColorDict.clear();
  // Without a colour list the free colours stay empty, and GetRandomTileColor then gives the
  // random groups no colour.
  if (const auto& colors = session_.contance.LIST_COLOR) {
    for (const P_Color& color : *colors) randomTileColorList.push_back(color.color);
  }
}

void TileSpawner::InitProcessData() {
  // Skipped segments are forgotten here, so ignoredGrids has to be filled after this call.
  ignoredGrids.clear();
  processingGroup.clear();
  ConfigureIndexLists();
}

void TileSpawner::ConfigureIndexLists() {
  const auto& gridList = mapController->gridList;
  startedIndexList = MapUtilities::GetStartedIndexList(gridList, gravitationDirection);
  // CollectSegment stops at these marks, so they are set before any segment is collected below.
  for (const int index : startedIndexList) GridAt(index)->isBottom = true;
  indexList = MapUtilities::GetIndexListFromStartedIndex(gridList, startedIndexList, gravitationDirection);

  dropCells_.clear();
  for (const int index : indexList) {
    if (Grid* cell = GridAt(index); cell != nullptr && !cell->IsHole()) dropCells_.push_back(cell);
  }
  spawnSegments_.clear();
  segmentCells_.clear();
  for (const int index : startedIndexList) {
    Grid* root = GridAt(index);
    if (root == nullptr || root->IsHole()) continue;
    CollectSegment(*root, gravitationDirection);
    if (!IsSpawner(*processingGroup.back())) continue;
    // Stored as offset and length, since segmentCells_ may move in memory while it grows. Segments
    // of 9 and 5 cells become {0, 9} and {9, 5}.
    spawnSegments_.push_back({segmentCells_.size(), processingGroup.size()});
    segmentCells_.insert(segmentCells_.end(), processingGroup.begin(), processingGroup.end());
  }
  processingGroup.clear();
  playableCells_.clear();
  for (const auto& cell : gridList) {
    if (!cell->IsHole()) playableCells_.push_back(cell.get());
  }
}

Grid* TileSpawner::GridAt(int index) const {
  const auto& gridList = mapController->gridList;
  return index >= 0 && static_cast<std::size_t>(index) < gridList.size() ? gridList[static_cast<std::size_t>(index)].get()
                                                                         : nullptr;
}

// The piece is only parented under the cell; grid->tile is left as it was. OnCreated runs last,
// when data and picture are in place.
Tile* TileSpawner::CreateNewTile(Grid* grid, const P_Object& pObject, Vec3 position) {
  if (grid == nullptr || pObject.type_Object.empty()) return nullptr;
  Tile& tile = poolingManager->tilePool.NewTile();
  tile.node.SetParent(grid->dynamicComponents);
  tile.node.SetLocalPosition(position);
  ApplyRecord(tile, pObject);
  AnnounceCreated(tile);
  return &tile;
}

// A fixed name comes back trimmed. A name starting with "random" is a group: with blue and red
// free, "random1" may draw red, "random2" then gets blue, "random3" gets an empty string, and a
// second "random1" is red again.
std::string TileSpawner::GetRandomTileColor(std::string_view randomName) {
  const std::string_view name = TrimBlanks(randomName);
  if (!IsRandomColorName(name)) return std::string(name);
  if (name.empty() || name == kAnyColor) {
    const auto& colors = session_.contance.LIST_COLOR;
    if (!colors || colors->empty()) return {};
    // Each such draw is independent and takes nothing from randomTileColorList, so colours may
    // repeat.
    return session_.random.Pick(*colors).color;
  }
  const std::string group(name);
  if (const auto drawn = randomTileColorDict.find(group); drawn != randomTileColorDict.end()) return drawn->second;
  // More groups than colours: the last groups get none.
  if (randomTileColorList.empty()) return {};
  const auto pick = randomTileColorList.begin() + session_.random.Range(0, static_cast<int>(randomTileColorList.size()));
  std::string color = *pick;
  randomTileColorList.erase(pick);
  randomTileColorDict[group] = color;
  return color;
}

// An empty or "any" text draws afresh, but a random group that has already drawn gives its stored
// colour again.
void TileSpawner::ReSetTileData(Grid* grid, const P_Object& pObject) {
  if (grid == nullptr || grid->tile == nullptr || pObject.type_Object.empty()) return;
  ApplyRecord(*grid->tile, pObject);
}

void TileSpawner::ApplyRecord(Tile& tile, const P_Object& pObject) {
  tile.SetTileData(pObject, GetRandomTileColor(pObject.color_Object));
  DrawTile(tile);
}

// Matches are looked for first, as one settles the answer. A move found by either checker is
// enough; a checker that is not set finds nothing, so with neither set the board counts as unfit.
bool TileSpawner::CheckInitialMatch() {
  IMapConditionChecker* runs = mapController->mapConditionChecker;
  IMapConditionChecker* squares = mapController->mapConditionCheckerMatch2x2;
  for (const auto& cell : mapController->gridList) {
    if ((runs != nullptr && runs->CheckHitInGrid(cell.get())) ||
        (squares != nullptr && squares->CheckHitInGrid(cell.get()))) {
      return true;
    }
  }
  if (runs != nullptr && runs->CheckAvailableMove()) return false;
  return squares == nullptr || !squares->CheckAvailableMove();
}

bool TileSpawner::ResetBoard(const std::vector<Grid*>& swappableGrids) {
  // Each round goes on from the last arrangement, and the test follows the shuffle, so even a fit
  // board is shuffled once.
  for (int shuffles = 1; shuffles <= kMaxShuffles; ++shuffles) {
    RandomSwapTiles(swappableGrids);
    if (!CheckInitialMatch()) return true;
  }
  session_.log.Log("ResetBoard:::::::: No any move");
  return false;
}

void TileSpawner::RandomSwapTiles(const std::vector<Grid*>& swappableGrids) {
  const int count = static_cast<int>(swappableGrids.size());
  // Seven cells give four exchanges. Cells are drawn with repeats, so one may be moved twice or
  // paired with itself; an empty list draws nothing.
  for (int pair = 0; pair < (count + 1) / 2; ++pair) {
    Grid* first = swappableGrids[static_cast<std::size_t>(session_.random.Range(0, count))];
    Grid* second = swappableGrids[static_cast<std::size_t>(session_.random.Range(0, count))];
    ExchangePieces(*first, *second);
  }
}

float TileSpawner::SpawnTiles(Direction direction) {
  LandingBatch landings(session_.scheduler);
  return SpawnTiles(direction, landings);
}

float TileSpawner::ShrinkAndSpawnTiles(Direction direction) {
  LandingBatch landings(session_.scheduler);
  // The drop has its own statement because it empties the upper cells that the refill then fills;
  // as two arguments of std::max their order would be open.
  const float shrink = ShrinkTiles(direction, false, landings);
  return std::max(shrink, SpawnTiles(direction, landings));
}

float TileSpawner::SpawnTiles(Direction direction, LandingBatch& landings) {
  // The segments were made for the level's gravity; another walks its own.
  if (direction != gravitationDirection) {
    float longest = 0.0f;
    for (const int index : startedIndexList) {
      Grid* cell = GridAt(index);
      if (cell == nullptr || cell->IsHole() || IsIgnored(*cell)) continue;
      longest = std::max(longest, SpawnTileAtGridPatch(*cell, direction, landings));
    }
    return longest;
  }
  float longest = 0.0f;
  for (const Segment& segment : spawnSegments_) {
    const std::span<Grid* const> group(segmentCells_.data() + segment.first, segment.size);
    // Nothing to refill while the spawner holds a piece.
    if (!IsEmpty(*group.back()) || IsIgnored(*group.front())) continue;
    longest = std::max(longest, SpawnSegment(group, direction, landings));
  }
  return longest;
}

bool TileSpawner::IsIgnored(const Grid& cell) const {
  return std::find(ignoredGrids.begin(), ignoredGrids.end(), &cell) != ignoredGrids.end();
}

// Collects from the root against gravity up to and including the first spawner. Callers test
// back(): when it is no spawner, the walk ended at an edge, at another segment or in a loop, and
// there is nothing to refill from.
void TileSpawner::CollectSegment(Grid& rootGrid, Direction direction) {
  processingGroup.clear();
  processingGroup.push_back(&rootGrid);
  if (IsSpawner(rootGrid)) return;
  // Portal links may close a loop: no segment is longer than the board.
  const std::size_t longest = mapController->gridList.size();
  for (Grid* cell = &rootGrid; processingGroup.size() < longest;) {
    Grid* next = MapUtilities::GetGridAgainstGravity(*cell, direction);
    if (next == nullptr || next == &rootGrid) return;
    if (next->isBottom) {
      // The holes under the next segment belong to nobody.
      while (processingGroup.size() > 1 && processingGroup.back()->IsHole()) processingGroup.pop_back();
      return;
    }
    processingGroup.push_back(next);
    if (IsSpawner(*next)) return;
    cell = next;
  }
}

float TileSpawner::SpawnTileAtGridPatch(Grid& rootGrid, Direction direction) {
  LandingBatch landings(session_.scheduler);
  return SpawnTileAtGridPatch(rootGrid, direction, landings);
}

float TileSpawner::SpawnTileAtGridPatch(Grid& rootGrid, Direction direction, LandingBatch& landings) {
  CollectSegment(rootGrid, direction);
  if (!IsSpawner(*processingGroup.back())) return 0.0f;
  return SpawnSegment(processingGroup, direction, landings);
}

// Fills the open top of the segment, from the lowest cell up. In a plain column of 5 with the
// lower 2 full, the pieces for cells 2, 3 and 4 fall 3, 2 and 1 rows and wait 0, 1 and 2 steps, so
// they land together after 3 steps.
float TileSpawner::SpawnSegment(std::span<Grid* const> group, Direction direction, LandingBatch& landings) {
  const Grid& spawner = *group.back();
  const int size = static_cast<int>(group.size());
  // Ends as the index just above the topmost piece: 0 means the segment is empty, `size` that its
  // last cell is taken.
  int skyLine = size;
  while (skyLine > 0 && IsEmpty(*group[static_cast<std::size_t>(skyLine - 1)])) --skyLine;
  // The highest portal outlet in the open part. Pieces for it and for the cells under it come
  // through its inlet; those above fall straight from the spawner.
  int portalAt = -1;
  for (int k = size - 1; k >= skyLine && portalAt < 0; --k) {
    if (MapUtilities::GetPairedInletGrid(*group[static_cast<std::size_t>(k)]) != nullptr) portalAt = k;
  }

  const float step = GameConstants::SPEED_DROP_TILE_EACH_STEP * Grid::GetDropTimeModifierWithDirection(direction);
  const int entryRow = spawner.gridPosition.row + 1;
  float longest = 0.0f;
  int started = 0;
  for (int k = skyLine; k < size; ++k) {
    Grid& cell = *group[static_cast<std::size_t>(k)];
    // A hole takes no piece and does not count in `started`, so the pieces above it start a step
    // sooner.
    if (cell.IsHole()) continue;
    Tile& piece = poolingManager->GetTile();
    piece.SetTileData(mapController->tileManager->GetTileData(spawner));
    DrawTile(piece);
    AnnounceCreated(piece);
    // Every piece enters one cell beyond the spawner, one after another.
    const int train = size - k + started;
    const bool throughPortal = portalAt >= 0 && k <= portalAt;
    const int rows = entryRow - cell.gridPosition.row;
    // In a straight column train - rows equals `started`: each piece waits one step for every
    // piece sent before it.
    const float wait = static_cast<float>(train - rows) * step;
    // One that enters at once is put at the spawner by its move; only one
    // that waits stays where it is on screen meanwhile.
    const bool entersAtOnce = direction != Direction::CENTER && !throughPortal && wait <= 0.0f;
    cell.SetTile(&piece, entersAtOnce);
    session_.trace.Emit("spawned", [&](Json& line) { AddPieceFields(line, cell, piece.tileData); });

    float duration = 0.0f;
    if (direction == Direction::CENTER) {
      // MoveTileToCenter gives the time needed after the move itself, so the move's length is
      // added.
      duration = kGrowSlideTime + cell.MoveTileToCenter(kGrowSlideTime, MoveFinishType::GROW, &landings);
    } else {
      const Vec3 start = Offset(cell, spawner) - Grid::GetMapStepWithDirection(direction);
      if (!throughPortal) {
        const float slide = static_cast<float>(rows) * step;
        cell.MoveTileFromSpawner(start, wait, slide, MoveFinishType::BOUNCE, k == skyLine, &landings);
        duration = wait + slide;
      } else {
        duration = SpawnThroughPortal(cell, piece, start, train, direction, *group[static_cast<std::size_t>(portalAt)],
                                      spawner, landings);
      }
    }
    longest = std::max(longest, duration);
    ++started;
  }
  return longest;
}

// Splits the fall in two: spawner to below the inlet, then above the outlet to the cell. With
// entry row 9, inlet 6, outlet 3 and train 6, the piece for row 1 waits 6 - 3 - 3 = 0 steps, then
// takes 4 and 3; the one for row 2 waits 1, then takes 4 and 2. Both land after 7 steps.
float TileSpawner::SpawnThroughPortal(Grid& cell, Tile& piece, Vec3 start, int train, Direction direction,
                                      const Grid& outlet, const Grid& spawner, LandingBatch& landings) {
  const Grid& inlet = *MapUtilities::GetPairedInletGrid(outlet);
  const float step = GameConstants::SPEED_DROP_TILE_EACH_STEP * Grid::GetDropTimeModifierWithDirection(direction);
  const int row = cell.gridPosition.row;
  const int entryRow = spawner.gridPosition.row + 1;
  const int outletRow = outlet.gridPosition.row;
  const int inletRow = inlet.gridPosition.row;
  const int outletRows = std::abs(row - outletRow - 1);
  const float delay = static_cast<float>(train - std::abs(entryRow - inletRow) - outletRows) * step;
  // One row more than `delay` counts, as the piece goes on to the cell below the inlet before it
  // changes sides.
  const float toInlet = static_cast<float>(std::abs(entryRow + 1 - inletRow)) * step;
  const float fromOutlet = static_cast<float>(outletRows) * step;
  const Vec3 belowInlet = Offset(cell, inlet) + Grid::GetMapStepWithDirection(direction);
  const Vec3 aboveOutlet = Offset(cell, outlet) - Grid::GetMapStepWithDirection(direction);
  Tile* const expected = &piece;
  // `cell` is held by reference and must outlive the wait; the rest is copied, as this function's
  // locals are gone when the timer fires.
  const auto enter = [&cell, expected, start, belowInlet, aboveOutlet, toInlet, fromOutlet] {
    // A piece hit while it waited has left the cell: nothing enters.
    if (cell.tile != expected) return;
    expected->node.SetLocalPosition(start);
    cell.MoveTileThroughPortal(belowInlet, aboveOutlet, toInlet, fromOutlet, MoveFinishType::BOUNCE, false);
  };
  if (delay > 0.0f) {
    // Waiting to enter, the piece is on its way: no other drop may take it.
    piece.isMoving = true;
    session_.scheduler.After(delay, enter, &cell);
  } else {
    enter();
  }
  landings.Close();
  return std::max(delay, 0.0f) + toInlet + fromOutlet;
}

// Looks from each empty cell back to the piece that could slide in, the reverse of SlideDiagonally
// but with the same tests, so both must change together.
bool TileSpawner::AnyDiagonalSlide(Direction direction) const {
  const std::vector<Direction>& sides = Grid::GetDroppableDiagonalDirections(direction);
  for (const Grid* target : playableCells_) {
    if (target->tile != nullptr) continue;
    for (const Direction side : sides) {
      // Cells link both ways: this is the cell whose piece would slide in along `side`.
      const Grid* source = target->GetGridInDir(Grid::GetOpposedDir(side));
      if (source != nullptr && !source->IsHole() && CanFall(source->tile) && TakesDiagonalSlide(target, direction)) {
        return true;
      }
    }
  }
  return false;
}

float TileSpawner::ShrinkTiles(Direction direction, bool diagonalDrop) {
  LandingBatch landings(session_.scheduler);
  return ShrinkTiles(direction, diagonalDrop, landings);
}

float TileSpawner::ShrinkTiles(Direction direction, bool diagonalDrop, LandingBatch& landings) {
  if (diagonalDrop) {
    SlideAllDiagonally(direction, landings);
    return 0.0f;
  }
  float longest = 0.0f;
  // The order matters: with gravity downwards, rows 0 and 1 empty and pieces in rows 2 and 3, row
  // 0 takes the piece of row 2, and row 1, coming later, finds row 2 empty and takes that of row
  // 3. Both fall 2 steps.
  for (Grid* cell : dropCells_) {
    if (cell->tile != nullptr) continue;
    bool hasDropPortal = false;
    longest = std::max(longest, ShrinkTileAtGrid(*cell, direction, hasDropPortal, landings));
  }
  return longest;
}

// Kept out of the straight drop, which runs far more often and stays small inlined.
[[gnu::noinline]] void TileSpawner::SlideAllDiagonally(Direction direction, LandingBatch& landings) {
  // The pass changes nothing until its first slide, so it makes none when
  // none is open now; the few empty cells tell that sooner than every piece.
  if (!AnyDiagonalSlide(direction)) return;
  const std::vector<Direction>& sides = Grid::GetDroppableDiagonalDirections(direction);
  for (Grid* cell : dropCells_) {
    // SlideDiagonally does not ask whether the piece may fall, so it is asked here, at the cell's
    // turn: earlier slides in this pass may have changed the cell.
    if (CanFall(cell->tile)) SlideDiagonally(*cell, sides, direction, landings);
  }
}

float TileSpawner::ShrinkTileAtGrid(Grid& rootGrid, Direction direction, bool& hasDropPortal) {
  LandingBatch landings(session_.scheduler);
  return ShrinkTileAtGrid(rootGrid, direction, hasDropPortal, landings);
}

// Pulls the nearest piece against gravity into the root cell, which the caller has found empty.
// Only that nearest piece is tried, so one that cannot fall holds back those above it.
float TileSpawner::ShrinkTileAtGrid(Grid& rootGrid, Direction direction, bool& hasDropPortal, LandingBatch& landings) {
  hasDropPortal = false;
  if (direction == Direction::UNKNOWN || direction == Direction::CENTER) return 0.0f;
  Grid* inlet = MapUtilities::GetPairedInletGrid(rootGrid);
  // A root that is a portal outlet is fed from its inlet, not from the cell next to it.
  Grid* source = inlet != nullptr ? inlet : rootGrid.GetGridInDir(Grid::GetOpposedDir(direction));
  int steps = 1;
  // Portal links may close a loop: no walk is longer than the board.
  for (std::size_t walked = 0; walked < mapController->gridList.size(); ++walked) {
    // A cell marked isBottom starts another segment, whose pieces are not taken.
    if (source == nullptr || source == &rootGrid || source->isBottom) return 0.0f;
    if (source->tile != nullptr) break;
    ++steps;
    source = MapUtilities::GetGridAgainstGravity(*source, direction);
  }
  // The loop can also run out on a ring of empty cells, with no piece found.
  if (source == nullptr || source->tile == nullptr) return 0.0f;
  Tile* piece = source->tile;
  if (!CanFall(piece)) return 0.0f;

  source->SetTile(nullptr, false);
  rootGrid.SetTile(piece, false);
  const float step = GameConstants::SPEED_DROP_TILE_EACH_STEP * Grid::GetDropTimeModifierWithDirection(direction);
  if (inlet == nullptr) {
    return rootGrid.MoveTileToCenter(static_cast<float>(steps) * step, MoveFinishType::BOUNCE, &landings);
  }

  hasDropPortal = true;
  const Vec3 belowInlet = Offset(rootGrid, *inlet) + Grid::GetMapStepWithDirection(direction);
  const Vec3 aboveOutlet = -Grid::GetMapStepWithDirection(direction);
  const int inletRow = inlet->gridPosition.row;
  // Rows to the cell below the inlet: a piece in row 8 with the inlet in row 6 goes to row 5,
  // which is 3 steps.
  const float toInlet = static_cast<float>(std::abs(source->gridPosition.row + 1 - inletRow)) * step;
  // The root is the outlet: the piece comes in one cell above it.
  const float fromOutlet = step;
  const float extra =
      rootGrid.MoveTileThroughPortal(belowInlet, aboveOutlet, toInlet, fromOutlet, MoveFinishType::BOUNCE, false);
  landings.Close();
  return extra;
}

float TileSpawner::ShrinkTileAtGridDiagonal(Grid& rootGrid, Direction direction) {
  LandingBatch landings(session_.scheduler);
  return ShrinkTileAtGridDiagonal(rootGrid, direction, landings);
}

// Takes the cell's piece as it is: that there is one and that it may fall is for the caller to
// make sure.
float TileSpawner::ShrinkTileAtGridDiagonal(Grid& rootGrid, Direction direction, LandingBatch& landings) {
  if (direction == Direction::UNKNOWN || direction == Direction::CENTER) return 0.0f;
  return SlideDiagonally(rootGrid, Grid::GetDroppableDiagonalDirections(direction), direction, landings);
}

}  // namespace orchard
