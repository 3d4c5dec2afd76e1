/*
 * Draws the level screen around the board from a layout and a plain state, and finds the button
 * under a point. Shapes mostly go through `pictures_`, which takes a key, a pixel size and a
 * painting function; a key has to tell apart looks that share a size. Changing text goes straight
 * to `text_`. DrawBackground clears the target, so it comes first in a frame, and the banner goes
 * on after the board it covers. Drawing and hit testing share ButtonRect.
 */
#include "app/hud.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/palette.h"

namespace orchard::app {
namespace {

namespace palette = sdl::palette;
using sdl::Canvas;
using sdl::PixelRect;
using sdl::Rgba;
using sdl::ScreenLayout;

// Where the star centres sit along the track, as shares of its width. On a track 208 wide they
// fall at 72.8, 145.6 and 208, so half of the third star hangs past the end. Whether a star is lit
// comes from HudState, not from these shares.
constexpr float kStarShares[3] = {0.35f, 0.70f, 1.0f};
// The board's shadow is painted this many times smaller, then stretched: a blur.
constexpr int kShadowShrink = 8;

// Rounds to whole pixels but never below 1, so a tiny layout still asks for a picture with some
// area: 0.3 becomes 1 and 12.5 becomes 13.
int Px(float value) { return std::max(1, static_cast<int>(std::lround(value))); }

// "12 345": thin groups read better than a long run of digits.
std::string Grouped(int value) {
  // The sign is left off until the end, otherwise -123 would be grouped as "- 123". Spaces go in
  // from the right, so an insertion doesn't shift the places still to come: 1234567 gets one at 4,
  // then at 1, giving "1 234 567".
  std::string digits = std::to_string(std::abs(value));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), " ");
  return value < 0 ? "-" + digits : digits;
}

// The caller makes the picture larger than the panel by `margin` on each side, and the panel is
// inset by the same amount, which leaves room for the soft shadow. Both margins must match or the
// panel changes size on screen.
void PaintPanel(const Canvas& canvas, float margin, float radius) {
  const auto& paint = canvas.painter();
  const float width = static_cast<float>(canvas.width()) - 2 * margin;
  const float height = static_cast<float>(canvas.height()) - 2 * margin;
  paint.SoftRoundedRect(margin, margin + margin / 3, width, height, radius, margin * 0.8f,
                        palette::kShadow.WithAlpha(0.35f));
  paint.FillRoundedRect(margin, margin, width, height, radius, palette::kPanelEdge);
  // The border is a quarter of the margin but at least 2 pixels: a margin of 10 gives 2.5. Taking
  // it off the radius too keeps the inner and outer corners concentric.
  const float edge = std::max(2.0f, margin / 4);
  paint.FillRoundedRect(margin + edge, margin + edge, width - 2 * edge, height - 2 * edge, radius - edge,
                        palette::kPanel);
}

void PaintStar(const Canvas& canvas, bool lit) {
  const auto& paint = canvas.painter();
  const float middle = static_cast<float>(canvas.width()) / 2;
  const float radius = middle * 0.92f;
  // The larger star shows as an outline round the second, which has 0.78 of its size and the same
  // proportions (0.39 / 0.78 = 0.5). With the centre at 1.04 and the radius at 0.92 of the half
  // width, the shape spans 0.12 to 1.96 and stays inside the picture.
  paint.FillStar(middle, middle * 1.04f, radius, radius * 0.5f, lit ? palette::kGoldDeep : Rgba{206, 178, 148, 255});
  paint.FillStar(middle, middle * 1.04f, radius * 0.78f, radius * 0.39f, lit ? palette::kGold : palette::kStarOff);
  if (lit) {
    paint.FillCircle(middle - radius * 0.18f, middle - radius * 0.1f, radius * 0.1f, palette::kWhite.WithAlpha(0.8f));
  }
}

// DrawButton paints this rectangle and ButtonAt tests against it, so a change here moves both
// together. In layout units the buttons span 42 to 252 and 288 to 498, which keeps them apart. The
// height follows interfaceScale, the width doesn't.
PixelRect ButtonRect(const ScreenLayout& layout, HudButton button) {
  const float width = layout.Size(210.0f);
  const float height = layout.Size(62.0f * layout.interfaceScale);
  const float centre = layout.X(button == HudButton::Replay ? 147.0f : 393.0f);
  return {centre - width / 2, layout.bottomBar.centreY() - height / 2, width, height};
}

}  // namespace

