#include "turn/input_processor_match3.h"

#include <algorithm>
#include <array>
#include <optional>

#include "level/game_constants.h"
#include "platform/session.h"
#include "turn/board_walk.h"
#include "turn/game_play_controller.h"
#include "turn/map_controller.h"

namespace orchard {
namespace {

constexpr std::size_t kScratchCapacity = 32;
// The swap lock outlasts the swap's own slide.
constexpr float kSwapLockTime = 0.29f;
constexpr int kPlainLineScore = 65;
constexpr int kUpgradedScore = 75;  // a line that made a special, or a swapped square
constexpr int kCascadeSquareScore = 85;

constexpr bool IsSide(Direction dir) {
  const auto& sides = GameConstants::DIRECTIONS_SWAPPABLE;
  return std::find(sides.begin(), sides.end(), dir) != sides.end();
}
// MayMatch reads a corner's first two directions from the sides it asked.
static_assert(std::all_of(GameConstants::CORNER_ARRAY.begin(), GameConstants::CORNER_ARRAY.end(),
                          [](const auto& corner) { return IsSide(corner[0]) && IsSide(corner[1]); }));

// A run of three through the cell `at` on either axis, or a square with it in
// a corner. Without one the full search finds nothing; most cells have none.
bool MayMatch(MatchBoard& board, MatchBoard::Match match, int at) {
  // Each side is asked once; runs and squares all start at a side.
  std::array<bool, Grid::DIR_NUM> side{};
  bool anySide = false;
  for (const Direction dir : GameConstants::DIRECTIONS_SWAPPABLE) {
    side[static_cast<std::size_t>(dir)] = board.Joins(match, board.Neighbour(at, dir));
    anySide = anySide || side[static_cast<std::size_t>(dir)];
  }
  if (!anySide) return false;
  const auto sideJoins = [&side](Direction dir) { return side[static_cast<std::size_t>(dir)]; };
  const auto joinsTwoAway = [&](Direction dir) {
    return board.Joins(match, board.Neighbour(board.Neighbour(at, dir), dir));
  };
  for (const Direction axis : GameConstants::DIRECTIONS_CHECK_MATCHABLE3) {
    const Direction back = Grid::GetOpposedDir(axis);
    if (sideJoins(axis) && (sideJoins(back) || joinsTwoAway(axis))) return true;
    if (sideJoins(back) && joinsTwoAway(back)) return true;
  }
  return std::any_of(GameConstants::CORNER_ARRAY.begin(), GameConstants::CORNER_ARRAY.end(), [&](const auto& corner) {
    return sideJoins(corner[0]) && sideJoins(corner[1]) && board.Joins(match, board.Neighbour(at, corner[2]));
  });
}

void Append(std::vector<Grid*>& to, const std::vector<Grid*>& from) { to.insert(to.end(), from.begin(), from.end()); }

bool Contains(const std::vector<Grid*>& cells, const Grid* cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The search may list a cell more than once; each is resolved once, in the
// order it first appeared.
void RemoveRepeats(std::vector<Grid*>& cells) {
  auto kept = cells.begin();
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    if (std::find(cells.begin(), kept, *it) == kept) *kept++ = *it;
  }
  cells.erase(kept, cells.end());
}

}  // namespace

InputProcessorMatch3::InputProcessorMatch3(MapController& mapController)
    : mapController(mapController), board_(mapController.gridList), session_(mapController.session()) {
  for (std::vector<Grid*>* list :
       {&matchedList, &additionalList, &boundCheckTempList, &findMatchTempList, &addMagnetList, &match2x2List}) {
    list->reserve(kScratchCapacity);
  }
}

InputProcessorMatch3::~InputProcessorMatch3() { session_.scheduler.CancelAll(this); }

bool InputProcessorMatch3::ProcessInput(const std::vector<Grid*>& grids, GameEnum::ProcessType processType) {
  switch (processType) {
    case GameEnum::ProcessType::SWAP:
      return grids.size() >= 2 && ProcessSwap(grids[0], grids[1]);
    case GameEnum::ProcessType::CASCADE:
      return ProcessCascade(grids);
    default:
      return false;
  }
}

bool InputProcessorMatch3::ProcessSwap(Grid* grid1, Grid* grid2) {
  if (grid1 == nullptr || grid2 == nullptr) return false;
  MapController& map = mapController;
  map.isSwapping = true;
  session_.scheduler.After(
      kSwapLockTime, [&map] { map.isSwapping = false; }, this);

  Tile* t1 = grid1->GetTile();
  Tile* t2 = grid2->GetTile();
  if (t1 != nullptr && t2 != nullptr && SwapCombines(*t1, *t2)) {
    map.ActiveBoosterSwapped(t1, t2);
    return true;
  }
  const bool r1 = ActiveMatchProcessAt(grid1, true, grid1->GetDirOfGrid(grid2));
  const bool r2 = ActiveMatchProcessAt(grid2, true, grid2->GetDirOfGrid(grid1));
  map.StartProcessingPhase(true);
  if (GamePlayController* loop = session_.services.gamePlayController) loop->executeFlag = true;
  return r1 || r2;
}

bool InputProcessorMatch3::ProcessCascade(const std::vector<Grid*>& needCheckGrids) {
  bool any = false;
  board_.ReadAll();
  for (Grid* cell : needCheckGrids) {
    if (cell == nullptr || cell->IsHole()) continue;
    const int at = board_.IndexOf(cell);
    if (board_.KnownWithoutMatch(at)) continue;
    // Most cells start no match: the board as read tells, without the full search.
    const std::optional<MatchBoard::Match> starter = board_.StarterAt(at);
    if (!starter || !MayMatch(board_, *starter, at) || !MatchAt(cell, at, false, Direction::UNKNOWN)) {
      board_.FoundNoMatch(at);
      continue;
    }
    any = true;
    board_.ReadAll();
  }
  return any;
}

bool InputProcessorMatch3::CollectRun(MatchBoard::Match match, int from, Direction dir) {
  bool accepted = false;
  for (int at = board_.Neighbour(from, dir); board_.Joins(match, at); at = board_.Neighbour(at, dir)) {
    findMatchTempList.push_back(board_.CellAt(at));
    accepted = true;
  }
  return accepted;
}

bool InputProcessorMatch3::FindSquare(MatchBoard::Match match, int at, const std::vector<Grid*>& matchedCells) {
  for (const auto& corner : GameConstants::CORNER_ARRAY) {
    match2x2List.clear();
    const bool closed = std::all_of(corner.begin(), corner.end(), [&](Direction dir) {
      const int next = board_.Neighbour(at, dir);
      if (!board_.Joins(match, next)) return false;
      Grid* cell = board_.CellAt(next);
      if (!Contains(matchedCells, cell)) match2x2List.push_back(cell);
      return true;
    });
    if (closed) return true;
  }
  return false;
}

MatchInfo InputProcessorMatch3::FindMatchInfoAt(Grid* grid, std::vector<Grid*>& matchedCells) {
  board_.Forget();
  return SearchAt(grid, board_.IndexOf(grid), matchedCells);
}

MatchInfo InputProcessorMatch3::SearchAt(Grid* grid, int at, std::vector<Grid*>& matchedCells) {
  MatchInfo info;
  const Tile* origin = PieceOf(grid);
  if (origin == nullptr || !origin->isHit) return info;
  const MatchBoard::Match match = MatchBoard::MatchOf(*origin);

  // What the full search gives when it finds nothing, lists included.
  if (!MayMatch(board_, match, at)) {
    addMagnetList.clear();
    findMatchTempList.clear();
    match2x2List.clear();
    if (matchedCells.size() <= 3) info.dirCount = 1;
    matchedCells.clear();
    return info;
  }

  addMagnetList.clear();
  for (const Direction axis : GameConstants::DIRECTIONS_CHECK_MATCHABLE3) {
    findMatchTempList.clear();
    const bool forwards = CollectRun(match, at, axis);
    const bool backwards = CollectRun(match, at, Grid::GetOpposedDir(axis));
    const int count = static_cast<int>(findMatchTempList.size());
    // A run on this axis: its cells join the match and the cells a later axis may cross.
    const auto takeRun = [&] {
      info.lengthCount = std::max(info.lengthCount, count);
      Append(matchedCells, findMatchTempList);
      info.matchDirection = axis;
      Append(addMagnetList, findMatchTempList);
    };
    if (count < 4) {
      if (count > 0 && addMagnetList.size() > 3) {
        // A 5-run on an earlier axis, crossed here.
        Append(matchedCells, addMagnetList);
        Append(matchedCells, findMatchTempList);
        ++info.dirCount;
      }
      if (count > 1) {
        ++info.dirCount;
        takeRun();
      } else if (count == 1) {
        Append(addMagnetList, findMatchTempList);
      }
    } else if (addMagnetList.empty()) {
      ++info.dirCount;
      takeRun();
    } else {
      // A 5-run crossing what an earlier axis found.
      Append(matchedCells, addMagnetList);
      info.dirCount += 2;
      takeRun();
    }
    // The cell lies inside a line, not at its end.
    if (forwards && backwards && info.lengthCount < 4) ++info.dirCount;
  }
  if (matchedCells.size() <= 3) info.dirCount = 1;
  if (info.lengthCount < 2) matchedCells.clear();

  if (FindSquare(match, at, matchedCells)) {
    info.hitMatch2x2 = matchedCells.size() < 3;
    Append(matchedCells, match2x2List);
  }
  return info;
}

void InputProcessorMatch3::ExecuteMember(Grid* cell, Tile* centrePiece, bool upgraded) {
  Tile* piece = cell->GetTile();
  if (piece == nullptr) return;
  if (upgraded) piece->combinedTarget = centrePiece;
  mapController.ExecuteTile(piece, cell, false, true);
}

bool InputProcessorMatch3::ResolveSquare(Grid* centre, bool upgraded, int score) {
  Tile* centrePiece = centre->GetTile();
  for (Grid* cell : matchedList) {
    if (cell != centre) ExecuteMember(cell, centrePiece, upgraded);
  }
  mapController.ExecuteTile(centrePiece, centre, false, true);
  mapController.AddScore(score);
  return true;
}

bool InputProcessorMatch3::ActiveMatchProcessAt(Grid* grid, bool swapGem, Direction swapDirection) {
  board_.Forget();
  return MatchAt(grid, board_.IndexOf(grid), swapGem, swapDirection);
}

bool InputProcessorMatch3::MatchAt(Grid* grid, int at, bool swapGem, Direction swapDirection) {
  Tile* piece = grid != nullptr ? grid->GetTile() : nullptr;
  if (piece == nullptr || (piece->isMoving && !swapGem) || piece->isOnClearingProcess || piece->isTransforming) {
    return false;
  }
  matchedList.clear();
  const MatchInfo info = SearchAt(grid, at, matchedList);

  if (info.hitMatch2x2) {
    matchedList.push_back(grid);
    RemoveRepeats(matchedList);
    const bool upgraded = mapController.UpgradeTile(piece, info.lengthCount, info.dirCount, swapDirection,
                                                    info.matchDirection, matchedList, true);
    return ResolveSquare(grid, upgraded, kUpgradedScore);
  }
  if (info.lengthCount < 2) return false;

  matchedList.push_back(grid);
  additionalList.clear();
  Grid* centre = grid;
  int bestLength = info.lengthCount;
  int bestShape = info.dirCount;
  Direction bestAxis = info.matchDirection;
  bool squareFound = false;
  if (!swapGem) {
    // In a cascade the special goes where the best shape is, never on a special.
    for (std::size_t i = 0; i < matchedList.size(); ++i) {
      Grid* cell = matchedList[i];
      if (cell == grid) continue;
      boundCheckTempList.clear();
      const MatchInfo other = SearchAt(cell, board_.IndexOf(cell), boundCheckTempList);
      const bool mayHoldSpecial = !cell->GetTile()->isSpecialActivable;
      const auto adopt = [&] {
        centre = cell;
        additionalList = boundCheckTempList;
      };
      if (!squareFound && other.hitMatch2x2 && matchedList.size() < 4) {
        if (mayHoldSpecial) {
          adopt();
          squareFound = true;
        }
        continue;
      }
      if (other.lengthCount > bestLength) {
        bestLength = other.lengthCount;
        bestAxis = other.matchDirection;
        if (mayHoldSpecial) adopt();
      }
      if (other.dirCount > bestShape && bestLength < 4) {
        if (mayHoldSpecial) adopt();
        bestShape = other.dirCount;
      }
    }
  }
  Append(matchedList, additionalList);
  RemoveRepeats(matchedList);

  Tile* centrePiece = centre->GetTile();
  const bool upgraded =
      mapController.UpgradeTile(centrePiece, bestLength, bestShape, swapDirection, bestAxis, matchedList, squareFound);
  if (squareFound) return ResolveSquare(centre, upgraded, kCascadeSquareScore);

  for (std::size_t i = 0; i < matchedList.size(); ++i) {
    Grid* cell = matchedList[i];
    if (cell != centre) {
      ExecuteMember(cell, centrePiece, upgraded);
    } else if (!upgraded) {
      mapController.ExecuteTile(centrePiece, centre, false, true);
      mapController.AddScore(kPlainLineScore);
    } else {
      // The centre keeps its new special; its layer and neighbours react as to a clear.
      centre->OnTileCleared();
      mapController.AddScore(kUpgradedScore);
      const Grid* beside = i + 1 < matchedList.size() ? matchedList[i + 1] : (i > 0 ? matchedList[i - 1] : nullptr);
      centre->AffectNearbyGrid(beside != nullptr ? beside->GetTile() : nullptr);
    }
  }
  return true;
}

}  // namespace orchard
