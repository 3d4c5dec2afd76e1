/*
 * Works inwards from the window: canvas, bars, the board area between them, a whole-pixel cell,
 * the board, and last the camera. The steps feed each other. X, Y and Size need the canvas and
 * unit, and the interface scale needs the camera's viewport, so those are filled in first.
 */
#include "platform/sdl/screen_layout.h"

#include <algorithm>
#include <cmath>

#include "turn/interface_panels.h"

namespace orchard::sdl {
namespace {

constexpr float kWidestAspect = 3.0f / 4.0f;
constexpr float kTallestAspect = 2.0f / 5.0f;
constexpr float kMargin = 12.0f;
constexpr float kTopBar = 150.0f;
constexpr float kBottomBar = 96.0f;
constexpr float kBoardGap = 10.0f;
constexpr float kLargestCell = 72.0f;

}  // namespace

ScreenLayout ComputeLayout(int outputWidth, int outputHeight, int boardColumns, int boardRows, Vec3 boardCentre) {
  ScreenLayout layout;
  // An output size of 0 counts as 1, which keeps the divisions below defined.
  const auto width = static_cast<float>(std::max(outputWidth, 1));
  const auto height = static_cast<float>(std::max(outputHeight, 1));
  layout.window = {0.0f, 0.0f, width, height};

  // A 1600x900 window has its aspect clamped to 0.75, giving a 675x900 canvas with x at 462. A
  // 400x1200 window is clamped to 0.4, giving 400x1000 with y at 100.
  const float aspect = std::clamp(width / height, kTallestAspect, kWidestAspect);
  const float canvasWidth = std::min(width, height * aspect);
  const float canvasHeight = std::min(height, canvasWidth / aspect);
  layout.canvas = {std::floor((width - canvasWidth) / 2), std::floor((height - canvasHeight) / 2), canvasWidth,
                   canvasHeight};
  layout.unit = canvasWidth / kDesignWidth;
  // The camera sees the canvas; the game loop scales its interface by the camera's shape.
  Camera& camera = layout.camera;
  camera.viewportX = layout.canvas.x;
  camera.viewportY = layout.canvas.y;
  camera.viewportWidth = layout.canvas.width;
  camera.viewportHeight = layout.canvas.height;
  layout.interfaceScale = InterfacePanels::InterfaceScale(camera.aspect());

  const float s = layout.interfaceScale;
  // The width is fixed at 540 points, so the height varies with the shape: 720 points at 3:4, 1350
  // at 2:5.
  const float designHeight = canvasHeight / layout.unit;
  layout.topBar = {layout.X(kMargin), layout.Y(kMargin), layout.Size(kDesignWidth - 2 * kMargin),
                   layout.Size(kTopBar * s)};
  const float bottomHeight = kBottomBar * s;
  layout.bottomBar = {layout.X(kMargin), layout.Y(designHeight - kMargin - bottomHeight),
                      layout.Size(kDesignWidth - 2 * kMargin), layout.Size(bottomHeight)};
  const float areaTop = kMargin + kTopBar * s + kBoardGap;
  // Bars that meet or overlap leave an area of height 0, not a negative one.
  const float areaBottom = std::max(areaTop, designHeight - kMargin - bottomHeight - kBoardGap);
  layout.boardArea = {layout.X(kMargin), layout.Y(areaTop), layout.Size(kDesignWidth - 2 * kMargin),
                      layout.Size(areaBottom - areaTop)};

  const int columns = std::max(boardColumns, 1);
  const int rows = std::max(boardRows, 1);
  // The tightest of column width, row height and the 72-point cap wins. With 645 pixels for 9
  // columns the width allows 71.67, which is floored to 71.
  const float cell = std::min({layout.boardArea.width / static_cast<float>(columns),
                               layout.boardArea.height / static_cast<float>(rows), layout.Size(kLargestCell)});
  layout.cellPixels = std::max(1, static_cast<int>(std::floor(cell)));
  const auto ppu = static_cast<float>(layout.cellPixels);
  const float boardWidth = ppu * static_cast<float>(columns);
  const float boardHeight = ppu * static_cast<float>(rows);
  // A whole-pixel origin and whole-pixel cells keep the cell edges on pixel boundaries.
  layout.board = {std::round(layout.boardArea.centreX() - boardWidth / 2),
                  std::round(layout.boardArea.centreY() - boardHeight / 2), boardWidth, boardHeight};

  camera.pixelsPerUnit = ppu;
  // Shifts the camera against the board's offset on screen. A board 30 pixels below the canvas
  // centre at 60 pixels per unit puts the camera 0.5 units above the board's centre; the y sign
  // differs because world y points up.
  camera.center = {boardCentre.x - (layout.board.centreX() - layout.canvas.centreX()) / ppu,
                   boardCentre.y + (layout.board.centreY() - layout.canvas.centreY()) / ppu, 0.0f};
  return layout;
}

}  // namespace orchard::sdl
