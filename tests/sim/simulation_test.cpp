/*
 * Plays shipped levels with bots and no window, and checks the results at two depths: PlayLevels
 * gives the single games of each level, while Simulate gives the statistics that ReportJson turns
 * into text. The tests cover repeatable seeds, games that finish by themselves, games stopped by a
 * bound, and a bot name that is refused.
 */
#include "sim/simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/sim_levels.h"

namespace orchard::sim {
namespace {

// Comparing the dumped text covers every field of the report at once, so anything that varied with
// thread timing would show up as a difference.
std::string JsonOf(const std::vector<SimLevel>& levels, SimOptions options) {
  return ReportJson(Simulate(levels, options)).dump();
}

TEST(Simulation, TheSameSeedGivesTheSameReportWhateverTheThreads) {
  const std::vector<SimLevel> levels{ShippedLevel(1), ShippedLevel(6)};
  for (const char* bot : {"greedy", "random"}) {
    SimOptions options;
    options.bot = bot;
    options.games = 6;
    options.seed = 11;
    options.bounds.virtualSeconds = 120.0;  // a game that goes round in circles is cut off soon
    options.threads = 1;
    const std::string one = JsonOf(levels, options);
    // Only the thread count changes before this comparison, so a mismatch can come only from how
    // the games are shared out. The seed changes afterwards, with the threads left at 4.
    options.threads = 4;
    EXPECT_EQ(JsonOf(levels, options), one) << bot;
    options.seed = 12;
    EXPECT_NE(JsonOf(levels, options), one) << bot << ": another seed, other games";
  }
}

// A blast's last pieces may still shrink when the turn closes: the bot waits for
// them instead of finding no swap, and games run to their end.
TEST(Simulation, EveryShippedLevelPlaysToItsEnd) {
  std::vector<SimLevel> levels;
  for (int number = 1; number <= 8; ++number) levels.push_back(ShippedLevel(number));
  SimOptions options;
  options.games = 12;
  const auto results = PlayLevels(levels, options);
  for (std::size_t level = 0; level < levels.size(); ++level) {
    for (const GameResult& game : results[level]) {
      EXPECT_EQ(game.cutOff, CutOff::None) << levels[level].file << ": " << CutOffName(game.cutOff);
      EXPECT_GT(game.movesUsed, 0) << levels[level].file;
    }
  }
}

TEST(Simulation, GamesPastTheirBoundsAreCutOffAndCounted) {
  const std::vector<SimLevel> levels{ShippedLevel(2)};
  struct Case {
    GameBounds bounds;
    CutOff expected;
  };
  // Each case sets one bound and leaves the other at its default, so the expected reason shows
  // which bound stopped the game.
  for (const Case& c : {Case{{.virtualSeconds = 4.0}, CutOff::VirtualTime}, Case{{.frames = 60}, CutOff::Frames}}) {
    SimOptions options;
    options.games = 3;
    options.bounds = c.bounds;
    const auto results = PlayLevels(levels, options);
    for (const GameResult& game : results[0]) {
      EXPECT_EQ(game.cutOff, c.expected) << CutOffName(c.expected);
      EXPECT_FALSE(game.won);
      // The bound may be overshot by up to one second: with 4.0 set, a game may report at most
      // 5.0.
      EXPECT_LE(game.virtualSeconds, c.bounds.virtualSeconds + 1.0);
    }
    const LevelStats stats = Simulate(levels, options).levels[0].stats;
    // All three games asked for were cut off, and such a level is rated broken.
    EXPECT_EQ(stats.cutOff, 3);
    EXPECT_EQ(stats.difficulty, "broken");
  }
}

TEST(Simulation, AnUnknownBotIsRefused) {
  SimOptions options;
  options.bot = "oracle";
  EXPECT_THROW(PlayLevels({ShippedLevel(1)}, options), std::invalid_argument);
}

}  // namespace
}  // namespace orchard::sim