void Hud::DrawBackground(const ScreenLayout& layout) {
  // The clear fills the whole render target, including parts outside layout.canvas that the sky
  // picture leaves uncovered.
  SDL_SetRenderDrawColor(renderer_, 59, 36, 24, 255);
  SDL_RenderClear(renderer_);
  const PixelRect& canvas = layout.canvas;
  const float unit = layout.unit;
  pictures_.Draw(
      "sky", canvas.x, canvas.y, Px(canvas.width), Px(canvas.height),
      [unit](const Canvas& picture) {
        const auto& paint = picture.painter();
        const auto width = static_cast<float>(picture.width());
        const auto height = static_cast<float>(picture.height());
        paint.VerticalGradient(0, 0, width, height, palette::kSkyTop, palette::kSkyBottom);
        // Soft light spots, then two hills behind the bottom bar.
        for (const auto& [x, y, r] : {std::array<float, 3>{0.15f, 0.1f, 90}, {0.85f, 0.22f, 120},
                                      {0.3f, 0.45f, 60}, {0.9f, 0.6f, 80}, {0.1f, 0.75f, 100}}) {
          // Places are fractions of the picture while radii follow `unit`, so the spots spread
          // with the canvas but stay round.
          paint.Glow(x * width, y * height, r * unit * 0.5f, r * unit * 0.5f, palette::kWhite.WithAlpha(0.35f));
        }
        // The hills are large circles centred below the picture: 420 - 260 leaves 160 units
        // showing for the first and 440 - 300 leaves 140 for the second.
        paint.FillCircle(0.2f * width, height + 260 * unit, 420 * unit, Rgba{150, 190, 90, 255});
        paint.FillCircle(0.85f * width, height + 300 * unit, 440 * unit, Rgba{126, 172, 74, 255});
      },
      1);
}

void Hud::DrawBoardShadow(const ScreenLayout& layout, int columns, int rows, const std::vector<bool>& holes) {
  // Sizes up to the stretch are in shrunken pixels. A cell of 64 becomes 8, so an 8 by 8 board
  // with 3 of padding on each side needs a picture of 70 by 70.
  const float cell = static_cast<float>(layout.cellPixels) / kShadowShrink;
  const float pad = 3.0f;
  const int width = Px(cell * static_cast<float>(columns) + 2 * pad);
  const int height = Px(cell * static_cast<float>(rows) + 2 * pad);
  std::string key = "shadow:" + std::to_string(columns) + "x" + std::to_string(rows) + ":";
  // Boards of equal size can have different outlines, so the hole pattern is part of the key. A 2
  // by 2 board whose third position is a hole gives "shadow:2x2:1101".
  for (const bool hole : holes) key += hole ? '0' : '1';
  SDL_Texture* shadow = pictures_.Get(
      key, width, height,
      [&](const Canvas& picture) {
        for (int row = 0; row < rows; ++row) {
          for (int column = 0; column < columns; ++column) {
            const auto index = static_cast<std::size_t>(row * columns + column);
            // A position past the end of `holes` counts as a cell, so an empty vector gives a full
            // rectangle.
            if (index < holes.size() && holes[index]) continue;
            // Row 0 is the board's bottom row while y grows downwards, hence the flip: with 8
            // rows, row 0 starts 7 cells below the padding.
            const float top = pad + cell * static_cast<float>(rows - 1 - row);
            // Half a pixel of overlap on each side closes the seams between cells, which the
            // stretch would otherwise widen.
            picture.painter().FillRoundedRect(pad + cell * static_cast<float>(column) - 0.5f, top - 0.5f, cell + 1,
                                              cell + 1, 0.0f, palette::kShadow);
          }
        }
      },
      1);
  if (shadow == nullptr) return;
  const float stretch = static_cast<float>(kShadowShrink);
  // The padding is stretched too, so the origin moves back by 3 * 8 = 24 pixels to keep the
  // painted cells under the board. The extra 6 units then push the shadow down.
  const SDL_FRect target{layout.board.x - pad * stretch, layout.board.y - pad * stretch + layout.Size(6.0f),
                         static_cast<float>(width) * stretch, static_cast<float>(height) * stretch};
  // Alpha modulation belongs to the texture and must be set before the copy; 120 of 255 is about
  // 47 percent.
  SDL_SetTextureAlphaMod(shadow, 120);
  SDL_RenderCopyF(renderer_, shadow, nullptr, &target);
}

