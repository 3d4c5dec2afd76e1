#pragma once
// The window's colours: warm orchard tones, shared by the board art and the
// heads-up display so the two belong together.
#include "board/tile_data.h"
#include "platform/sdl/painter.h"

namespace orchard::sdl::palette {

inline constexpr Rgba kSkyTop{255, 226, 178, 255};
inline constexpr Rgba kSkyBottom{246, 160, 112, 255};
inline constexpr Rgba kCellLight{255, 246, 224, 255};
inline constexpr Rgba kCellDark{250, 232, 196, 255};
inline constexpr Rgba kTray{118, 64, 40, 255};
inline constexpr Rgba kFrame{255, 250, 238, 255};
inline constexpr Rgba kShadow{70, 30, 10, 255};
inline constexpr Rgba kInk{92, 48, 28, 255};
inline constexpr Rgba kPanel{255, 248, 234, 255};
inline constexpr Rgba kPanelEdge{224, 150, 96, 255};
inline constexpr Rgba kGold{255, 196, 46, 255};
inline constexpr Rgba kGoldDeep{234, 128, 24, 255};
inline constexpr Rgba kStarOff{226, 204, 180, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kReplay{244, 130, 64, 255};
inline constexpr Rgba kNext{108, 184, 72, 255};

// The colour each fruit colour stands for, for marks and glows.
inline Rgba FruitTone(TileData::TileColor color) {
  switch (color) {
    case TileData::TileColor::blue: return {82, 120, 226, 255};
    case TileData::TileColor::green: return {120, 196, 60, 255};
    case TileData::TileColor::orange: return {255, 150, 30, 255};
    case TileData::TileColor::purple: return {150, 84, 200, 255};
    case TileData::TileColor::red: return {232, 52, 60, 255};
    case TileData::TileColor::yellow: return {250, 212, 40, 255};
    case TileData::TileColor::honey: return {236, 164, 36, 255};
  }
  return kWhite;
}

}  // namespace orchard::sdl::palette
