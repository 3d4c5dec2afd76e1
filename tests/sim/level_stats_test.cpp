/*
 * Builds lists of made-up game results and checks the figures Summarise draws from them:
 * percentiles, means, the best five percent, star counts, the difficulty word and the cut-off
 * tally. The Game helper fills in each result, so every expected number can be worked out by hand
 * from the inputs.
 */
#include "sim/level_stats.h"

#include <gtest/gtest.h>

#include <vector>

namespace orchard::sim {
namespace {

// Every made-up game has a budget of 20 moves, so movesUsed follows from movesLeft and the two
// cannot disagree.
GameResult Game(bool won, int movesLeft, int score, int stars = 0, CutOff cutOff = CutOff::None) {
  GameResult game;
  game.won = won;
  game.movesLeft = movesLeft;
  game.movesUsed = 20 - movesLeft;
  game.score = score;
  game.stars = stars;
  game.cutOff = cutOff;
  return game;
}

TEST(LevelStats, PercentilesStarsAndTheBestFivePercent) {
  std::vector<GameResult> games;
  // Scores 100, 200, ... 4000; every fourth game won, with more moves left the later it comes.
  for (int i = 1; i <= 40; ++i) games.push_back(Game(i % 4 == 0, i % 4 == 0 ? i / 4 : 0, i * 100, i % 4));
  const LevelStats stats = Summarise(games);
  EXPECT_EQ(stats.games, 40);
  EXPECT_EQ(stats.wins, 10);
  EXPECT_DOUBLE_EQ(stats.winRate, 0.25);
  EXPECT_EQ(stats.stars, (std::array<int, 4>{10, 10, 10, 10}));
  // The percentile is a score that really occurred, not a blend of two: a tenth of 40 games is 4,
  // and the fourth lowest score is 400.
  EXPECT_EQ(stats.scoreP10, 400);
  EXPECT_EQ(stats.scoreP50, 2000);
  EXPECT_EQ(stats.scoreP90, 3600);
  // The best 5 % of 40 games are the two wins with 10 and 9 moves left.
  EXPECT_DOUBLE_EQ(stats.movesLeft.best5, 9.5);
  // Fewest moves used is best here: the same two wins took 10 and 11 moves.
  EXPECT_DOUBLE_EQ(stats.movesUsed.best5, 10.5);
  // Lost games count as 0 moves left; the ten wins add 1 + 2 + ... + 10 = 55.
  EXPECT_DOUBLE_EQ(stats.movesLeft.mean, 55.0 / 40);
  EXPECT_DOUBLE_EQ(stats.movesUsed.mean, 20 - 55.0 / 40);
  EXPECT_EQ(stats.difficulty, "hard");
}

TEST(LevelStats, OneGameIsItsOwnPercentileAndBest) {
  const std::vector<GameResult> games{Game(true, 3, 1234, 2)};
  const LevelStats stats = Summarise(games);
  EXPECT_EQ(stats.scoreP10, 1234);
  EXPECT_EQ(stats.scoreP90, 1234);
  EXPECT_DOUBLE_EQ(stats.movesLeft.best5, 3.0);
  EXPECT_EQ(stats.stars[2], 1);
}

// With 20 games one win is 5 %, so neighbouring rows sit on either side of a limit: 16 wins (80 %)
// is easy and 15 (75 %) medium. Winners with at most one move left make 20 wins medium and 10 wins
// hard, while 4 wins stay hard. More than half the games cut off gives broken whatever the wins:
// 11 of 20 does, 10 does not.
TEST(LevelStats, DifficultyWords) {
  struct Case {
    int wins;           // of 20 games
    int bestMovesLeft;  // of the winners
    int cutOff;
    std::string_view word;
  };
  const std::vector<Case> cases{
      {20, 5, 0, "easy"},      {16, 5, 0, "easy"},  {15, 5, 0, "medium"},    {10, 5, 0, "medium"},
      {9, 5, 0, "hard"},       {4, 5, 0, "hard"},   {3, 5, 0, "very hard"},  {1, 5, 0, "very hard"},
      {0, 0, 0, "unbeaten"},   {20, 1, 0, "medium"}, {10, 0, 0, "hard"},     {4, 0, 0, "hard"},
      {20, 5, 11, "broken"},   {20, 5, 10, "easy"},
  };
  for (const Case& c : cases) {
    std::vector<GameResult> games;
    for (int i = 0; i < 20; ++i) {
      const bool won = i < c.wins;
      // The best 5 % of 20 games is a single game, so giving all winners the same moves left fixes
      // that figure. Cut-off games are taken from the end of the list.
      games.push_back(Game(won, won ? c.bestMovesLeft : 0, 1000, 0, i >= 20 - c.cutOff ? CutOff::Frames : CutOff::None));
    }
    EXPECT_EQ(Summarise(games).difficulty, c.word) << c.wins << " wins, " << c.bestMovesLeft << " left, " << c.cutOff
                                                   << " cut off";
  }
  // An empty list must still give a word, though there is no game to divide by.
  EXPECT_EQ(Summarise({}).difficulty, "unbeaten");
}

TEST(LevelStats, CutOffGamesAreCountedByReason) {
  const std::vector<GameResult> games{Game(false, 0, 10, 0, CutOff::NoSwap), Game(true, 2, 20),
                                      Game(false, 0, 30, 0, CutOff::VirtualTime), Game(false, 0, 40, 0, CutOff::NoSwap)};
  const LevelStats stats = Summarise(games);
  EXPECT_EQ(stats.cutOff, 3);
  // Slots follow the order of the CutOff values: one VirtualTime, two NoSwap. The finished game
  // adds to no slot.
  EXPECT_EQ(stats.cutOffBy, (std::array<int, CUT_OFF_COUNT>{0, 1, 0, 2, 0}));
}

}  // namespace
}  // namespace orchard::sim
