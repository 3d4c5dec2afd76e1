#include "turn/input_processor_match3.h"

#include <algorithm>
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

using match_search::Append;

// The board as ReadAll last read it, for a cascade's checks between its reads.
class BoardAsRead {
 public:
  using Cell = MatchBoard::Cell;
  explicit BoardAsRead(const MatchBoard& board) : board_(board) {}
  Cell Neighbour(Cell cell, Direction dir) const { return board_.Neighbour(cell, dir); }
  bool Joins(MatchBoard::Match match, Cell cell) const { return board_.JoinsAsRead(match, cell); }

 private:
  const MatchBoard& board_;
};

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

// Inline: a cascade asks every cell not known to hold no match, and most start none.
[[gnu::always_inline]] inline bool InputProcessorMatch3::CascadeAt(Grid* cell, int at) {
  // The board as read tells, without the full search, whether the cell may start a match.
  const std::optional<MatchBoard::Match> starter = board_.StarterAsRead(at);
  const BoardAsRead asRead(board_);
  if (!starter || !MayMatch(asRead, *starter, at)) {
    board_.FoundNoMatch(at);
    return false;
  }
  return MatchFoundAsRead(cell, at);
}

bool InputProcessorMatch3::MatchFoundAsRead(Grid* cell, int at) {
  if (!MatchAt<ShapeLook::Skipped>(cell, at, false, Direction::UNKNOWN)) {
    board_.FoundNoMatch(at);
    return false;
  }
  return true;
}

bool InputProcessorMatch3::ProcessCascade(const std::vector<Grid*>& needCheckGrids) {
  bool any = false;
  board_.ReadAll();
  for (Grid* cell : needCheckGrids) {
    if (cell == nullptr || cell->IsHole()) continue;
    const int at = board_.IndexOf(cell);
    if (board_.KnownWithoutMatch(at) || !CascadeAt(cell, at)) continue;
    any = true;
    // The cells come in any order: the whole board is read again.
    board_.ReadAll();
  }
  return any;
}

bool InputProcessorMatch3::ProcessBoardCascade() {
  bool any = false;
  board_.ReadAll();
  // The board's cells are its index order. A missing cell or a hole has no
  // piece as read, so it starts no match.
  const auto& cells = mapController.gridList;
  const int size = static_cast<int>(cells.size());
  for (int at = board_.NextNotKnownWithoutMatch(0); at < size; at = board_.NextNotKnownWithoutMatch(at + 1)) {
    if (!CascadeAt(cells[static_cast<std::size_t>(at)].get(), at)) continue;
    any = true;
    // The walk goes on in board order: only what it still asks is read again.
    board_.ReadAgainAfter(at);
  }
  return any;
}

MatchInfo InputProcessorMatch3::FindMatchInfoAt(Grid* grid, std::vector<Grid*>& matchedCells) {
  board_.Forget();
  return SearchAt(grid, board_.IndexOf(grid), matchedCells);
}

template <ShapeLook look>
MatchInfo InputProcessorMatch3::SearchAt(Grid* grid, int at, std::vector<Grid*>& matchedCells) {
  const Tile* origin = PieceOf(grid);
  if (origin == nullptr || !origin->isHit) return {};
  return SearchMatch<look>(board_, MatchBoard::MatchOf(*origin), at, matchedCells,
                           {findMatchTempList, addMagnetList, match2x2List});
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

template <ShapeLook look>
bool InputProcessorMatch3::MatchAt(Grid* grid, int at, bool swapGem, Direction swapDirection) {
  Tile* piece = grid != nullptr ? grid->GetTile() : nullptr;
  if (piece == nullptr || (piece->isMoving && !swapGem) || piece->isOnClearingProcess || piece->isTransforming) {
    return false;
  }
  matchedList.clear();
  const MatchInfo info = SearchAt<look>(grid, at, matchedList);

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
