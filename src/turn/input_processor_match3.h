#pragma once
// The match resolver: finds the runs, corners and squares around a cell,
// resolves one match (the special it earns on its centre, the rest cleared
// and scored), and scans the board for cascades after pieces fall.
#include <vector>

#include "level/direction.h"
#include "turn/i_game_input_processor.h"
#include "turn/match_board.h"
#include "turn/match_search.h"

namespace orchard {

class MapController;
class Session;
class Tile;

class InputProcessorMatch3 : public IGameInputProcessor {
 public:
  explicit InputProcessorMatch3(MapController& mapController);
  ~InputProcessorMatch3() override;
  InputProcessorMatch3(const InputProcessorMatch3&) = delete;
  InputProcessorMatch3& operator=(const InputProcessorMatch3&) = delete;

  bool ProcessInput(const std::vector<Grid*>& grids, GameEnum::ProcessType processType) override;
  // grid1 was selected first; both cells already hold their new pieces.
  bool ProcessSwap(Grid* grid1, Grid* grid2);
  bool ProcessCascade(const std::vector<Grid*>& needCheckGrids);
  bool ProcessBoardCascade() override;
  // `swapDirection` points from `grid` to its swap partner; UNKNOWN in cascades.
  bool ActiveMatchProcessAt(Grid* grid, bool swapGem, Direction swapDirection);
  // Appends the other cells of the match to `matchedList`; changes nothing on the board.
  MatchInfo FindMatchInfoAt(Grid* grid, std::vector<Grid*>& matchedList);

  MapController& mapController;
  // Scratch lists, made once and cleared before each use.
  std::vector<Grid*> matchedList;
  std::vector<Grid*> additionalList;
  std::vector<Grid*> boundCheckTempList;
  std::vector<Grid*> findMatchTempList;
  std::vector<Grid*> addMagnetList;
  std::vector<Grid*> match2x2List;

 private:
  // ActiveMatchProcessAt and FindMatchInfoAt on the board as last read, for
  // the cell of that index; a caller that has looked for a shape already may skip the look.
  template <ShapeLook look = ShapeLook::First>
  bool MatchAt(Grid* grid, int at, bool swapGem, Direction swapDirection);
  template <ShapeLook look = ShapeLook::First>
  MatchInfo SearchAt(Grid* grid, int at, std::vector<Grid*>& matchedCells);
  // A cascade's step at the cell of that index, not known to hold no match,
  // on the board as last read: true when it matched there.
  bool CascadeAt(Grid* cell, int at);
  // The same, once the board as read shows a shape through the cell.
  bool MatchFoundAsRead(Grid* cell, int at);
  // A cell of the match other than its centre: it flies into the centre's
  // piece when that was upgraded, and is executed.
  void ExecuteMember(Grid* cell, Tile* centrePiece, bool upgraded);
  // Every other cell of matchedList, then the centre, is executed; the match scores `score`.
  bool ResolveSquare(Grid* centre, bool upgraded, int score);

  MatchBoard board_;
  Session& session_;
};

}  // namespace orchard
