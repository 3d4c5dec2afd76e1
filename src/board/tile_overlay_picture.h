#pragma once
// A piece's overlay picture: the cage over a caged piece and the cow's
// animated figure. Other pieces draw nothing there.
#include <string_view>

namespace orchard {

class Tile;

inline constexpr std::string_view ICE_CAGE_PICTURE = "ice_cage";
inline constexpr std::string_view COW_FIGURE_PICTURE = "cow_figure";

void SetTileEnhanceRender(Tile& tile);

}  // namespace orchard
