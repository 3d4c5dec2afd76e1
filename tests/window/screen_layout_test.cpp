// The window's layout: whatever the window's size, the board stays whole
// between the bars, and the camera puts the board where the layout says.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/screen_layout.h"
#include "turn/interface_panels.h"

namespace orchard::sdl {
namespace {

TEST(ScreenLayout, TheInterfaceScaleIsTheGameLoopsForTheCamerasShape) {
  struct Case {
    int width;
    int height;
    float scale;
  };
  // The camera sees the canvas, which stops at 3:4 and 2:5.
  const Case cases[] = {{540, 960, 1.0f}, {480, 1000, 1.1f}, {650, 900, 0.81f}, {400, 2000, 1.2f}};
  // 400x2000 has an aspect of 0.2, which the canvas raises to 2:5, giving 1.2. 650x900, at about
  // 0.72, lies inside the limits and keeps its own shape.
  for (const Case& c : cases) {
    const ScreenLayout layout = ComputeLayout(c.width, c.height, 9, 8, {});
    EXPECT_FLOAT_EQ(layout.interfaceScale, c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(layout.interfaceScale, InterfacePanels::InterfaceScale(layout.camera.aspect()));
  }
  // A window four times as wide as high is held at 3:4, so the camera never sees the window's own
  // aspect of 4.
  EXPECT_FLOAT_EQ(ComputeLayout(2000, 500, 9, 8, {}).camera.aspect(), 0.75f);
}

TEST(ScreenLayout, TheBoardStaysWholeBetweenTheBarsAtEverySize) {
  struct Size {
    int width;
    int height;
  };
  const Size windows[] = {{540, 960}, {1080, 1920}, {1170, 2532}, {1920, 1080}, {800, 600},
                          {300, 300}, {200, 900},   {900, 200},   {120, 160}};
  const Size boards[] = {{9, 8}, {1, 1}, {5, 5}, {9, 1}, {1, 8}, {6, 8}};
  // Away from the origin, so that a camera ignoring the centre would miss the board's corner.
  const Vec3 centre{3.5f, -2.0f, 0.0f};
  for (const Size window : windows) {
    for (const Size board : boards) {
      // Names the pair of sizes in a failure, as 54 combinations pass through the same checks.
      SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " board " +
                   std::to_string(board.width) + "x" + std::to_string(board.height));
      const ScreenLayout layout = ComputeLayout(window.width, window.height, board.width, board.height, centre);
      EXPECT_TRUE(layout.window.Contains(layout.canvas));
      EXPECT_TRUE(layout.canvas.Contains(layout.boardArea));
      EXPECT_TRUE(layout.boardArea.Contains(layout.board));
      // Screen y grows downwards, so the top bar must end at or above the board's area and the
      // bottom bar start at or below it. They may touch but not overlap.
      EXPECT_LE(layout.topBar.bottom(), layout.boardArea.y);
      EXPECT_GE(layout.bottomBar.y, layout.boardArea.bottom());
      // A cell is a whole number of pixels, so the board's width is an exact multiple of it.
      EXPECT_FLOAT_EQ(layout.board.width, static_cast<float>(layout.cellPixels * board.width));

      // The corner cells' outer corners land on the board's corners.
      const Camera& camera = layout.camera;
      // World y grows upwards, hence half the height is added to reach the top. For the 9x8 board
      // the corner is x = 3.5 - 4.5 = -1 and y = -2 + 4 = 2.
      const Vec3 topLeft = camera.WorldToScreen(
          {centre.x - static_cast<float>(board.width) / 2, centre.y + static_cast<float>(board.height) / 2, 0});
      EXPECT_NEAR(topLeft.x, layout.board.x, 1e-3);
      EXPECT_NEAR(topLeft.y, layout.board.y, 1e-3);
      // The way back must undo the way there, or a touch would land on another cell than the one
      // drawn under it. The tolerances are in pixels above and in world units here.
      const Vec3 back = camera.ScreenToWorld(topLeft);
      EXPECT_NEAR(back.x, centre.x - static_cast<float>(board.width) / 2, 1e-4);
      EXPECT_NEAR(back.y, centre.y + static_cast<float>(board.height) / 2, 1e-4);
    }
  }
}

TEST(ScreenLayout, AWindowTooSmallForTheGameStillLaysOut) {
  for (const int side : {0, 1, 3}) {
    const ScreenLayout layout = ComputeLayout(side, side, 9, 8, {});
    // With at least one pixel per cell, nine columns can't fit in three pixels, so this test
    // doesn't ask for the board to stay inside the window. It asks for numbers that later
    // arithmetic can use: a zero side must not end in a division by zero.
    EXPECT_GE(layout.cellPixels, 1);
    EXPECT_TRUE(std::isfinite(layout.camera.center.x));
    EXPECT_TRUE(std::isfinite(layout.camera.center.y));
    EXPECT_GT(layout.unit, 0.0f);
  }
}

}  // namespace
}  // namespace orchard::sdl
