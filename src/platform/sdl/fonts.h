#pragma once
// The fonts the window draws with, from Debian's fonts-noto-color-emoji and
// fonts-dejavu-core.
#include <string_view>

namespace orchard::sdl {

inline constexpr std::string_view kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
inline constexpr std::string_view kTextFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr std::string_view kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace orchard::sdl