void Hud::DrawBars(const ScreenLayout& layout, const HudState& state, std::optional<HudButton> pressed) {
  DrawTopBar(layout, state);
  const float margin = layout.Size(10.0f);
  const PixelRect& bottom = layout.bottomBar;
  const float radius = layout.Size(26.0f * layout.interfaceScale);
  pictures_.Draw("bottom-panel", bottom.x - margin, bottom.y - margin, Px(bottom.width + 2 * margin),
                 Px(bottom.height + 2 * margin),
                 [margin, radius](const Canvas& picture) { PaintPanel(picture, margin, radius); });
  // An empty optional equals neither button, so with nothing pressed both are drawn up.
  DrawButton(layout, HudButton::Replay, pressed == HudButton::Replay);
  DrawButton(layout, HudButton::Next, pressed == HudButton::Next);
}

void Hud::DrawTopBar(const ScreenLayout& layout, const HudState& state) {
  const float s = layout.interfaceScale;
  const PixelRect& bar = layout.topBar;
  const float margin = layout.Size(10.0f);
  const float radius = layout.Size(28.0f * s);
  pictures_.Draw("top-panel", bar.x - margin, bar.y - margin, Px(bar.width + 2 * margin), Px(bar.height + 2 * margin),
                 [margin, radius](const Canvas& picture) { PaintPanel(picture, margin, radius); });
  // Turns a height in the bar's own scaled units into a screen y, counted from the bar's top.
  const auto local = [&](float y) { return bar.y + layout.Size(y * s); };

  // Moves left.
  const float badge = layout.Size(50.0f * s);
  const float badgeX = layout.X(84.0f);
  const float badgeY = bar.centreY();
  constexpr float kBadgeRoom = 1.3f;  // the badge's shadow reaches past it
  // The picture is 1.3 times the badge, and the painter divides by the same factor to get the
  // radius back: a badge of 50 makes a picture 130 wide, with a middle of 65 and r of 50.
  pictures_.Draw("moves-badge", badgeX - badge * kBadgeRoom, badgeY - badge * kBadgeRoom, Px(badge * 2 * kBadgeRoom),
                 Px(badge * 2 * kBadgeRoom), [](const Canvas& picture) {
                   const auto& paint = picture.painter();
                   const float middle = static_cast<float>(picture.width()) / 2;
                   const float r = middle / kBadgeRoom;
                   paint.Glow(middle, middle + r * 0.08f, r, r * 0.16f, palette::kShadow.WithAlpha(0.45f));
                   // Each disc covers the centre of the one before, leaving a white ring and a
                   // gold ring. The last is raised by 0.04, so the gold ring is 0.02 thick at the
                   // top and 0.10 at the bottom.
                   paint.FillCircle(middle, middle, r, palette::kWhite);
                   paint.FillCircle(middle, middle, r * 0.9f, palette::kGoldDeep);
                   paint.FillCircle(middle, middle - r * 0.04f, r * 0.84f, palette::kReplay);
                 });
  const sdl::TextStyle label{layout.Size(12.0f * s), true, palette::kWhite};
  text_.Draw("MOVES", badgeX, badgeY - badge * 0.42f, label);
  const sdl::TextStyle number{layout.Size(36.0f * s), true, palette::kWhite, layout.Size(2.0f * s), palette::kInk};
  text_.Draw(std::to_string(state.moves), badgeX, badgeY + badge * 0.14f, number);

  // Title, score and stars.
  const float middle = layout.X(272.0f);
  const sdl::TextStyle title{layout.Size(22.0f * s), true, palette::kInk};
  text_.Draw(state.title.empty() ? "Level " + std::to_string(state.level) : state.title, middle, local(30.0f), title);
  const sdl::TextStyle score{layout.Size(26.0f * s), true, palette::kGoldDeep, layout.Size(1.5f * s), palette::kWhite};
  text_.Draw(Grouped(state.score), middle, local(68.0f), score);
  DrawStarBar(layout, state);

  // The goals' room.
  const PixelRect goals{layout.X(404.0f), bar.y + layout.Size(14.0f * s), layout.Size(112.0f),
                        bar.height - layout.Size(28.0f * s)};
  const float goalRadius = layout.Size(18.0f * s);
  const auto paintGoals = [goalRadius](const Canvas& picture) {
    const auto& paint = picture.painter();
    const auto width = static_cast<float>(picture.width());
    const auto height = static_cast<float>(picture.height());
    // The lighter rectangle starts 3 pixels lower, so a darker strip stays along the top and the
    // slot looks sunken.
    paint.FillRoundedRect(0, 0, width, height, goalRadius, Rgba{233, 205, 168, 255});
    paint.FillRoundedRect(0, 3, width, height - 3, goalRadius, Rgba{248, 232, 206, 255});
  };
  pictures_.Draw("goals-slot", goals.x, goals.y, Px(goals.width), Px(goals.height), paintGoals);
  const sdl::TextStyle goalLabel{layout.Size(12.0f * s), true, palette::kPanelEdge};
  text_.Draw("GOALS", goals.centreX(), goals.y + layout.Size(16.0f * s), goalLabel);
  if (!state.mode.empty()) {
    const sdl::TextStyle mode{layout.Size(13.0f * s), false, palette::kInk.WithAlpha(0.7f)};
    text_.Draw(state.mode, goals.centreX(), goals.centreY() + layout.Size(8.0f * s), mode);
  }
}

