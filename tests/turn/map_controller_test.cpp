// The turn engine's own steps: executing a piece, opening a phase, the hint,
// and the resolver's swap entry.
#include <gtest/gtest.h>

#include "turn_board.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;

// No time is stepped, so only what ExecuteTile does at once is seen: the piece is marked as
// clearing, its cell is listed as empty and the score is added. A breaker or bomb gets 115 for its
// effect and 15 for the clear, 130 in all; with effects ignored the 115 drops out. The rainbow and
// the magnet score like plain pieces here.
TEST(ExecuteTile, ASpecialScores115AndIsClearedOtherPiecesAreOnlyCleared) {
  const struct {
    const char* token;
    bool ignoreEffect;
    int score;
  } cases[] = {
      {"R-", false, 115 + 15}, {"G|", false, 115 + 15}, {"B*", false, 115 + 15}, {"Yx", false, 115 + 15},
      {"R-", true, 15},        {"@", false, 15},        {"&", false, 15},        {"R", false, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.token << (c.ignoreEffect ? " ignoring effects" : ""));
    TurnBoard turn({c.token});
    Grid& cell = turn.At(0, 0);
    Tile& piece = *cell.GetTile();
    turn.map().ExecuteTile(&piece, &cell, c.ignoreEffect, false);
    EXPECT_TRUE(piece.isOnClearingProcess);
    EXPECT_EQ(turn.Score(), c.score);
    EXPECT_EQ(turn.map().emptyGrids, std::vector<Grid*>{&cell});
  }
}

// The second call on a piece already clearing must change nothing, or the cell would be listed
// twice and the score would reach 30.
TEST(ExecuteTile, ACellIsListedEmptyOnceAndAPieceWithoutACellIsLeftAlone) {
  TurnBoard turn({"R G"});
  Grid& cell = turn.At(0, 0);
  Tile& piece = *cell.GetTile();
  turn.map().ExecuteTile(&piece, &cell, false, false);
  turn.map().ExecuteTile(&piece, &cell, false, false);
  EXPECT_EQ(turn.map().emptyGrids, std::vector<Grid*>{&cell});

  // This piece is a breaker that sits in no cell, though a cell is passed along with it. Had it
  // been executed, the score would show its 115; the final 15 is still that of the first clear.
  Tile& loose = turn.board.Loose(TileType::row_breaker);
  turn.map().ExecuteTile(&loose, &cell, false, false);
  turn.map().ExecuteTile(nullptr, &cell, false, false);
  EXPECT_FALSE(loose.isOnClearingProcess);
  EXPECT_EQ(turn.Score(), 15);
}

// The sugar beside the cleared piece starts with 3 in its data, and one clear next to it takes off
// exactly one.
TEST(ExecuteTile, TheNeighboursLearnOfTheClearOnlyWhenAsked) {
  for (const bool affectNearby : {false, true}) {
    TurnBoard turn({"R ."});
    Tile& sugar = turn.board.Place(1, 0, TileType::sugar, TileData::TileColor::blue, 3);
    turn.map().ExecuteTile(turn.PieceAt(0, 0), &turn.At(0, 0), false, affectNearby);
    EXPECT_EQ(sugar.tileData.data, affectNearby ? 2 : 3);
  }
}

// The flag for the end of the turn is decided only at the moment a phase goes from closed to open.
TEST(StartProcessingPhase, OnlyAPhaseOpenedByAPlayerMoveOwesItsEndOfTurn) {
  TurnBoard turn({"R"});
  MapController& map = turn.map();
  map.StartProcessingPhase(false);
  EXPECT_TRUE(map.isProcessing);
  EXPECT_FALSE(map.canRunFinishTurn);
  // Asking as a player move does not help while isProcessing is still set from the call before, so
  // a cascade's phase cannot turn into a player's.
  map.StartProcessingPhase(true);
  EXPECT_FALSE(map.canRunFinishTurn) << "a phase was already open";

  // Closing the phase by hand lets the next call count as an opening.
  map.isProcessing = false;
  map.StartProcessingPhase(true);
  EXPECT_TRUE(map.canRunFinishTurn);
}

TEST(Hint, ThePairLeansTowardsEachOtherUntilAPhaseOpens) {
  TurnBoard turn({"R G"});
  MapController& map = turn.map();
  Tile& left = *turn.PieceAt(0, 0);
  Tile& right = *turn.PieceAt(1, 0);
  const Vec3 leftAt = left.node.WorldPosition();
  const Vec3 rightAt = right.node.WorldPosition();
  map.SetHelpGrid(&turn.At(0, 0), &turn.At(1, 0));
  EXPECT_EQ(map.helpTile1, &left);
  EXPECT_EQ(map.helpTile2, &right);

  map.ShowHelp();
  // The lean takes 0.4 s to go 0.1 towards the partner and another 0.4 s to return.
  turn.board.Step(0.4f);
  EXPECT_NEAR(left.node.WorldPosition().x, leftAt.x + 0.1f, 1e-4f);
  EXPECT_NEAR(right.node.WorldPosition().x, rightAt.x - 0.1f, 1e-4f);
  turn.board.Step(0.4f);
  EXPECT_NEAR(left.node.WorldPosition().x, leftAt.x, 1e-4f) << "and back";

  // Stops a quarter of the way through the 0.8 s cycle, with the pieces off their places, so that
  // the zero position below proves a reset and not a lean that happened to be at rest.
  turn.board.Step(0.2f);
  map.StartProcessingPhase(false);
  EXPECT_EQ(map.helpTile1, nullptr);
  EXPECT_EQ(map.helpTile2, nullptr);
  EXPECT_EQ(map.helpTile1ID, 0u);
  EXPECT_EQ(left.node.localPosition(), Vec3{});
  // A lean still running would have moved the piece again in this time.
  turn.board.Step(0.3f);
  EXPECT_EQ(left.node.localPosition(), Vec3{}) << "the lean has stopped";
}

