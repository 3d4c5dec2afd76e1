// Touches on the board as a finger makes them, through the input queue and
// the hit test: taps and drags select cells and try swaps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "played_level.h"

namespace orchard {
namespace {

// One swap per group of three: (1,1)-(1,0), (4,1)-(4,0), (7,1)-(7,0).
const std::vector<std::string> kThreeGroups{"rbrgygpbp",
                                            "yrpbgoopo"};

struct TouchStep {
  enum Kind { Press, Move, Release } kind;
  std::optional<GridPosition> cell;  // none: off the board
};

struct TouchCase {
  const char* name;
  std::vector<TouchStep> steps;
  std::size_t swaps;  // swaps started
  bool real;          // the last one was real, not a bounce
  std::optional<GridPosition> selected;
};

TouchStep Down(int column, int row) { return {TouchStep::Press, Cell(column, row)}; }
TouchStep Drag(int column, int row) { return {TouchStep::Move, Cell(column, row)}; }
TouchStep Up(int column, int row) { return {TouchStep::Release, Cell(column, row)}; }

void Play(PlayedLevel& level, const std::vector<TouchStep>& steps) {
  for (const TouchStep& step : steps) {
    const Vec3 at = step.cell ? level.At(step.cell->column, step.cell->row).node.WorldPosition() : Vec3{40, 40, 0};
    switch (step.kind) {
      case TouchStep::Press:
        level.touches.Press(0, at, at);
        break;
      case TouchStep::Move:
        level.touches.Move(0, at, at);
        break;
      case TouchStep::Release:
        level.touches.Release(0, at, at);
        break;
    }
  }
  level.RunUntil([&] { return !level.touches.Pending(); });
  level.Frame();
}

TEST(TouchSwap, TapsAndDragsSelectAndSwap) {
  const std::vector<TouchCase> cases{
      {"tap, then tap a matching neighbour", {Down(1, 1), Up(1, 1), Down(1, 0), Up(1, 0)}, 1, true, std::nullopt},
      {"tap, then tap a neighbour that makes nothing", {Down(0, 1), Up(0, 1), Down(1, 1), Up(1, 1)}, 1, false,
       std::nullopt},
      {"tap, then tap two columns away", {Down(0, 1), Up(0, 1), Down(2, 1), Up(2, 1)}, 0, false, Cell(2, 1)},
      {"drag over the diagonal, then onto the neighbour", {Down(1, 1), Drag(2, 0), Drag(1, 0), Up(1, 0)}, 1, true,
       std::nullopt},
      {"drag over the diagonal only", {Down(1, 1), Drag(2, 0), Up(2, 0)}, 0, false, Cell(1, 1)},
      {"a press off the board", {Down(1, 1), Up(1, 1), {TouchStep::Press, std::nullopt}, Up(1, 1)}, 0, false,
       Cell(1, 1)},
      {"a tap on the selected cell", {Down(1, 1), Up(1, 1), Down(1, 1), Up(1, 1)}, 0, false, Cell(1, 1)},
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayedLevel level(PictureLevelText(kThreeGroups));
    level.RunToIdle();
    const int moves = level.Moves();
    Play(level, c.steps);
    const auto& made = level.scene.inputControl.swapsMade();
    ASSERT_EQ(made.size(), c.swaps);
    if (!made.empty()) {
      EXPECT_EQ(made.back().real, c.real);
    }
    const Grid* selected = level.scene.inputControl.selectedGrid;
    EXPECT_EQ(selected != nullptr ? std::optional<GridPosition>(selected->gridPosition) : std::nullopt, c.selected);
    level.RunToIdle();
    EXPECT_EQ(level.Moves(), moves - (c.swaps > 0 && c.real ? 1 : 0));
  }
}

TEST(TouchSwap, TheBoardTakesNoTouchWhileTheMaskIsTheInterfacesOrAPhaseIsOpen) {
  PlayedLevel level(PictureLevelText(kThreeGroups));
  level.RunToIdle();
  level.loop().NoTouch();
  Play(level, {Down(1, 1), Up(1, 1), Down(1, 0), Up(1, 0)});
  EXPECT_TRUE(level.scene.inputControl.swapsMade().empty());
  EXPECT_EQ(level.scene.inputControl.selectedGrid, nullptr);
  level.loop().YesTouch();
  Play(level, {Down(1, 1), Up(1, 1), Down(1, 0), Up(1, 0)});
  ASSERT_EQ(level.scene.inputControl.swapsMade().size(), 1u);

  // While the turn is processed, taps are read but swap nothing.
  ASSERT_TRUE(level.RunUntil([&] { return level.map().isProcessing; }));
  Play(level, {Down(4, 1), Up(4, 1), Down(4, 0), Up(4, 0)});
  EXPECT_EQ(level.scene.inputControl.swapsMade().size(), 1u);
}

TEST(TouchSwap, OnlyAnIdleSwappablePieceIsSelected) {
  PlayedLevel level(PictureLevelText({"rg#", "yRp"}));  // a hole, a caged red
  level.RunToIdle();
  InputControlMatch3& control = level.scene.inputControl;
  const struct {
    const char* name;
    GridPosition cell;
    bool selectable;
  } cases[] = {
      {"a fruit", Cell(0, 1), true},
      {"a hole", Cell(2, 1), false},
      {"a caged fruit", Cell(1, 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    control.TrySelectGrid(&level.At(c.cell.column, c.cell.row));
    EXPECT_EQ(control.selectedGrid != nullptr, c.selectable);
  }
  level.At(0, 1).GetTile()->isMoving = true;
  control.TrySelectGrid(&level.At(0, 1));
  EXPECT_EQ(control.selectedGrid, nullptr) << "a moving piece";
}

}  // namespace
}  // namespace orchard
