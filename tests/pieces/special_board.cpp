/*
 * Wraps a turn board for tests of special pieces, storing its trace and showing which cells have
 * lost their piece. Trace lines flow from the session's sink into events, which Events filters by
 * name. Gone reads the cells afresh on each call, so it shows the board as last stepped.
 */
#include "special_board.h"

#include <stdexcept>

namespace orchard {

SpecialBoard::SpecialBoard(const std::vector<std::string>& rowsTopFirst) : turn(rowsTopFirst) {
  // The sink captures this object's address, so the board must stay where it was built while the
  // session can still trace.
  session().trace.SetSink([this](const Json& line) { events.push_back(line); });
}

Tile& SpecialBoard::PieceAt(int column, int row) {
  Tile* piece = turn.PieceAt(column, row);
  if (piece == nullptr) throw std::invalid_argument("no piece at that cell");
  return *piece;
}

Tile& SpecialBoard::Become(int column, int row, TileData::TileType type, TileData::TileColor color) {
  Tile& piece = PieceAt(column, row);
  piece.SetTileData(TileData(type, color));
  return piece;
}

std::vector<std::string> SpecialBoard::Gone() {
  std::vector<std::string> rows;
  for (int row = turn.Height() - 1; row >= 0; --row) {
    std::string text;
    for (int column = 0; column < turn.Width(); ++column) {
      if (column > 0) text += ' ';
      const Grid& cell = At(column, row);
      const Tile* piece = cell.GetTile();
      // Holes are tested first, since one without a piece would otherwise read as x.
      if (cell.IsHole()) {
        text += '#';
      } else {
        text += piece == nullptr || piece->isOnClearingProcess ? 'x' : 'o';
      }
    }
    rows.push_back(text);
  }
  return rows;
}

std::vector<Json> SpecialBoard::Events(const std::string& name) const {
  std::vector<Json> found;
  for (const Json& line : events) {
    if (line.value("event", "") == name) found.push_back(line);
  }
  return found;
}

int SpecialBoard::EffectCount(const std::string& sprite) const {
  int count = 0;
  for (const auto& effect : effects.effects()) {
    if (effect->sprite == sprite) ++count;
  }
  return count;
}

}  // namespace orchard
