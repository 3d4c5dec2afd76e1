#pragma once
// The pictures of the sugar kinds, by their overlay:
// - a sugar block shows its hits left, "sugar_<hits>";
// - a fruit pie shows its plate, "sugar_C5" or "sugar_C6" by its slices, with
//   the slices it has filled over it, "sugar_C<slices>_<place>_<colour>";
// - a big fruit's origin shows the whole fruit, "waterMelon_<hits>", moved
//   half a cell up and right and scaled to cover its 2x2 square; the other
//   three pieces show nothing of their own.
#include <string>
#include <string_view>
#include <vector>

#include "board/tile_data.h"

namespace orchard {

class Session;
class Tile;

inline constexpr std::string_view SUGAR_BLOCK_PICTURE = "sugar";
inline constexpr std::string_view PIE_PICTURE = "sugar_C";
inline constexpr std::string_view BIG_FRUIT_PICTURE = "waterMelon";
inline constexpr int PIE_FEW_SLICES = 5;
inline constexpr int PIE_MANY_SLICES = 6;
// The big fruit's picture at this scale covers two cells each way.
inline constexpr float BIG_FRUIT_SCALE = 0.79f;

std::string PiePlateName(int slices);
std::string PieSliceName(int slices, int place, TileData::TileColor color);

// The colours a pie of `slices` slices asks for: the level's first colours,
// or the first fruit colours when the level names too few.
std::vector<TileData::TileColor> PieColors(const Session& session, int slices);

// A pie gets its slice display the first time it is drawn, sized by its data
// then (5 or 6); once its data is spent the slices go. Drawing takes a sugar
// piece out of matches for good.
void SetSugarRender(Tile& tile);

}  // namespace orchard
