#pragma once
// The match search's view of the board: each cell's neighbours by index, and
// what the cell's piece matches by, read from the piece once per board state.
// One search asks a cell up to a dozen times (for itself and from each
// neighbour); a cascade asks every cell of the board, and nothing changes the
// board between two searches that find nothing.
//
// It also remembers the cells where a cascade found no match. Whether a cell
// holds a match depends only on what the cells within two steps along the
// axes and one step diagonally match by: until one of them changes, the cell
// still holds none and the cascade need not search it again.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/grid.h"
#include "board/tile_data.h"
#include "level/direction.h"

namespace orchard {

class Tile;

// A key: whether the piece may join a match now, whether its colour counts,
// its colour and its type; and whether it is changing kind, which keeps it
// from starting a match of its own but not from joining one.
namespace match_key {
constexpr std::uint32_t kJoinable = 1u << 31;
constexpr std::uint32_t kColored = 1u << 30;
constexpr std::uint32_t kTransforming = 1u << 29;
constexpr int kColorShift = 8;
constexpr std::uint32_t kTypeBits = 0xFFu;
constexpr std::uint32_t kColorBits = 0xFFu << kColorShift;
static_assert(TileData::TILE_TYPE_COUNT <= 256 && TileData::TILE_COLOR_COUNT <= 256);
}  // namespace match_key

class MatchBoard {
 public:
  // A cell by its index in board order.
  using Cell = int;
  // The board's cells in board order. The cells and their neighbours are
  // fixed once the board is built; the pieces on them are not.
  explicit MatchBoard(const std::vector<std::unique_ptr<Grid>>& cells) : cells_(cells) { Rebuild(); }

  // What a search's first piece matches with: a cell joins when (key & mask) == want.
  struct Match {
    std::uint32_t mask = 0;
    std::uint32_t want = 0;
  };
  static Match MatchOf(const Tile& origin) { return MatchOfKind(KindBits(origin)); }
  // A coloured piece matches coloured pieces of its colour, any other piece
  // its type, as Tile::CheckSameHit decides: a key's kind bits say which.
  static constexpr Match MatchOfKind(std::uint32_t kind) {
    using namespace match_key;
    if ((kind & kColored) != 0) {
      return {kJoinable | kColored | kColorBits, kJoinable | (kind & (kColored | kColorBits))};
    }
    return {kJoinable | kTypeBits, kJoinable | (kind & kTypeBits)};
  }
  // What a piece offers to matches: none (0) for no piece, or one that may
  // not join a match now. A cell joins when (key & mask) == want.
  // Inline: the bots read it for every cell of every board they look at.
  static std::uint32_t KeyOfPiece(const Tile* piece) {
    if (piece == nullptr || !piece->isHit || piece->isMoving || piece->isOnClearingProcess) return 0;
    return match_key::kJoinable | (piece->isTransforming ? match_key::kTransforming : 0u) | KindBits(*piece);
  }

  // The board may have changed since the last reads: every cell is read again.
  void Forget();
  // Every cell read now; a cell near one that changed since the last time is
  // no longer known to hold no match, unless the change only took a piece out
  // of matches: with fewer pieces that join, no search finds more.
  void ReadAll();
  // After a match at the cell of that index, the cells read again that a walk
  // of the board in board order, going on past the cell, asks as read: the
  // others keep what was last read, so the next ReadAll still sees how they
  // changed. Until then searches read the pieces themselves.
  void ReadAgainAfter(int index);
  bool KnownWithoutMatch(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return (withoutMatch_[at / kWordBits] >> (at % kWordBits) & 1u) != 0;
  }
  // A search found no match at the cell on the board as last read by ReadAll.
  void FoundNoMatch(int index) {
    const auto at = static_cast<std::size_t>(index);
    withoutMatch_[at / kWordBits] |= std::uint64_t{1} << (at % kWordBits);
  }
  // The first cell of the board at or after `from` (at most the board's
  // size) not known to hold no match; the board's size when there is none.
  // Most cells are known: they are passed over a word at a time. Inline: a
  // cascade asks after every cell it checks.
  int NextNotKnownWithoutMatch(int from) const {
    const auto at = static_cast<std::size_t>(from);
    std::size_t word = at / kWordBits;
    std::uint64_t open = ~withoutMatch_[word] & (~std::uint64_t{0} << (at % kWordBits));
    // Nowhere's flag is never set, so the scan stops there at the latest.
    while (open == 0) open = ~withoutMatch_[++word];
    return static_cast<int>(word * kWordBits + static_cast<std::size_t>(std::countr_zero(open)));
  }

