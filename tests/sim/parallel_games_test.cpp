#include "sim/parallel_games.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/random.h"

namespace orchard::sim {
namespace {

// A stand-in game whose outcome depends on its seed and level only.
GameResult SeededGame(const GameJob& job) {
  Random random(job.seed);
  GameResult result;
  // Seven points a level keep levels apart while the random part stays that of the seed, so
  // results filed under the wrong level show up.
  result.score = random.Range(0, 100000) + static_cast<int>(job.level) * 7;
  result.won = random.Range(0, 2) == 1;
  // Carries the game's index into its result, which lets the test see that each one landed in its
  // own slot.
  result.movesLeft = job.game;
  return result;
}

TEST(ParallelGames, ResultsAreTheSameWhateverTheThreadsAndInGameOrder) {
  const auto one = PlayGames(3, 50, 42, 1, SeededGame);
  ASSERT_EQ(one.size(), 3u);
  for (const int threads : {2, 7, 0}) {
    std::size_t lastDone = 0;
    std::size_t total = 0;
    // The callback writes plain locals without a lock, so it counts on reports coming one at a
    // time, with done never falling.
    const auto many = PlayGames(3, 50, 42, threads, SeededGame, [&](std::size_t done, std::size_t all) {
      EXPECT_GE(done, lastDone);
      lastDone = done;
      total = all;
    });
    EXPECT_EQ(lastDone, 150u) << "the last report is the end";
    EXPECT_EQ(total, 150u);
    for (std::size_t level = 0; level < 3; ++level) {
      ASSERT_EQ(many[level].size(), 50u);
      for (std::size_t game = 0; game < 50; ++game) {
        EXPECT_EQ(many[level][game].score, one[level][game].score) << threads << " threads";
        EXPECT_EQ(many[level][game].movesLeft, static_cast<int>(game));
      }
    }
  }
  // Game g has the same seed on every level, and another run seed changes it.
  EXPECT_EQ(one[0][5].score + 14, one[2][5].score);
  EXPECT_NE(PlayGames(1, 50, 43, 1, SeededGame)[0][5].score, one[0][5].score);
}

TEST(ParallelGames, AFailingGameStopsTheRunAndIsRethrown) {
  const PlayGame failing = [](const GameJob& job) -> GameResult {
    if (job.game == 17) throw std::runtime_error("level 0 broke");
    return {};
  };
  EXPECT_THROW(PlayGames(1, 40, 1, 4, failing), std::runtime_error);
  // Each level keeps its entry even with no games, so index 1 exists and is empty.
  EXPECT_TRUE(PlayGames(2, 0, 1, 4, failing)[1].empty()) << "no games, no calls";
}

}  // namespace
}  // namespace orchard::sim