// The second cell is empty, so there is no pair: ShowHelp starts no lean and the id keeps its idle
// value of 0.
TEST(Hint, NothingShowsWithoutBothPieces) {
  TurnBoard turn({"R ."});
  MapController& map = turn.map();
  map.SetHelpGrid(&turn.At(0, 0), &turn.At(1, 0));
  map.ShowHelp();
  EXPECT_EQ(map.helpTile1ID, 0u);
  turn.board.Step(0.2f);
  EXPECT_EQ(turn.PieceAt(0, 0)->node.localPosition(), Vec3{});
}

TEST(ProcessSwap, AMatchingSwapOpensANewTurnAndLocksSwapsBriefly) {
  TurnBoard turn({"_ _ R _",
                  "R R G _"});
  Grid& a = turn.At(2, 0);
  Grid& b = turn.At(2, 1);
  // The resolver works on the board as it stands after the exchange, so the pieces change places
  // first; the lower row then reads R R R.
  turn.ExchangePieces(a, b);
  EXPECT_TRUE(turn.resolver.ProcessInput({&a, &b}, GameEnum::ProcessType::SWAP));
  MapController& map = turn.map();
  EXPECT_TRUE(map.isProcessing);
  EXPECT_TRUE(map.canRunFinishTurn);
  EXPECT_TRUE(turn.board.loop.executeFlag);
  EXPECT_TRUE(map.isSwapping);
  // The swap lock outlasts the call by a fixed time: it still holds at 0.28 s and is gone by 0.30
  // s.
  turn.board.Step(0.28f);
  EXPECT_TRUE(map.isSwapping);
  turn.board.Step(0.02f);
  EXPECT_FALSE(map.isSwapping);
}

// After the exchange the column breaker is at (0,1) and the row breaker at (1,1). Column 0 and row
// 1 share the cell (0,1), so three different pieces clear and (1,0) is left alone.
TEST(ProcessSwap, TwoSpecialsCombineWithoutLookingForMatches) {
  TurnBoard turn({"R- R|",
                  "R  R"});
  Grid& a = turn.At(0, 1);
  Grid& b = turn.At(1, 1);
  turn.ExchangePieces(a, b);
  EXPECT_TRUE(turn.resolver.ProcessSwap(&a, &b));
  // The column through the first cell and the row through the second, at once.
  EXPECT_EQ(turn.ClearingCount(), 3);
  EXPECT_FALSE(turn.PieceAt(1, 0)->isOnClearingProcess);
  EXPECT_FALSE(turn.map().isProcessing) << "the combination runs its own phase";
  EXPECT_TRUE(turn.map().isSwapping);
}

TEST(ProcessInput, OtherProcessTypesDoNothing) {
  TurnBoard turn({"R R R"});
  std::vector<Grid*> cells;
  for (const auto& cell : turn.map().gridList) cells.push_back(cell.get());
  EXPECT_FALSE(turn.resolver.ProcessInput(cells, GameEnum::ProcessType::NONE));
  EXPECT_FALSE(turn.resolver.ProcessInput(cells, GameEnum::ProcessType::CHAIN));
  EXPECT_FALSE(turn.resolver.ProcessInput({&turn.At(0, 0)}, GameEnum::ProcessType::SWAP));
  EXPECT_EQ(turn.ClearingCount(), 0);
  // The same cells resolve as a cascade, which shows that the refusals above came from the process
  // type, or from a swap given one cell, and not from a board without a match.
  EXPECT_TRUE(turn.resolver.ProcessInput(cells, GameEnum::ProcessType::CASCADE));
}

TEST(ActiveMatchProcessAt, BusyPiecesAreNotResolved) {
  TurnBoard turn({"R R R"});
  Tile& first = *turn.PieceAt(0, 0);
  first.isMoving = true;
  EXPECT_FALSE(turn.resolver.ActiveMatchProcessAt(&turn.At(0, 0), false, Direction::UNKNOWN));
  EXPECT_FALSE(turn.resolver.ActiveMatchProcessAt(&turn.At(1, 0), false, Direction::UNKNOWN))
      << "a moving piece joins no run";
  // The flag for a swapped piece lets the moving piece start its own match. All three are marked
  // as clearing by it, which is why the next call on the middle cell fails.
  EXPECT_TRUE(turn.resolver.ActiveMatchProcessAt(&turn.At(0, 0), true, Direction::RIGHT)) << "unless just swapped";
  EXPECT_FALSE(turn.resolver.ActiveMatchProcessAt(&turn.At(1, 0), false, Direction::UNKNOWN)) << "now clearing";
  EXPECT_FALSE(turn.resolver.ActiveMatchProcessAt(nullptr, false, Direction::UNKNOWN));
}

}  // namespace
}  // namespace orchard
