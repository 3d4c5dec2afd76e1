// Specials in a level played as the game plays it: the double rainbow
// swapped by two taps, and the end-of-level bonus firing its specials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grid.h"
#include "board/tile.h"
#include "turn/played_level.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using Result = ScriptedSwaps::Result;

// Used as a lower bound on the score for one piece: 72 cleared pieces must bring at least 72 * 15
// = 1080.
constexpr int kPiece = 15;

// Eight rows of nine cells, which gives the 72 pieces counted below.
std::string FullBoard() { return PictureLevelText(std::vector<std::string>(8, "?????????")); }

void Turn(Tile& piece, TileType type) {
  piece.SetTileData(TileData(type, TileData::TileColor::blue));
  piece.UpdateTileDisplay();
}

// Press and release each get a frame of their own, so the level runs once with the touch down and
// once with it lifted.
void Tap(PlayedLevel& level, const Grid& cell) {
  level.touches.Press(0, cell.node.WorldPosition(), {});
  level.Frame();
  level.touches.Release(0, cell.node.WorldPosition(), {});
  level.Frame();
}

template <typename Each>
void ForEachCell(PlayedLevel& level, Each each) {
  for (const auto& cell : level.map().gridList) each(*cell);
}

// Puts a rainbow and a magnet side by side and swaps them. A gameInterceptorCount above zero marks
// the time the combination holds the loop; the test times that span, taps inside it, then follows
// the board through clearing and refill.
TEST(DoubleRainbowInPlay, ClearsTheWholeBoardWhileNoTouchIsReadThenTheLevelRefillsAndSettles) {
  PlayedLevel level(FullBoard());
  level.RunToIdle();
  Turn(*level.At(4, 3).GetTile(), TileType::rainbow);
  Turn(*level.At(5, 3).GetTile(), TileType::magnet);
  ASSERT_EQ(level.Swap(Cell(4, 3), Cell(5, 3)), Result::Swapped);
  ASSERT_TRUE(level.RunUntil([&] { return level.loop().gameInterceptorCount > 0; }, 1.0));
  const double start = level.Now();
  EXPECT_EQ(level.events.Count("move"), 1);

  // Two taps that would make a swap, while the combination holds the loop.
  const std::size_t swapsBefore = level.scene.inputControl.swapsMade().size();
  // The two taps use up four frames, which must fit inside the half second hold for the check on
  // accepting input to mean anything.
  Tap(level, level.At(0, 0));
  Tap(level, level.At(1, 0));
  EXPECT_FALSE(level.loop().IsAcceptingInput());
  ASSERT_TRUE(level.RunUntil([&] { return level.loop().gameInterceptorCount == 0; }, 1.0));
  // Both ends of the hold are noticed only on a frame, so the measured span may be off by a frame
  // or two.
  EXPECT_NEAR(level.Now() - start, 0.5, 2.0 * level.dt);
  EXPECT_EQ(level.scene.inputControl.swapsMade().size(), swapsBefore) << "the taps were never read";
  // One tap getting through could select a cell without making a swap, which the swap count alone
  // would not show.
  EXPECT_EQ(level.scene.inputControl.selectedGrid, nullptr);
  int going = 0;
  ForEachCell(level, [&](const Grid& cell) {
    const Tile* piece = cell.GetTile();
    // A cell counts once whether its piece has already left or is still clearing, so the total
    // does not depend on how far the blast has got.
    going += piece == nullptr || piece->isOnClearingProcess;
  });
  EXPECT_EQ(going, 72) << "every piece of the board, the two swapped ones included";
  EXPECT_GE(level.session.contance.SCORE, 72 * kPiece);

  // The combination opens no phase of its own: the first piece to finish clearing does.
  ASSERT_TRUE(level.RunUntil([&] { return level.map().isProcessing; }, 1.0));
  // Waiting for isProcessing first matters: idling straight after the hold could end before the
  // refill has begun.
  level.RunToIdle();
  ASSERT_TRUE(level.loop().IsAcceptingInput()) << "the board settled";
  ForEachCell(level, [&](const Grid& cell) {
    const Tile* piece = cell.GetTile();
    ASSERT_NE(piece, nullptr) << cell.gridPosition.column << "," << cell.gridPosition.row << " refilled";
    EXPECT_FALSE(piece->isMoving || piece->isOnClearingProcess);
  });
  EXPECT_FALSE(level.map().Cascade()) << "no match is left standing";
  EXPECT_EQ(level.Moves(), 13) << "one move spent";
}

// Wins the level with one swap and compares the moves left over with the stars and blasts that
// follow, up to the request for the win dialog.
TEST(EndOfLevelBonus, TheMovesLeftBecomeSpecialsThatFireBeforeTheWinDialog) {
  PlayedLevel level(FullBoard());
  level.RunToIdle();
  const MapController& map = level.map();
  // The two help tiles supply a swap that works on whatever board was dealt.
  ASSERT_TRUE(map.helpTile1 != nullptr && map.helpTile2 != nullptr);
  const GridPosition from = map.helpTile1->grid->gridPosition;
  const GridPosition to = map.helpTile2->grid->gridPosition;
  // The goal is met by this move.
  level.session.contance.GAME_WIN = true;
  ASSERT_EQ(level.Swap(from, to), Result::Swapped);
  ASSERT_TRUE(level.RunUntil([&] { return level.events.Count("move") == 1; }, 1.0));
  // Read after the move event and before the bonus, because the bonus brings the count down to 0.
  const int movesLeft = level.Moves();
  ASSERT_TRUE(level.RunUntil([&] { return level.scene.popupGame.requests().Count("Win") > 0; }, 120.0));

  const std::vector<Json> stars = level.events.Named("bonus_star");
  ASSERT_EQ(static_cast<int>(stars.size()), movesLeft);
  const double bonusStart = stars.front()["t"].get<double>();
  int bonusBlasts = 0;
  for (const Json& fired : level.events.Named("special_fired")) {
    // Blasts before the first star come from the winning swap and its cascades, not from the
    // bonus.
    if (fired["t"].get<double>() < bonusStart) continue;
    ++bonusBlasts;
    // While the level is being won every special fires as a line.
    EXPECT_TRUE(fired["type"] == "row_breaker" || fired["type"] == "column_breaker") << fired.dump();
  }
  // A lower bound: with 5 moves left, 5 blasts pass and so do 8, as falling pieces may set off
  // more.
  EXPECT_GE(bonusBlasts, movesLeft) << "each star's special fired";
  EXPECT_EQ(level.Moves(), 0);
}

}  // namespace
}  // namespace orchard
