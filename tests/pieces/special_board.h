#pragma once
// A turn board for the special pieces: the effect service is there, every
// event of the trace is kept, and the board can be read back as which cells
// have lost their piece.
#include <string>
#include <vector>

#include "pieces/effect_controller.h"
#include "platform/lenient_json.h"
#include "turn/turn_board.h"

namespace orchard {

class SpecialBoard {
 public:
  explicit SpecialBoard(const std::vector<std::string>& rowsTopFirst);

  TurnBoard turn;
  EffectController effects{turn.board.session};
  std::vector<Json> events;

  Grid& At(int column, int row) { return turn.At(column, row); }
  Tile& PieceAt(int column, int row);
  // The piece on the cell takes another kind (for the kinds the rows cannot write).
  Tile& Become(int column, int row, TileData::TileType type, TileData::TileColor color = TileData::TileColor::red);
  MapController& map() { return turn.map(); }
  Session& session() { return turn.board.session; }
  int Score() const { return turn.Score(); }
  int Hold() const { return turn.board.loop.gameInterceptorCount; }
  void Step(float seconds) { turn.board.Step(seconds); }

  // Top row first, one token per cell: "x" the piece is gone or going (no
  // piece, or clearing), "#" a hole, "o" the piece stays.
  std::vector<std::string> Gone();
  // The events of one name, in order.
  std::vector<Json> Events(const std::string& name) const;
  // The effects on show with this sprite.
  int EffectCount(const std::string& sprite) const;
};

}  // namespace orchard
