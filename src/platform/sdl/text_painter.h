#pragma once
// Text in DejaVu Sans, drawn on the window. Each distinct text, size, weight
// and colour is rendered once and kept while it goes on being drawn.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_handles.h"

namespace orchard::sdl {

enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 20.0f;  // pixels
  bool bold = false;
  Rgba color{255, 255, 255, 255};
  // Width of a dark outline round the letters, in pixels; 0 for none.
  float outline = 0.0f;
  Rgba outlineColor{92, 48, 28, 255};
};

class TextPainter {
 public:
  // Throws std::runtime_error naming a font file that cannot be opened.
  explicit TextPainter(SDL_Renderer* renderer);

  // Draws `text` with its vertical middle at y.
  void Draw(std::string_view text, float x, float y, const TextStyle& style, Align align = Align::Centre);
  // Width in pixels.
  float Measure(std::string_view text, const TextStyle& style);
  // Forgets the texts not drawn since the last call.
  void EndFrame();

 private:
  using Key = std::tuple<std::string, int, bool, Uint32, int, Uint32>;
  struct Rendered {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    bool used = true;
  };
  TTF_Font* Font(int size, bool bold);
  Rendered* Render(std::string_view text, const TextStyle& style);

  SDL_Renderer* renderer_;
  std::map<std::pair<int, bool>, FontPtr> fonts_;
  std::map<Key, Rendered> texts_;
};

}  // namespace orchard::sdl
