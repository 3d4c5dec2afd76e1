#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/grid.h"
#include "sim/bot.h"
#include "sim/bot_game.h"
#include "sim/effective_swaps.h"
#include "sim/headless_game.h"
#include "sim/sim_levels.h"
#include "sim/swap_evaluation.h"
#include "turn/turn_board.h"

namespace orchard::sim {
namespace {

Swap At(TurnBoard& board, int c1, int r1, int c2, int r2) { return {&board.At(c1, r1), &board.At(c2, r2)}; }

int Value(const std::vector<std::string>& rows, int c1, int r1, int c2, int r2) {
  TurnBoard board(rows);
  return SwapEvaluator().Evaluate(At(board, c1, r1, c2, r2), board.resolver, board.board.session.contance);
}

TEST(SwapEvaluation, LongerShapesAndBlockersTouchedScoreMore) {
  // The red piece below the green one moves up into the middle row.
  const int three = Value({". . B . .", "R R G . .", ". . R . ."}, 2, 0, 2, 1);
  const int four = Value({". . B . .", "R R G R .", ". . R . ."}, 2, 0, 2, 1);
  const int five = Value({". . B . .", "R R G R R", ". . R . ."}, 2, 0, 2, 1);
  const int caged = Value({". . B . .", "R! R G . .", ". . R . ."}, 2, 0, 2, 1);
  EXPECT_GT(three, 0);
  EXPECT_GT(four, three) << "a breaker on top of a piece more";
  EXPECT_GT(five, four) << "a rainbow";
  EXPECT_GT(caged, three) << "the cage it breaks";
  EXPECT_EQ(Value({". . B . .", "R R G . .", ". . Y . ."}, 2, 0, 2, 1), 0) << "nothing matched";
  EXPECT_GT(Value({". . .", "R- B* ."}, 0, 0, 1, 0), five) << "two specials combine";

  TurnBoard board({". . B . .", "R R G R R", ". . R . ."});
  const std::string before = board.Describe();
  SwapEvaluator().Evaluate(At(board, 2, 0, 2, 1), board.resolver, board.board.session.contance);
  EXPECT_EQ(board.Describe(), before) << "the board is left as it was";
}

TEST(Bots, GreedyTakesTheBestSwapAndRandomAnyEffectiveOne) {
  // First in board order a run of three in the bottom row; then the run of five
  // the red piece makes moving up, and the runs of three from either side.
  TurnBoard board({". . B . . .", "R R G R R .", ". . R . . .", "Y Y G Y . ."});
  std::vector<Swap> swaps;
  FindEffectiveSwaps(board.map(), swaps);
  ASSERT_EQ(swaps, (std::vector<Swap>{At(board, 2, 0, 3, 0), At(board, 2, 1, 2, 2), At(board, 1, 2, 2, 2),
                                       At(board, 2, 2, 3, 2)}));

  GreedyBot greedy;
  EXPECT_EQ(greedy.Choose(board.map(), board.resolver, board.board.session.contance), At(board, 2, 1, 2, 2));

  RandomBot random(7);
  std::set<Grid*> firsts;
  for (int i = 0; i < 100; ++i) {
    const std::optional<Swap> pick = random.Choose(board.map());
    ASSERT_TRUE(pick.has_value());
    EXPECT_NE(std::find(swaps.begin(), swaps.end(), *pick), swaps.end());
    firsts.insert(pick->first);
  }
  EXPECT_EQ(firsts.size(), 4u) << "every swap gets picked";

  TurnBoard stuck({"R G", "G R"});
  EXPECT_FALSE(greedy.Choose(stuck.map(), stuck.resolver, stuck.board.session.contance).has_value());
  EXPECT_FALSE(random.Choose(stuck.map()).has_value());
}

}  // namespace

void PrintTo(const Swap& swap, std::ostream* out) {
  *out << swap.first->gridPosition.column << "," << swap.first->gridPosition.row << ">"
       << swap.second->gridPosition.column << "," << swap.second->gridPosition.row;
}

namespace {

// The quick test that skips most pairs never skips one the checkers accept.
TEST(EffectiveSwaps, AreEveryPairTheMoveCheckersAccept) {
  for (const int number : {1, 2, 5, 7}) {
    const SimLevel level = ShippedLevel(number);
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
      HeadlessGame game(level.text, {.seed = seed, .levelNumber = level.number});
      game.session.log.SetKeepLines(false);
      game.Start();
      GreedyBot bot;
      // The opening board, then the board after a few moves.
      for (const int moves : {0, 3}) {
        if (moves > 0) PlayBotGame(game, bot, {.moves = moves});
        game.session.Run(3.0f, 0.0f);
        MapController& map = game.scene.mapController;
        std::vector<Swap> expected;
        for (const auto& cell : map.gridList) {
          for (const Direction dir : {Direction::RIGHT, Direction::TOP}) {
            Grid* partner = cell->GetGridInDir(dir);
            if (map.mapConditionChecker->CheckSwappable(cell.get(), partner) &&
                (map.mapConditionChecker->CheckSwapExecutable(cell.get(), partner) ||
                 map.mapConditionCheckerMatch2x2->CheckSwapExecutable(cell.get(), partner))) {
              expected.push_back({cell.get(), partner});
            }
          }
        }
        std::vector<Swap> found;
        FindEffectiveSwaps(map, found);
        EXPECT_EQ(found, expected) << level.file << " seed " << seed << " after " << moves << " moves";
      }
    }
  }
}

}  // namespace
}  // namespace orchard::sim
