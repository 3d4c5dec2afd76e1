// The move checkers agree with the match resolver on many seeded random
// boards: a swap they call effective does something when carried out, one
// they call ineffective does nothing, and every hint they record really moves.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "platform/random.h"
#include "turn/board_walk.h"
#include "turn_board.h"

namespace orchard {
namespace {

using Tokens = std::vector<std::vector<std::string>>;  // [row from the top][column]

constexpr int kBoards = 150;
constexpr std::array<std::string_view, 5> kFruit{"R", "G", "B", "Y", "O"};

std::string RandomFruit(Random& random) { return std::string(random.Pick(kFruit)); }

// Mostly fruit, with specials, coconuts, holes, empty cells and, if asked, caged fruit.
std::string RandomToken(Random& random, bool cages) {
  static constexpr std::array<std::string_view, 7> kSpecials{"R-", "G|", "B*", "Yx", "O-", "@", "&"};
  const int roll = random.Range(0, 100);
  if (roll < 5) return std::string(random.Pick(kSpecials));
  if (roll < 8) return "C";
  if (roll < 10) return "#";
  if (roll < 12) return ".";
  if (cages && roll < 16) return RandomFruit(random) + "!";
  return RandomFruit(random);
}

std::vector<std::string> Rows(const Tokens& tokens) {
  std::vector<std::string> rows;
  for (const auto& line : tokens) {
    std::string row;
    for (const auto& token : line) row += token + " ";
    rows.push_back(row);
  }
  return rows;
}

// A settled board: whatever closes a run or a square is re-rolled as plain fruit.
Tokens SettledBoard(Random& random, TurnBoard& turn, bool cages) {
  Tokens tokens(static_cast<std::size_t>(turn.Height()), std::vector<std::string>(static_cast<std::size_t>(turn.Width())));
  for (auto& line : tokens) {
    for (auto& token : line) token = RandomToken(random, cages);
  }
  for (bool settled = false; !settled;) {
    turn.Load(Rows(tokens));
    settled = true;
    for (const auto& cell : turn.map().gridList) {
      if (!turn.runChecker.CheckHitInGrid(cell.get()) && !turn.squareChecker.CheckHitInGrid(cell.get())) continue;
      const GridPosition at = cell->gridPosition;
      tokens[static_cast<std::size_t>(turn.Height() - 1 - at.row)][static_cast<std::size_t>(at.column)] =
          RandomFruit(random);
      settled = false;
    }
  }
  return tokens;
}

struct Tally {
  int effective = 0;
  int squareOnly = 0;
  int combinations = 0;
  int ineffective = 0;
  int hints = 0;
  int deadBoards = 0;
};

// Carries out the swap of a (selected first) and b; true when something
// happened, and says whether it was a combination. A resolved match always
// scores, whatever its pieces do when hit.
bool CarryOut(TurnBoard& turn, GridPosition a, GridPosition b, bool& combination) {
  Grid& first = turn.At(a.column, a.row);
  Grid& second = turn.At(b.column, b.row);
  combination = SwapCombines(*first.GetTile(), *second.GetTile());
  turn.ExchangePieces(first, second);
  const bool resolved = turn.resolver.ProcessSwap(&first, &second);
  // A combination clears pieces of its own: only a swap that opened a phase matched.
  const bool matched = turn.map().isProcessing && turn.Score() > 0 && turn.ClearingCount() > 0;
  EXPECT_EQ(resolved, combination || matched) << "resolver's answer against what it did";
  EXPECT_FALSE(combination && turn.map().isProcessing) << "a combination looks for no match";
  return combination || matched;
}

// Each pair of neighbours the run checker lets swap, once, in board order.
std::vector<std::pair<GridPosition, GridPosition>> SwappablePairs(TurnBoard& turn) {
  std::vector<std::pair<GridPosition, GridPosition>> pairs;
  for (const auto& cell : turn.map().gridList) {
    for (const Direction dir : {Direction::RIGHT, Direction::TOP}) {
      Grid* other = cell->GetGridInDir(dir);
      if (turn.runChecker.CheckSwappable(cell.get(), other)) pairs.push_back({cell->gridPosition, other->gridPosition});
    }
  }
  return pairs;
}

void CheckEverySwap(TurnBoard& turn, const std::vector<std::string>& rows, Tally& tally) {
  for (const auto& [a, b] : SwappablePairs(turn)) {
    turn.Load(rows);
    Grid* first = &turn.At(a.column, a.row);
    Grid* second = &turn.At(b.column, b.row);
    const bool byRun = turn.runChecker.CheckSwapExecutable(first, second);
    const bool bySquare = turn.squareChecker.CheckSwapExecutable(first, second);
    bool combination = false;
    const bool happened = CarryOut(turn, a, b, combination);
    EXPECT_EQ(happened, byRun || bySquare)
        << "swap " << a.column << "," << a.row << " with " << b.column << "," << b.row;
    if (!byRun && !bySquare) ++tally.ineffective;
    if (byRun || bySquare) ++tally.effective;
    if (bySquare && !byRun) ++tally.squareOnly;
    if (combination) ++tally.combinations;
  }
}

void CheckHint(TurnBoard& turn, const std::vector<std::string>& rows, IMapConditionChecker& checker,
               const char* name, Tally& tally) {
  turn.Load(rows);
  if (!checker.CheckAvailableMove()) return;
  SCOPED_TRACE(name);
  const Tile* first = turn.map().helpTile1;
  const Tile* second = turn.map().helpTile2;
  ASSERT_TRUE(first != nullptr && second != nullptr && first->grid != nullptr && second->grid != nullptr);
  Grid* a = first->grid;
  Grid* b = second->grid;
  EXPECT_TRUE(turn.runChecker.CheckSwappable(a, b));
  EXPECT_TRUE(checker.CheckSwapExecutable(a, b));
  bool combination = false;
  EXPECT_TRUE(CarryOut(turn, a->gridPosition, b->gridPosition, combination));
  ++tally.hints;
}

// Without cages every run move is found: a board the run search calls dead
// has no swap that makes a run or a combination.
void CheckDeadBoard(TurnBoard& turn, const std::vector<std::string>& rows, Tally& tally) {
  turn.Load(rows);
  if (turn.runChecker.CheckAvailableMove()) return;
  ++tally.deadBoards;
  for (const auto& [a, b] : SwappablePairs(turn)) {
    EXPECT_FALSE(turn.runChecker.CheckSwapExecutable(&turn.At(a.column, a.row), &turn.At(b.column, b.row)))
        << "a move at " << a.column << "," << a.row << " was missed";
  }
}

TEST(CheckerAgreement, CheckersAndResolverAgreeOnRandomBoards) {
  Random random(20240611);
  Tally tally;
  for (int index = 0; index < kBoards; ++index) {
    const int width = random.Range(3, 10);
    const int height = random.Range(3, 9);
    const bool cages = index % 2 == 0;
    TurnBoard turn(width, height);
    const std::vector<std::string> rows = Rows(SettledBoard(random, turn, cages));
    SCOPED_TRACE(testing::Message() << "board " << index << ":\n" << turn.Describe());
    CheckEverySwap(turn, rows, tally);
    CheckHint(turn, rows, turn.runChecker, "run checker", tally);
    CheckHint(turn, rows, turn.squareChecker, "square checker", tally);
    if (!cages) CheckDeadBoard(turn, rows, tally);
    if (HasFailure()) return;
  }
  // The boards must have shown every kind of answer.
  EXPECT_GT(tally.effective, 100);
  EXPECT_GT(tally.ineffective, 100);
  EXPECT_GT(tally.squareOnly, 0);
  EXPECT_GT(tally.combinations, 0);
  EXPECT_GT(tally.hints, kBoards);
  EXPECT_GT(tally.deadBoards, 0);
}

}  // namespace
}  // namespace orchard
