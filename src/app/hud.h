#pragma once
// The level screen around the board: the sky behind everything, the soft
// shadow under the board, the top bar (moves left, level title, score, the
// star bar with its three stars, the room for the goals) and the bottom bar
// with the Replay and Next buttons, and the end-of-level banner.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/baked_pictures.h"
#include "platform/sdl/screen_layout.h"
#include "platform/sdl/text_painter.h"

namespace orchard::app {

struct HudState {
  std::string title;
  int level = 1;
  int moves = 0;
  int score = 0;
  float starFill = 0.0f;
  std::array<bool, 3> stars{};
  std::string mode;
  // Shown over the board when not empty.
  std::string banner;
};

enum class HudButton { Replay, Next };

class Hud {
 public:
  Hud(SDL_Renderer* renderer, sdl::TextPainter& text, sdl::BakedPictures& pictures)
      : renderer_(renderer), text_(text), pictures_(pictures) {}

  void DrawBackground(const sdl::ScreenLayout& layout);
  // `holes` marks the board positions without a cell, row 0 at the bottom.
  void DrawBoardShadow(const sdl::ScreenLayout& layout, int columns, int rows, const std::vector<bool>& holes);
  void DrawBars(const sdl::ScreenLayout& layout, const HudState& state, std::optional<HudButton> pressed);
  void DrawBanner(const sdl::ScreenLayout& layout, const HudState& state);

  static std::optional<HudButton> ButtonAt(const sdl::ScreenLayout& layout, float x, float y);

 private:
  void DrawTopBar(const sdl::ScreenLayout& layout, const HudState& state);
  void DrawStarBar(const sdl::ScreenLayout& layout, const HudState& state);
  void DrawButton(const sdl::ScreenLayout& layout, HudButton button, bool pressed);

  SDL_Renderer* renderer_;
  sdl::TextPainter& text_;
  sdl::BakedPictures& pictures_;
};

}  // namespace orchard::app
