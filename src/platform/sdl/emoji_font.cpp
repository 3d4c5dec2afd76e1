/*
 * Opens the emoji font once and renders each glyph on first request, keeping it as a surface. A
 * surface suits any canvas, while a texture would be tied to one renderer.
 */
#include "platform/sdl/emoji_font.h"

#include <stdexcept>
#include <string>

#include "platform/sdl/fonts.h"

namespace orchard::sdl {
namespace {

// The size of the font's only bitmap strike.
constexpr int kStrikeSize = 109;

}  // namespace

EmojiFont::EmojiFont() : font_(TTF_OpenFont(std::string(kEmojiFontPath).c_str(), kStrikeSize)) {
  if (!font_) {
    throw std::runtime_error(std::string(kEmojiFontPath) + ": cannot open the emoji font (fonts-noto-color-emoji): " +
                             TTF_GetError());
  }
}

SDL_Surface* EmojiFont::Glyph(char32_t codePoint) {
  auto found = glyphs_.find(codePoint);
  if (found == glyphs_.end()) {
    SurfacePtr glyph;
    if (TTF_GlyphIsProvided32(font_.get(), codePoint) != 0) {
      glyph.reset(TTF_RenderGlyph32_Blended(font_.get(), codePoint, SDL_Color{255, 255, 255, 255}));
    }
    // A missing glyph is stored as null, so the font is asked only once.
    found = glyphs_.emplace(codePoint, std::move(glyph)).first;
  }
  // The map keeps ownership; entries are not erased, so the pointer lasts as long as this object.
  return found->second.get();
}

}  // namespace orchard::sdl
