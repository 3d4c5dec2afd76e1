// The turn engine's own steps beyond a single turn: the level's opening, a
// piece that is hit while it clears, and the dead-board reshuffle with its
// bottle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/tile_names.h"
#include "played_level.h"
#include "turn/no_more_move_bottle.h"
#include "turn_board.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using Layer = GridData::GridDynamicType;

TEST(Opening, PiecesGrowInAndPlayStartsAfterTheShowUpOfTheLevelsMode) {
  const struct {
    const char* mode;
    double playing;  // the wait before the show-up, 0.5 s of growth and slide, 0.4 s of bounce
  } cases[] = {
      {"order_fulfillment", 0.5 + 0.9},
      {"boss_battle", 1.0 / 6.0 + 0.9},
      {"popsicle", 1.0 / 6.0 + 0.9},
      {"clear_juice", 1.0 / 6.0 + 0.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    PlayedLevel level(PictureLevelText({"rbr", "yrp"}, std::string(R"("mode": ")") + c.mode + "\""));
    const Tile& piece = *level.At(0, 0).GetTile();
    EXPECT_EQ(piece.node.localScale(), Vec3{}) << "hidden until the show-up";
    const Vec3 place{};
    EXPECT_NE(level.scene.mapBuilding.gridContainer.localPosition(), place) << "the board slides in";
    ASSERT_TRUE(level.RunUntil([&] { return level.events.Count("playing") > 0; }, 5.0));
    ExpectAt(level.events.Times("playing").front(), c.playing, level.dt);
    EXPECT_EQ(level.session.gameManager.gameState, GameManager::GameState::PLAYING);
    EXPECT_NEAR(piece.node.localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(piece.node.localRotation, 0.0f);
    const Vec3 board = level.scene.mapBuilding.gridContainer.localPosition();
    EXPECT_NEAR(board.x, 0.0f, 1e-5f);
    EXPECT_NEAR(board.y, 0.0f, 1e-5f);
    // The first phase fills and checks the board, without the end-of-turn effects.
    level.RunToIdle();
    EXPECT_EQ(level.events.Named("phase_opened").front()["new_turn"], false);
    EXPECT_EQ(level.events.Count("turn_effects"), 0);
    EXPECT_EQ(level.events.Count("phase_closed"), 1);
  }
}

TEST(Opening, PiecesWithoutPicturesNeitherGrowNorTurnAndPlayStartsAsForDrawnOnes) {
  const std::string text = PictureLevelText({"rbr", "yrp"});
  PlayedLevel drawn(text);
  PlayedLevel undrawn(text, drawn.dt, PlayedLevel::kLevel, 1, PlayedLevel::Pictures::LeftOut);
  ASSERT_TRUE(drawn.RunUntil([&] { return drawn.events.Count("playing") > 0; }, 5.0));
  const Vec3 fullSize{1.0f, 1.0f, 1.0f};
  int hiddenOrTurned = 0;
  std::size_t mostTweens = 0;
  const auto watch = [&] {
    for (const auto& cell : undrawn.map().gridList) {
      const Tile* piece = cell->GetTile();
      if (piece != nullptr && (piece->node.localScale() != fullSize || piece->node.localRotation != 0.0f)) {
        ++hiddenOrTurned;
      }
    }
    mostTweens = std::max(mostTweens, undrawn.session.tweens.ActiveCount());
    return undrawn.events.Count("playing") > 0;
  };
  watch();
  ASSERT_TRUE(undrawn.RunUntil(watch, 5.0));
  EXPECT_EQ(hiddenOrTurned, 0);
  EXPECT_EQ(mostTweens, 1u) << "only the board slides in and bounces";
  EXPECT_EQ(undrawn.events.Times("playing"), drawn.events.Times("playing"));
  drawn.RunToIdle();
  undrawn.RunToIdle();
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      ASSERT_NE(undrawn.At(column, row).GetTile(), nullptr);
      EXPECT_EQ(undrawn.At(column, row).GetTile()->tileData, drawn.At(column, row).GetTile()->tileData);
    }
  }
}

