#pragma once
// Pictures from the colour emoji font. The font has one bitmap size: every
// glyph comes out 136 x 128 whatever size is asked for, and is scaled when drawn.
#include <map>

#include "platform/sdl/sdl_handles.h"

namespace orchard::sdl {

class EmojiFont {
 public:
  // Throws std::runtime_error naming the font file when it cannot be opened.
  EmojiFont();

  // The glyph of one code point, straight alpha; none when the font lacks it.
  SDL_Surface* Glyph(char32_t codePoint);

 private:
  FontPtr font_;
  std::map<char32_t, SurfacePtr> glyphs_;
};

}  // namespace orchard::sdl
