#include "turn_board.h"

#include <sstream>
#include <stdexcept>

#include "board/tile_names.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;

constexpr std::string_view kColorLetters = "BGOPRY";  // in colour order

int ColumnsOf(const std::vector<std::string>& rows) {
  return rows.empty() ? 0 : static_cast<int>(RowTokens(rows.front()).size());
}

TileColor ColorOf(char letter) {
  const std::size_t index = kColorLetters.find(letter);
  if (index == std::string_view::npos) throw std::invalid_argument(std::string("no colour letter: ") + letter);
  return static_cast<TileColor>(index);
}

char LetterOf(TileColor color) {
  const auto index = static_cast<std::size_t>(color);
  return index < kColorLetters.size() ? kColorLetters[index] : '?';
}

std::string TokenOf(const Grid& cell) {
  if (cell.IsHole()) return "#";
  const Tile* piece = cell.GetTile();
  if (piece == nullptr) return ".";
  const char letter = LetterOf(piece->tileData.tileColor);
  const bool caged = piece->tileData.tileModifierType == TileData::TileModifierType::ice_cage;
  switch (piece->tileData.tileType) {
    case TileType::match_object:
      return caged ? std::string{letter, '!'} : std::string{letter};
    case TileType::row_breaker:
      return {letter, '-'};
    case TileType::column_breaker:
      return {letter, '|'};
    case TileType::bomb_breaker:
      return {letter, '*'};
    case TileType::x_breaker:
      return {letter, 'x'};
    case TileType::rainbow:
      return "@";
    case TileType::magnet:
      return "&";
    case TileType::coconut_1:
      return "C";
    default:
      return std::string(TileTypeName(piece->tileData.tileType));
  }
}

}  // namespace

std::vector<std::string> RowTokens(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

TurnBoard::TurnBoard(int width, int height) : board(width, height), width_(width), height_(height) {
  MapController& turn = board.map;
  turn.gameInputProcessor = &resolver;
  turn.mapConditionChecker = &runChecker;
  turn.mapConditionCheckerMatch2x2 = &squareChecker;
  turn.countStar = &board.score;
  turn.gamePlayController = &board.loop;
}

TurnBoard::TurnBoard(const std::vector<std::string>& rowsTopFirst)
    : TurnBoard(ColumnsOf(rowsTopFirst), static_cast<int>(rowsTopFirst.size())) {
  Load(rowsTopFirst);
}

void TurnBoard::Load(const std::vector<std::string>& rowsTopFirst) {
  if (static_cast<int>(rowsTopFirst.size()) != height_) throw std::invalid_argument("board height changed");
  for (const auto& cell : board.map.gridList) {
    Tile* piece = cell->GetTile();
    cell->SetTile(nullptr, false);
    if (piece != nullptr) board.pool.AddTileToPool(piece);
    cell->SetGridData(GridData{});
  }
  for (int index = 0; index < height_; ++index) {
    const int row = height_ - 1 - index;
    const std::vector<std::string> tokens = RowTokens(rowsTopFirst[static_cast<std::size_t>(index)]);
    if (static_cast<int>(tokens.size()) != width_) throw std::invalid_argument("ragged row: " + rowsTopFirst[index]);
    for (int column = 0; column < width_; ++column) PlaceToken(column, row, tokens[static_cast<std::size_t>(column)]);
  }
  MapController& turn = board.map;
  board.session.scheduler.CancelAll(&resolver);
  board.session.scheduler.CancelAll(&board.loop);
  board.loop.gameInterceptorCount = 0;
  // Without a frame the runner never drops the animations just cancelled.
  board.session.tweens.Update();
  turn.isSwapping = turn.isProcessing = turn.canRunFinishTurn = false;
  turn.processingGrids.clear();
  turn.emptyGrids.clear();
  turn.helpTile1 = turn.helpTile2 = nullptr;
  board.loop.executeFlag = false;
  board.session.contance.SCORE = 0;
}

Tile& TurnBoard::Put(int column, int row, TileType type, TileColor color) {
  // Idle pieces are reused: a board reloaded many times keeps its pool small.
  Tile& tile = board.pool.GetTile();
  tile.SetTileData(TileData(type, TileData::TileModifierType::none, color, 0));
  At(column, row).SetTile(&tile, true);
  return tile;
}

void TurnBoard::PlaceToken(int column, int row, const std::string& token) {
  if (token == ".") return;
  if (token == "#") {
    board.MakeHole(column, row);
    return;
  }
  if (token == "_") {
    Put(column, row, TileType::match_object, (column + row) % 2 == 0 ? TileColor::orange : TileColor::purple);
  } else if (token == "@") {
    Put(column, row, TileType::rainbow, TileColor::blue);
  } else if (token == "&") {
    Put(column, row, TileType::magnet, TileColor::blue);
  } else if (token == "C") {
    Put(column, row, TileType::coconut_1, TileColor::blue);
  } else {
    const TileColor color = ColorOf(token[0]);
    const char mark = token.size() > 1 ? token[1] : ' ';
    switch (mark) {
      case ' ':
        Put(column, row, TileType::match_object, color);
        break;
      case '!':
        Put(column, row, TileType::match_object, color).SetTileModifierType("ice_cage");
        break;
      case '-':
        Put(column, row, TileType::row_breaker, color);
        break;
      case '|':
        Put(column, row, TileType::column_breaker, color);
        break;
      case '*':
        Put(column, row, TileType::bomb_breaker, color);
        break;
      case 'x':
        Put(column, row, TileType::x_breaker, color);
        break;
      default:
        throw std::invalid_argument("unknown token: " + token);
    }
  }
}

std::string TurnBoard::Describe() {
  std::string text;
  for (int row = height_ - 1; row >= 0; --row) {
    for (int column = 0; column < width_; ++column) {
      if (column > 0) text += ' ';
      text += TokenOf(At(column, row));
    }
    text += '\n';
  }
  return text;
}

void TurnBoard::ExchangePieces(Grid& a, Grid& b) {
  Tile* first = a.GetTile();
  Tile* second = b.GetTile();
  a.SetTile(second, true);
  b.SetTile(first, true);
}

int TurnBoard::ClearingCount() {
  int count = 0;
  for (const auto& cell : board.map.gridList) {
    if (cell->GetTile() != nullptr && cell->GetTile()->isOnClearingProcess) ++count;
  }
  return count;
}

}  // namespace orchard