TEST(ClearingPiece, IsHitScoredAndFeltByItsNeighboursOnce) {
  const struct {
    const char* name;
    const char* token;
    bool execute;  // through ExecuteTile, else Grid.Damage
    int score;
  } cases[] = {
      {"a special executed twice", "R|", true, 115 + 15},  // its blast runs along the column only
      {"a fruit hit twice", "R", false, 15},
      {"a fruit executed twice", "R", true, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TurnBoard turn({std::string("G ") + c.token + " ."});
    Tile& sugar = turn.board.Place(2, 0, TileType::sugar, TileData::TileColor::blue, 3);
    Grid& cell = turn.At(1, 0);
    cell.gridData.gridDynamicType = Layer::CRACKER_GRID;
    cell.gridData.gridDynamicData = 2;
    Tile& piece = *cell.GetTile();
    for (int hit = 0; hit < 2; ++hit) {
      if (c.execute) {
        turn.map().ExecuteTile(&piece, &cell, false, true);
      } else {
        cell.Damage(true);
      }
      EXPECT_TRUE(piece.isOnClearingProcess);
    }
    EXPECT_EQ(turn.Score(), c.score);
    EXPECT_EQ(cell.gridData.gridDynamicData, 1) << "the layer under it is hit once";
    EXPECT_EQ(sugar.tileData.data, 2) << "the neighbour learns of the clear once";
  }
}

TEST(FallWake, AClearAndALandingInPlayOpenAPhaseAndStartTheFall) {
  using State = GameManager::GameState;
  enum class Event { Clear, Landing, SwapLanding };
  const struct {
    const char* name;
    Event event;
    State state;
    bool wakes;
  } cases[] = {
      {"a clear in play", Event::Clear, State::PLAYING, true},
      {"a clear after the win", Event::Clear, State::WIN, true},
      {"a landing in play", Event::Landing, State::PLAYING, true},
      {"a landing after the win", Event::Landing, State::WIN, false},
      {"the end of a swap", Event::SwapLanding, State::PLAYING, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayedLevel level(PictureLevelText({"rbrgygpbp", "yrpbgoopo"}));
    level.RunToIdle();
    GamePlayController& loop = level.loop();
    ASSERT_FALSE(level.map().isProcessing || loop.dropFlag || loop.dropDiagonalFlag);
    level.session.gameManager.gameState = c.state;
    switch (c.event) {
      case Event::Clear:
        loop.OnTileCleared(Cell(0, 0));
        break;
      case Event::Landing:
        level.At(0, 0).FinishMoving(false);
        break;
      case Event::SwapLanding:
        level.At(0, 0).FinishMoving(true);
        break;
    }
    EXPECT_EQ(level.map().isProcessing, c.wakes);
    EXPECT_EQ(loop.dropFlag, c.wakes);
  }
}

TEST(DeadBoard, TheTutorialOfLevelFourLetsItsFourthPhaseEndWithoutAReshuffle) {
  const struct {
    int level;
    int phasesBefore;
    bool reshuffles;
  } cases[] = {{4, 3, false}, {4, 2, true}, {5, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " after " << c.phasesBefore << " phases");
    TurnBoard turn({"R G B"});  // no move
    NoMoreMoveBottle bottle(turn.board.session);
    turn.map().noMoreMoveBottle = &bottle;
    turn.map().gamePlayController = &turn.board.loop;
    turn.board.session.contance.NUMBER_LEVEL = c.level;
    turn.map().countFFF = c.phasesBefore;
    turn.map().isProcessing = true;
    turn.map().FinishProcessingPhase(true);
    EXPECT_FALSE(turn.map().isProcessing) << "the turn ends either way";
    EXPECT_EQ(bottle.animating, c.reshuffles);
    EXPECT_EQ(turn.board.loop.gameInterceptorCount, c.reshuffles ? 1 : 0);
  }
}

TEST(DeadBoard, TheBottleDealsTheOrdinaryPiecesAgainAndHoldsTheLoopForItsStepsDurations) {
  // Three reds that can be brought in line, but no swap that does it now.
  PlayedLevel level(PictureLevelText({"rgbr", "gbry"}));
  ASSERT_TRUE(level.RunUntil([&] { return level.events.Count("hold_released") > 0; }, 20.0));
  const TraceEvents& events = level.events;
  ASSERT_EQ(events.Count("reshuffle"), 1);
  EXPECT_EQ(events.Named("reshuffle").front()["gave_up"], false);
  EXPECT_EQ(events.Named("reshuffle").front()["pieces"], 8);
  // Piece k of the board flies in after 0.005 k s, for 0.75 x 0.2 s per unit of
  // distance to the bottle's bottom, which sits 0.8 below the board's centre.
  double flights = 0.0;
  for (std::size_t k = 0; k < level.map().gridList.size(); ++k) {
    const Vec3 at = level.map().gridList[k]->node.WorldPosition();
    flights = std::max(flights, 0.005 * static_cast<double>(k + 1) + 0.15 * std::hypot(at.x, at.y + 0.8));
  }
  const double showAndOpen = 0.5 + 0.2;
  const double afterFlights = 0.2 + 1.0 + 0.2 + 1.0 + 0.2 + 0.5 + 0.19;  // close, shake, open, return, close, hide, settle
  const double taken = events.Times("hold_taken").front();
  ExpectAt(events.Times("hold_released").front(), taken + showAndOpen + flights + afterFlights, level.dt);
  EXPECT_NEAR(events.Times("reshuffle").front() - taken, showAndOpen, 2.0 * level.dt);

  level.RunToIdle();
  EXPECT_EQ(events.Count("reshuffle"), 1) << "the dealt board has a move";
  EXPECT_TRUE(level.scene.mapConditionChecker.CheckAvailableMove());
  std::string colours;
  for (const auto& cell : level.map().gridList) colours += TileColorName(cell->GetTile()->tileData.tileColor)[0];
  std::sort(colours.begin(), colours.end());
  EXPECT_EQ(colours, "bbggrrry") << "the same pieces";
  EXPECT_FALSE(level.scene.noMoreMoveBottle.animating);
  EXPECT_TRUE(level.scene.noMoreMoveBottle.tileList.empty());
}

}  // namespace
}  // namespace orchard
