#pragma once
// A board for turn tests, written as rows of text (top row first), with the
// match resolver and both move checkers wired into its turn engine.
//
// One token per cell, separated by blanks:
//   R G B O P Y   fruit: red, green, blue, orange, purple, yellow
//   R- R| R* Rx   a red row, column, bomb or x breaker (any colour letter)
//   R!            red fruit in an ice cage
//   @ &           rainbow, magnet
//   C             coconut
//   .             empty cell
//   #             hole
//   _             background: purple and orange in a checkerboard, which
//                 never matches by itself
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "turn/input_processor_match3.h"
#include "turn/map_condition_checker_match2x2.h"
#include "turn/map_condition_checker_match3.h"

namespace orchard {

class TurnBoard {
 public:
  explicit TurnBoard(const std::vector<std::string>& rowsTopFirst);
  // A board of empty cells.
  TurnBoard(int width, int height);

  BoardFixture board;
  InputProcessorMatch3 resolver{board.map};
  MapConditionCheckerMatch3 runChecker{board.map};
  MapConditionCheckerMatch2x2 squareChecker{board.map};

  int Width() const { return width_; }
  int Height() const { return height_; }
  Grid& At(int column, int row) { return board.At(column, row); }
  Tile* PieceAt(int column, int row) { return board.At(column, row).GetTile(); }
  MapController& map() { return board.map; }
  int Score() const { return board.session.contance.SCORE; }

  // Puts the board back to these rows (same size): every piece goes back to
  // the pool, the score and the turn engine's state start again.
  void Load(const std::vector<std::string>& rowsTopFirst);
  // The board as rows of tokens, top row first.
  std::string Describe();
  // The two pieces change cells, as a finished swap leaves them.
  void ExchangePieces(Grid& a, Grid& b);
  // The cells whose piece is clearing.
  int ClearingCount();

 private:
  Tile& Put(int column, int row, TileData::TileType type, TileData::TileColor color);
  void PlaceToken(int column, int row, const std::string& token);

  int width_;
  int height_;
};

// The tokens of one row.
std::vector<std::string> RowTokens(const std::string& row);

}  // namespace orchard
