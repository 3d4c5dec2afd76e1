#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/grid.h"
#include "sim/bot.h"
#include "sim/board_snapshot.h"
#include "sim/bot_game.h"
#include "sim/effective_swaps.h"
#include "sim/headless_game.h"
#include "sim/sim_levels.h"
#include "sim/swap_evaluation.h"
#include "platform/session.h"
#include "turn/map_controller.h"
#include "turn/turn_board.h"

namespace orchard::sim {
namespace {

Swap At(TurnBoard& board, int c1, int r1, int c2, int r2) { return {&board.At(c1, r1), &board.At(c2, r2)}; }

int Evaluate(TurnBoard& board, const Swap& swap) {
  BoardSnapshot snapshot;
  snapshot.Take(board.map());
  SwapEvaluator evaluator;
  evaluator.ReadGoals(board.board.session.contance);
  return evaluator.Evaluate(swap, snapshot);
}

int Value(const std::vector<std::string>& rows, int c1, int r1, int c2, int r2) {
  TurnBoard board(rows);
  return Evaluate(board, At(board, c1, r1, c2, r2));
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
  Evaluate(board, At(board, 2, 0, 2, 1));
  EXPECT_EQ(board.Describe(), before) << "the board is left as it was";
}

TEST(Bots, GreedyTakesTheBestSwapAndRandomAnyEffectiveOne) {
  // First in board order a run of three in the bottom row; then the run of five
  // the red piece makes moving up, and the runs of three from either side.
  TurnBoard board({". . B . . .", "R R G R R .", ". . R . . .", "Y Y G Y . ."});
  BoardSnapshot snapshot;
  std::vector<Swap> swaps;
  FindEffectiveSwaps(board.map(), snapshot, swaps);
  ASSERT_EQ(swaps, (std::vector<Swap>{At(board, 2, 0, 3, 0), At(board, 2, 1, 2, 2), At(board, 1, 2, 2, 2),
                                       At(board, 2, 2, 3, 2)}));

  GreedyBot greedy;
  EXPECT_EQ(greedy.Choose(board.map(), board.board.session.contance), At(board, 2, 1, 2, 2));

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
  EXPECT_FALSE(greedy.Choose(stuck.map(), stuck.board.session.contance).has_value());
  EXPECT_FALSE(random.Choose(stuck.map()).has_value());
}

}  // namespace

void PrintTo(const Swap& swap, std::ostream* out) {
  *out << swap.first->gridPosition.column << "," << swap.first->gridPosition.row << ">"
       << swap.second->gridPosition.column << "," << swap.second->gridPosition.row;
}

namespace {

// What the move checkers themselves accept, pair by pair over the live cells.
std::vector<Swap> CheckersAccept(MapController& map) {
  std::vector<Swap> accepted;
  for (const auto& cell : map.gridList) {
    for (const Direction dir : {Direction::RIGHT, Direction::TOP}) {
      Grid* partner = cell->GetGridInDir(dir);
      if (map.mapConditionChecker->CheckSwappable(cell.get(), partner) &&
          (map.mapConditionChecker->CheckSwapExecutable(cell.get(), partner) ||
           map.mapConditionCheckerMatch2x2->CheckSwapExecutable(cell.get(), partner))) {
        accepted.push_back({cell.get(), partner});
      }
    }
  }
  return accepted;
}

// Plays as `inner` does, running `Check` on the board at every choice.
class CheckingBot : public Bot {
 public:
  explicit CheckingBot(Bot& inner) : inner_(inner) {}
  std::optional<Swap> Choose(GamePlayScene& scene) final {
    Check(scene.mapController);
    ++choices;
    return inner_.Choose(scene);
  }
  int choices = 0;

 protected:
  virtual void Check(MapController& map) = 0;

 private:
  Bot& inner_;
};

// Each shipped level played by both bots, each wrapped in a `Checking` bot.
template <typename Checking>
void PlayShippedLevelsChecking() {
  for (int number = 1; number <= 8; ++number) {
    const SimLevel level = ShippedLevel(number);
    for (const std::uint64_t seed : {1u, 2u}) {
      RandomBot random(seed);
      GreedyBot greedy;
      for (Bot* inner : {static_cast<Bot*>(&random), static_cast<Bot*>(&greedy)}) {
        Checking bot(*inner);
        PlayBotGame(level.text, bot, {.seed = seed, .levelNumber = level.number});
        EXPECT_GT(bot.choices, 3) << level.file << " seed " << seed;
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

// The swaps found on the board's snapshot are those the checkers accept, in the same order.
class AcceptedSwapsBot final : public CheckingBot {
 public:
  using CheckingBot::CheckingBot;

 private:
  void Check(MapController& map) override {
    FindEffectiveSwaps(map, board_, swaps_);
    EXPECT_EQ(swaps_, CheckersAccept(map));
  }
};

TEST(EffectiveSwaps, AreThePairsTheMoveCheckersAcceptAtEveryChoice) { PlayShippedLevelsChecking<AcceptedSwapsBot>(); }

// What FindEffectiveSwaps keeps of where pieces close shapes spares the
// evaluator searches; no pair of neighbours, effective or not, is valued
// otherwise than on a snapshot without it.
class ClosingKeptBot final : public CheckingBot {
 public:
  using CheckingBot::CheckingBot;

 private:
  void Check(MapController& map) override {
    FindEffectiveSwaps(map, board_, swaps_);
    BoardSnapshot plain;
    plain.Take(map);
    const Contance& level = map.session().contance;
    SwapEvaluator kept;
    SwapEvaluator searched;
    kept.ReadGoals(level);
    searched.ReadGoals(level);
    for (const auto& cell : map.gridList) {
      for (const Direction dir : {Direction::RIGHT, Direction::TOP, Direction::LEFT, Direction::BOTTOM}) {
        Grid* partner = cell->GetGridInDir(dir);
        if (partner == nullptr) continue;
        const Swap swap{cell.get(), partner};
        EXPECT_EQ(kept.Evaluate(swap, board_), searched.Evaluate(swap, plain)) << ::testing::PrintToString(swap);
      }
    }
  }
};

TEST(SwapEvaluation, ValuesNoPairOtherwiseForTheClosingsKept) {
  // Two pieces of a kind swapped inside a run: the cell each left, which the
  // closings do not count, holds the other and still joins the run.
  TurnBoard board({"R R R G"});
  BoardSnapshot snapshot;
  std::vector<Swap> swaps;
  FindEffectiveSwaps(board.map(), snapshot, swaps);
  SwapEvaluator evaluator;
  evaluator.ReadGoals(board.board.session.contance);
  const int inRun = Value({"R R R G"}, 1, 0, 2, 0);
  EXPECT_GT(inRun, 0);
  EXPECT_EQ(evaluator.Evaluate(At(board, 1, 0, 2, 0), snapshot), inRun);

  PlayShippedLevelsChecking<ClosingKeptBot>();
}

}  // namespace
}  // namespace orchard::sim
