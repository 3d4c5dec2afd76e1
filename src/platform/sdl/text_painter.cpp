/*
 * Draws single strings with SDL_ttf and keeps the rendered textures for reuse. Draw and Measure
 * both go through Render, which finds the text in texts_ or renders it, and either way leaves it
 * marked as used. EndFrame then drops what neither of them asked for since the previous EndFrame,
 * so it belongs after a frame's drawing. Opened fonts stay in fonts_ for the painter's life.
 */
#include "platform/sdl/text_painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/sdl/fonts.h"

namespace orchard::sdl {
namespace {

// Red lands in the top byte and alpha in the lowest: {92, 48, 28, 255} gives 0x5C301CFF.
Uint32 Packed(Rgba color) {
  return static_cast<Uint32>(color.r) << 24 | static_cast<Uint32>(color.g) << 16 | static_cast<Uint32>(color.b) << 8 |
         color.a;
}

SDL_Color ToSdl(Rgba color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  // Opening both faces now reports a missing font at start, not mid-game.
  Font(16, false);
  Font(16, true);
}

TTF_Font* TextPainter::Font(int size, bool bold) {
  size = std::clamp(size, 4, 400);
  // If opening fails, the empty entry stays in the map and the next call tries again.
  auto& font = fonts_[{size, bold}];
  if (!font) {
    const std::string path(bold ? kBoldFontPath : kTextFontPath);
    font.reset(TTF_OpenFont(path.c_str(), size));
    if (!font) throw std::runtime_error(path + ": cannot open the text font (fonts-dejavu-core): " + TTF_GetError());
  }
  return font.get();
}

TextPainter::Rendered* TextPainter::Render(std::string_view text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  const int size = static_cast<int>(std::lround(style.size));
  const int outline = static_cast<int>(std::lround(style.outline));
  // Sizes are rounded before they enter the key, so 19.6 and 20.4 share the entry for 20.
  const Key key{std::string(text), size, style.bold, Packed(style.color), outline, Packed(style.outlineColor)};
  if (auto found = texts_.find(key); found != texts_.end()) {
    found->second.used = true;
    return &found->second;
  }
  TTF_Font* font = Font(size, style.bold);
  const std::string line(text);
  SurfacePtr face(TTF_RenderUTF8_Blended(font, line.c_str(), ToSdl(style.color)));
  if (!face) return nullptr;
  SurfacePtr picture;
  if (outline > 0) {
    // The outline is a setting of the shared font, so it goes back to 0 before any return, or
    // later plain text would be outlined too.
    TTF_SetFontOutline(font, outline);
    picture.reset(TTF_RenderUTF8_Blended(font, line.c_str(), ToSdl(style.outlineColor)));
    TTF_SetFontOutline(font, 0);
    if (!picture) return nullptr;
    // The outlined picture has a margin of `outline` pixels on each side, so the face is shifted
    // by that much to sit inside it.
    SDL_Rect inside{outline, outline, face->w, face->h};
    SDL_SetSurfaceBlendMode(face.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(face.get(), nullptr, picture.get(), &inside);
  } else {
    picture = std::move(face);
  }
  Rendered rendered;
  rendered.texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.get()));
  if (!rendered.texture) return nullptr;
  SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
  rendered.width = picture->w;
  rendered.height = picture->h;
  // Map nodes do not move, so the pointer holds until EndFrame erases the entry.
  return &texts_.emplace(key, std::move(rendered)).first->second;
}

float TextPainter::Measure(std::string_view text, const TextStyle& style) {
  const Rendered* rendered = Render(text, style);
  return rendered == nullptr ? 0.0f : static_cast<float>(rendered->width);
}

void TextPainter::Draw(std::string_view text, float x, float y, const TextStyle& style, Align align) {
  const Rendered* rendered = Render(text, style);
  if (rendered == nullptr) return;
  const auto width = static_cast<float>(rendered->width);
  const auto height = static_cast<float>(rendered->height);
  float left = x;
  if (align == Align::Centre) left = x - width / 2;
  if (align == Align::Right) left = x - width;
  const SDL_Rect target{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(y - height / 2)),
                        rendered->width, rendered->height};
  SDL_RenderCopy(renderer_, rendered->texture.get(), nullptr, &target);
}

void TextPainter::EndFrame() {
  std::erase_if(texts_, [](const auto& entry) { return !entry.second.used; });
  for (auto& entry : texts_) entry.second.used = false;
}

}  // namespace orchard::sdl
