// The script format of `orchard play --script`.
#include <gtest/gtest.h>

#include "app/play_script.h"

namespace orchard::app {
namespace {

// Eight script lines give six events, because the comment line and the blank line add none. Two
// events may share a time, as both at 0.5 do, and keep the order they were written in.
TEST(PlayScript, ReadsTouchesKeysAndResizes) {
  std::string error;
  const auto script = ParsePlayScript(
      "# a swap, then the next level\n"
      "t=0.5 down 3,2\n"
      "t=0.5  move 3.5,2   # half-way\n"
      "\n"
      "t=0.75 up 4,2\n"
      "t=1 down 270,480px\n"
      "t=2 key N\n"
      "t=2.5 resize 360x640\n",
      "swap.txt", error);
  // Has to be fatal: the checks below dereference the result.
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events.size(), 6u);
  using Kind = ScriptEvent::Kind;
  EXPECT_EQ(script->events[0].kind, Kind::Down);
  EXPECT_FALSE(script->events[0].pixels);
  EXPECT_FLOAT_EQ(script->events[1].x, 3.5f);
  EXPECT_EQ(script->events[2].kind, Kind::Up);
  // The px after the second number marks the whole position as pixels, while the plain 3,2 of the
  // first event leaves the flag false.
  EXPECT_TRUE(script->events[3].pixels);
  EXPECT_FLOAT_EQ(script->events[3].y, 480.0f);
  EXPECT_EQ(script->events[4].key, Key::N);
  EXPECT_EQ(script->events[5].width, 360);
  EXPECT_EQ(script->events[5].height, 640);
  EXPECT_DOUBLE_EQ(script->EndTime(), 2.5);
}

TEST(PlayScript, NamesTheFileAndLineOfTheFirstBadLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"t=1 jump 3,2", "s.txt:1: unknown event \"jump\""},
      {"\nt=x down 3,2", "s.txt:2: expected a time like t=1.5"},
      {"t=-1 down 3,2", "s.txt:1: expected a time like t=1.5"},
      {"t=2 down 3,2\nt=1 up 3,2", "s.txt:2: time goes backwards"},
      {"t=1 down 3", "s.txt:1: expected a position like 3,2"},
      {"t=1 down 3,2,1px", "s.txt:1: expected a position like 3,2"},
      {"t=1 key Q", "s.txt:1: unknown key \"Q\""},
      {"t=1 resize 0x10", "s.txt:1: expected a size like 360x640"},
      {"t=1 down", "s.txt:1: expected \"t=SECONDS EVENT ARGUMENT\""},
  };
  for (const auto& [text, expected] : cases) {
    std::string error;
    EXPECT_FALSE(ParsePlayScript(text, "s.txt", error)) << text;
    // Searching backwards from index 0 can match only at the very start, which makes this a
    // starts-with test.
    EXPECT_EQ(error.rfind(expected, 0), 0u) << text << " gave " << error;
  }
}

}  // namespace
}  // namespace orchard::app
