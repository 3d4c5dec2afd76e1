#pragma once
// The kind table: for every piece type, its capability flags and which
// handler the piece's operations go to. Everything that differs by kind and
// is not the handler's own business is decided here, in one row per type.
#include <array>
#include <cstddef>

#include "board/tile_data.h"
#include "board/tile_handler.h"

namespace orchard {

struct TileFlags {
  bool isColored = false;
  bool isDroppable = false;
  bool isSwappable = false;
  bool isHit = false;
  bool isDestroyable = false;
  bool isSensitive = false;
  bool isSpecialActivable = false;
  bool operator==(const TileFlags&) const = default;
};

// How `Tile::Clear` animates a kind.
enum class ClearRule {
  Handler,      // the handler's OnClear, which returns its length
  Shrink,       // shrinks to nothing in `clearTime`
  BecomeDrink,  // is not removed: it stays, as a drink
};

struct TileKind {
  TileFlags flags;
  const TileHandler* handler;    // the kind's own handler; none for the kinds without content
  const TileHandler* transform;  // timed change of kind into this kind; none: instant
  const TileHandler* display;    // redraws the piece; none: nothing is drawn
  ClearRule clear;
  float clearTime;  // the length of a Shrink
};

struct TileKinds {
  // The common clear of the kinds without a clear of their own.
  static constexpr float QUICK_CLEAR_TIME = 0.15f;
};

// In type order.
extern const std::array<TileKind, TileData::TILE_TYPE_COUNT> kTileKinds;

// An unknown type value gives the row of `empty`.
// Inline: every hit, clear and change of kind looks its kind up.
inline const TileKind& KindOf(TileData::TileType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kTileKinds.size() ? kTileKinds[index] : kTileKinds[0];
}

}  // namespace orchard
