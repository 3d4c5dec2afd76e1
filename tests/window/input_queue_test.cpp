// The touches the game reads each frame, from the window's pointer events.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"

namespace orchard {
namespace {

std::vector<TouchPhase> PhasesOverFrames(InputQueue& input, int frames) {
  std::vector<TouchPhase> phases;
  for (int frame = 0; frame < frames; ++frame) {
    input.NextFrame();
    if (input.touchCount() > 0) phases.push_back(input.GetTouch(0).phase);
  }
  return phases;
}

TEST(InputQueue, EveryPhaseChangeShowsForAWholeFrame) {
  using P = TouchPhase;
  InputQueue tap;
  tap.Press(0, {1, 2, 0}, {10, 20, 0});
  tap.Release(0, {1, 2, 0}, {10, 20, 0});
  EXPECT_EQ(PhasesOverFrames(tap, 3), (std::vector<P>{P::Began, P::Ended}));

  // Moves within a frame merge into the last position; a release after a
  // move waits for the next frame, so the move onto a neighbour is seen.
  InputQueue drag;
  drag.Press(0, {0, 0, 0}, {});
  drag.NextFrame();
  drag.Move(0, {0.4f, 0, 0}, {});
  drag.Move(0, {1.0f, 0, 0}, {});
  drag.Release(0, {1.2f, 0, 0}, {});
  drag.NextFrame();
  ASSERT_EQ(drag.touchCount(), 1);
  EXPECT_EQ(drag.GetTouch(0).phase, P::Moved);
  EXPECT_FLOAT_EQ(drag.GetTouch(0).position.x, 1.0f);
  drag.NextFrame();
  EXPECT_EQ(drag.GetTouch(0).phase, P::Ended);
  EXPECT_FLOAT_EQ(drag.GetTouch(0).position.x, 1.2f);
  drag.NextFrame();
  EXPECT_EQ(drag.touchCount(), 0);
  EXPECT_FALSE(drag.Pending());

  InputQueue held;
  held.Press(0, {}, {});
  EXPECT_EQ(PhasesOverFrames(held, 3), (std::vector<P>{P::Began, P::Stationary, P::Stationary}));
  held.CancelAll();
  EXPECT_EQ(PhasesOverFrames(held, 2), (std::vector<P>{P::Canceled}));
}

TEST(InputQueue, FirstTouchIsTheFingerThatWentDownFirst) {
  InputQueue input;
  input.Press(7, {1, 0, 0}, {});
  input.Move(9, {5, 0, 0}, {});  // a finger never seen going down is dropped
  input.NextFrame();
  input.Press(3, {2, 0, 0}, {});
  input.NextFrame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 7);
  EXPECT_EQ(input.GetTouch(1).fingerId, 3);
  input.Release(7, {}, {});
  input.NextFrame();
  input.NextFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
}

TEST(InputQueue, KeysAreDownForOneFrame) {
  InputQueue input;
  input.PressKey(Key::F12);
  EXPECT_FALSE(input.GetKeyDown(Key::F12));
  input.NextFrame();
  EXPECT_TRUE(input.GetKeyDown(Key::F12));
  EXPECT_FALSE(input.GetKeyDown(Key::F11));
  input.NextFrame();
  EXPECT_FALSE(input.GetKeyDown(Key::F12));
}

}  // namespace
}  // namespace orchard