  // The index of a cell of the board; outside the board, the index of nowhere.
  int IndexOf(const Grid* cell) const {
    const int index = cell != nullptr ? cell->gridPosition.row * width_ + cell->gridPosition.column : -1;
    if (index >= 0 && static_cast<std::size_t>(index) < size_ && CellAt(index) == cell) return index;
    return SearchIndexOf(cell);
  }
  int Neighbour(int index, Direction dir) const {
    return neighbours_[static_cast<std::size_t>(index) * kDirections + static_cast<std::size_t>(dir)];
  }
  Grid* CellAt(int index) const { return cells_[static_cast<std::size_t>(index)].get(); }
  // The cell's piece may join a match now, and matches what `match` asks for.
  bool Joins(Match match, int index) { return (KeyAt(index) & match.mask) == match.want; }
  // On the board as ReadAll last read it, when nothing has changed since:
  // the same, and what the cell's piece matches with when it may start a
  // match now (it may join one and is not changing kind).
  bool JoinsAsRead(Match match, int index) const { return (KeyAsRead(index) & match.mask) == match.want; }
  std::optional<Match> StarterAsRead(int index) const {
    using namespace match_key;
    const std::uint32_t key = KeyAsRead(index);
    if ((key & (kJoinable | kTransforming)) != kJoinable) return std::nullopt;
    return MatchOfKind(key);
  }

 private:
  // What the piece matches by: whether its colour counts, its colour and its type.
  static std::uint32_t KindBits(const Tile& piece) {
    using namespace match_key;
    const auto type = static_cast<std::uint32_t>(piece.tileData.tileType) & kTypeBits;
    const auto color = (static_cast<std::uint32_t>(piece.tileData.tileColor) << kColorShift) & kColorBits;
    return (piece.isColored ? kColored : 0u) | color | type;
  }
  static constexpr std::size_t kDirections = 10;
  static constexpr std::size_t kWordBits = 64;
  struct Read {
    std::uint32_t key = 0;
    std::uint32_t epoch = 0;
  };

  std::uint32_t KeyAt(int index) {
    if (allRead_) return KeyAsRead(index);
    Read& read = reads_[static_cast<std::size_t>(index)];
    if (read.epoch != epoch_) {
      read.key = KeyOf(index);
      read.epoch = epoch_;
    }
    return read.key;
  }
  std::uint32_t KeyOf(int index) const;
  // The cell's key changed: no cell whose search reads it is known to hold no match.
  // Out of line, so the read of the cells that did not change keeps its registers.
  [[gnu::noinline]] void ForgetAround(std::size_t index);
  std::uint32_t KeyAsRead(int index) const { return seen_[static_cast<std::size_t>(index)]; }
  // Boards built out of board order, and cells off the board.
  int SearchIndexOf(const Grid* cell) const;
  bool SameBoard() const;
  void Rebuild();
  // The cells from `from` on read now, as ReadAll reads them.
  void ReadFrom(std::size_t from);

  const std::vector<std::unique_ptr<Grid>>& cells_;
  // The board the tables were built for.
  std::size_t size_ = 0;
  int width_ = 0;
  const Grid* first_ = nullptr;
  // Per cell and direction the neighbour's index; "nowhere" (index size_)
  // is its own neighbour everywhere and never joins.
  std::vector<int> neighbours_;
  // Per cell, the cells whose search reads it (itself, the eight around it,
  // the four two steps away along the axes, and maybe nowhere), as a bit set
  // of words_ words: room for every cell and nowhere.
  std::size_t words_ = 0;
  std::vector<std::uint64_t> reach_;
  // Per cell, the first cell in board order whose key a check of it or of
  // any later cell reads as read.
  std::vector<std::size_t> firstReadFrom_;
  // Since the last ReadAll nothing may have changed: keys are read from seen_.
  bool allRead_ = false;
  // Keys read one by one after a Forget, valid for the epoch they were read in.
  std::vector<Read> reads_;
  std::uint32_t epoch_ = 0;
  // Per cell, its key as ReadAll last saw it (nowhere's stays 0), and whether
  // it is known to hold no match, one bit a cell; nowhere's bit is never set.
  std::vector<std::uint32_t> seen_;
  std::vector<std::uint64_t> withoutMatch_;
};

}  // namespace orchard