void Hud::DrawStarBar(const ScreenLayout& layout, const HudState& state) {
  const float s = layout.interfaceScale;
  const float left = layout.X(168.0f);
  const float width = layout.Size(208.0f);
  const float height = layout.Size(18.0f * s);
  const float centreY = layout.topBar.y + layout.Size(110.0f * s);
  const float top = centreY - height / 2;
  const float radius = height / 2;
  pictures_.Draw("star-track", left, top, Px(width), Px(height), [radius](const Canvas& picture) {
    const auto& paint = picture.painter();
    const auto w = static_cast<float>(picture.width());
    const auto h = static_cast<float>(picture.height());
    paint.FillRoundedRect(0, 0, w, h, radius, Rgba{214, 180, 140, 255});
    paint.FillRoundedRect(0, h * 0.18f, w, h * 0.82f, radius, Rgba{240, 222, 196, 255});
  });
  // `shown` is also the width of the source rectangle, so a fill above 1 would reach past the
  // texture.
  const float fill = std::clamp(state.starFill, 0.0f, 1.0f);
  // An empty bar is skipped because Px would turn a fill of 0 into a strip one pixel wide.
  if (fill > 0.0f) {
    SDL_Texture* bar = pictures_.Get("star-fill", Px(width), Px(height), [radius](const Canvas& picture) {
      const auto& paint = picture.painter();
      const auto w = static_cast<float>(picture.width());
      const auto h = static_cast<float>(picture.height());
      paint.FillRoundedRect(0, 0, w, h, radius, palette::kGoldDeep);
      paint.FillRoundedRect(1, 1, w - 2, h * 0.6f, radius, palette::kGold);
    });
    // The fill is painted at full width under one key and cropped here, so a change in progress
    // needs no new picture. With a track of 208 pixels and a fill of 0.35, the first 73 are
    // copied. Source and target are the same size, so nothing is stretched.
    const int shown = Px(width * fill);
    const SDL_Rect source{0, 0, shown, Px(height)};
    const SDL_Rect target{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), shown, Px(height)};
    if (bar != nullptr) SDL_RenderCopy(renderer_, bar, &source, &target);
  }
  const float star = layout.Size(34.0f * s);
  for (int i = 0; i < 3; ++i) {
    const bool lit = state.stars[static_cast<std::size_t>(i)];
    const float x = left + width * kStarShares[i] - star / 2;
    // The three stars share two pictures, one for each state, since their place isn't part of the
    // painting.
    pictures_.Draw(lit ? "star-lit" : "star-off", x, centreY - star / 2, Px(star), Px(star),
                   [lit](const Canvas& picture) { PaintStar(picture, lit); });
  }
}

void Hud::DrawButton(const ScreenLayout& layout, HudButton button, bool pressed) {
  const PixelRect rect = ButtonRect(layout, button);
  const float margin = layout.Size(6.0f);
  const Rgba base = button == HudButton::Replay ? palette::kReplay : palette::kNext;
  // This moves the label alone; the picture stays in place and its face moves inside it by `drop`.
  const float sink = pressed ? layout.Size(3.0f) : 0.0f;
  const std::string key = std::string(button == HudButton::Replay ? "replay" : "next") + (pressed ? "-down" : "-up");
  pictures_.Draw(key, rect.x - margin, rect.y - margin, Px(rect.width + 2 * margin), Px(rect.height + 2 * margin),
                 [margin, base, pressed](const Canvas& picture) {
                   const auto& paint = picture.painter();
                   const float w = static_cast<float>(picture.width()) - 2 * margin;
                   const float h = static_cast<float>(picture.height()) - 2 * margin;
                   // Released, the face sits `drop` above the darker body, whose lower edge shows
                   // as a lip: 3.6 pixels for a margin of 6. Pressed, `drop` falls to 1.2 and the
                   // face moves down onto the body, covering it exactly, so the lip is gone and
                   // the button looks pushed in. The highlight follows the face.
                   const float drop = pressed ? margin * 0.2f : margin * 0.6f;
                   const Rgba face = pressed ? base.Mix(palette::kShadow, 0.15f) : base;
                   paint.SoftRoundedRect(margin, margin + drop, w, h, h / 2, margin * 0.6f,
                                         palette::kShadow.WithAlpha(0.3f));
                   paint.FillRoundedRect(margin, margin + drop, w, h - drop, h / 2, base.Mix(palette::kShadow, 0.35f));
                   paint.FillRoundedRect(margin, margin + (pressed ? drop : 0.0f), w, h - drop, h / 2, face);
                   paint.FillRoundedRect(margin + h * 0.3f, margin + h * 0.1f + (pressed ? drop : 0.0f),
                                         w - h * 0.6f, h * 0.3f, h * 0.15f, palette::kWhite.WithAlpha(0.3f));
                 });
  const sdl::TextStyle label{layout.Size(24.0f * layout.interfaceScale), true, palette::kWhite,
                             layout.Size(1.5f * layout.interfaceScale), base.Mix(palette::kShadow, 0.5f)};
  text_.Draw(button == HudButton::Replay ? "\u21BB Replay" : "Next \u25B6", rect.centreX(), rect.centreY() + sink,
             label);
}

void Hud::DrawBanner(const ScreenLayout& layout, const HudState& state) {
  if (state.banner.empty()) return;
  const PixelRect& area = layout.boardArea;
  SDL_SetRenderDrawColor(renderer_, 40, 20, 10, 110);
  // The dimming takes the canvas's full width but just the board area's height, so the bars keep
  // their brightness. The alpha of 110 lets the board show through only while the renderer's draw
  // blend mode allows blending.
  const SDL_FRect dim{layout.canvas.x, area.y, layout.canvas.width, area.height};
  SDL_RenderFillRectF(renderer_, &dim);
  const float s = layout.interfaceScale;
  const float width = layout.Size(420.0f);
  const float height = layout.Size(170.0f * s);
  const float margin = layout.Size(12.0f);
  const float radius = layout.Size(30.0f * s);
  const float left = area.centreX() - width / 2;
  const float top = area.centreY() - height / 2;
  pictures_.Draw("banner", left - margin, top - margin, Px(width + 2 * margin), Px(height + 2 * margin),
                 [margin, radius](const Canvas& picture) { PaintPanel(picture, margin, radius); });
  const sdl::TextStyle headline{layout.Size(34.0f * s), true, palette::kGoldDeep, layout.Size(2.0f * s),
                                palette::kWhite};
  text_.Draw(state.banner, area.centreX(), top + height * 0.36f, headline);
  const sdl::TextStyle hint{layout.Size(17.0f * s), false, palette::kInk};
  text_.Draw("N: next level   \u00B7   R: replay", area.centreX(), top + height * 0.72f, hint);
}

// Needs just the layout, so it can be called without a Hud. The area is the same whether the
// button is drawn up or down, and the edges of the shadow around it don't count.
std::optional<HudButton> Hud::ButtonAt(const ScreenLayout& layout, float x, float y) {
  for (const HudButton button : {HudButton::Replay, HudButton::Next}) {
    if (ButtonRect(layout, button).Contains(x, y)) return button;
  }
  return std::nullopt;
}

}  // namespace orchard::app
