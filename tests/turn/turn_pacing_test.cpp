// A turn as the player makes it, through two taps, on virtual time: the
// swap's slides, the move it spends, the loop's pauses between phase steps at
// different frame times, cascades until the board is still, and the hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "played_level.h"

namespace orchard {
namespace {

using Result = ScriptedSwaps::Result;

// Three groups side by side, each with one swap that makes a run in the top
// row ((1,1)-(1,0), (4,1)-(4,0), (7,1)-(7,0)). Nothing above falls and only
// the bottom-left cell could refill, so a match moves nothing.
const std::vector<std::string> kThreeGroups{"rbrgygpbp",
                                            "yrpbgoopo"};
constexpr const char* kOneSpawner = R"("18": {"0_0": {"type": "spawner", "data": {"name": "empty"}}})";
constexpr const char* kRedMark = R"("19": {"8_0": {"color": "red"}})";

std::string ThreeGroups(bool colourCell = false) {
  const std::string layers = std::string(kOneSpawner) + (colourCell ? std::string(", ") + kRedMark : "");
  return PictureLevelText(kThreeGroups, R"("layers": {)" + layers + "}");
}

// A wait the loop counts down frame by frame ends within two frames after it.
void ExpectWaited(double from, double to, double wait, float dt) {
  SCOPED_TRACE("from " + std::to_string(from) + " to " + std::to_string(to));
  ExpectAt(to - from, wait, dt);
}

double After(const TraceEvents& events, const char* event, double from) {
  const std::optional<double> time = events.FirstTime(event, from);
  EXPECT_TRUE(time.has_value()) << event << " after " << from;
  return time.value_or(-1.0);
}

TEST(TurnPacing, ASwapThatFormsNothingGoesAndComesBackIn038SecondsForFree) {
  PlayedLevel level(ThreeGroups());
  level.RunToIdle();
  const int moves = level.Moves();
  Tile* first = level.At(0, 1).GetTile();
  Tile* second = level.At(1, 1).GetTile();
  ASSERT_EQ(level.Swap(Cell(0, 1), Cell(1, 1)), Result::Bounced);
  const double start = level.events.Times("swap").back();
  EXPECT_TRUE(level.map().isSwapping);
  level.RunUntil([&] { return level.Now() >= start + 0.1; });
  EXPECT_EQ(level.At(1, 1).GetTile(), first) << "there";
  ASSERT_TRUE(level.RunUntil([&] { return !level.map().isSwapping; }));
  ExpectWaited(start, level.Now(), 0.38, level.dt);
  EXPECT_EQ(level.At(0, 1).GetTile(), first) << "and back";
  EXPECT_EQ(level.At(1, 1).GetTile(), second);
  level.RunFor(1.0);
  EXPECT_EQ(level.Moves(), moves);
  EXPECT_EQ(level.events.Count("move"), 0);
  EXPECT_EQ(level.events.Count("phase_opened"), 1) << "only the opening's";
  EXPECT_EQ(level.audio.AudibleClips().back(), "wrong");
}

class PacedTurn : public ::testing::TestWithParam<float> {};

TEST_P(PacedTurn, ARealSwapSpendsAMoveAfter019AndTheFirstFallComes03Later) {
  const float dt = GetParam();
  PlayedLevel level(ThreeGroups(), dt);
  level.RunToIdle();
  const int moves = level.Moves();
  ASSERT_EQ(level.Swap(Cell(1, 1), Cell(1, 0)), Result::Swapped);
  level.RunToIdle();
  const TraceEvents& events = level.events;
  const double start = events.Times("swap").back();
  const double move = After(events, "move", start);
  ExpectWaited(start, move, 0.19, dt);
  EXPECT_EQ(events.Named("move").back()["moves_left"], moves - 1);
  EXPECT_EQ(level.Moves(), moves - 1);
  EXPECT_EQ(events.Cells("cleared"), (std::vector<GridPosition>{{1, 0}, {1, 2}, {1, 1}}));
  const double drop = After(events, "drop", move);
  ExpectWaited(move, drop, 0.3, dt);
  // Nothing falls: the straight step, the diagonal step and the cascade check come in one frame.
  EXPECT_EQ(After(events, "diagonal", move), drop);
  EXPECT_EQ(After(events, "cascade", move), drop);
  EXPECT_GT(After(events, "phase_closed", move), drop);
}

TEST_P(PacedTurn, ARefillIsWaitedForAndAQuarterSecondMore) {
  const float dt = GetParam();
  // Every top cell refills its column.
  PlayedLevel level(PictureLevelText({"rbr", "yrp"}), dt);
  level.RunToIdle();
  ASSERT_EQ(level.Swap(Cell(1, 1), Cell(1, 0)), Result::Swapped);
  level.RunToIdle();
  const TraceEvents& events = level.events;
  const double move = events.Times("move").back();
  const double drop = After(events, "drop", move);
  const std::vector<double> spawned = events.Times("spawned");
  EXPECT_EQ(std::count(spawned.begin(), spawned.end(), drop), 3) << "one piece per emptied column";
  // The new pieces enter one cell above the spawners and land 0.1 s later.
  EXPECT_NEAR(events.Named("pause").back()["seconds"].get<double>(), 0.1 + 0.15, 1e-6);
  ExpectWaited(drop, After(events, "diagonal", drop), 0.1 + 0.15, dt);
}

TEST_P(PacedTurn, OnALevelWithColourCellsEveryCascadeCheckWaitsASecondPause) {
  const float dt = GetParam();
  for (const bool colourCell : {false, true}) {
    SCOPED_TRACE(colourCell ? "with a colour cell" : "without");
    PlayedLevel level(ThreeGroups(colourCell), dt);
    level.RunToIdle();
    ASSERT_EQ(level.Swap(Cell(1, 1), Cell(1, 0)), Result::Swapped);
    level.RunToIdle();
    const TraceEvents& events = level.events;
    const double move = events.Times("move").back();
    const double diagonal = After(events, "diagonal", move);
    const double cascade = After(events, "cascade", move);
    if (!colourCell) {
      EXPECT_EQ(cascade, diagonal);
      continue;
    }
    // The move's pause of 0.15 + 0.15 s, then 0.15 s more.
    const Json pause = events.Named("pause").back();
    EXPECT_NEAR(pause["colour_seconds"].get<double>(), 0.45, 1e-6);
    ExpectWaited(diagonal, cascade, 0.45, dt);
    EXPECT_EQ(events.Cells("repaint"), (std::vector<GridPosition>{Cell(8, 0)}));
    EXPECT_GT(events.Times("repaint").front(), move) << "the player's first action repaints, the opening does not";
    EXPECT_EQ(level.At(8, 0).GetTile()->tileData.tileColor, TileData::TileColor::red);
  }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, PacedTurn, ::testing::Values(1.0f / 60.0f, 1.0f / 240.0f));

TEST(TurnPacing, CascadesResolveUntilTheBoardIsStill) {
  // One column, bottom row last: the swap's run at rows 2 to 4 lets the green
  // above fall onto the two below it.
  PlayedLevel level(PictureLevelText({"y", "g", "r", "r", "g", "r", "g"},
                                     R"("layers": {)" + std::string(kOneSpawner) + "}"));
  level.RunToIdle();
  ASSERT_EQ(level.Swap(Cell(0, 1), Cell(0, 2)), Result::Swapped);
  ASSERT_TRUE(level.RunUntil([&] { return level.events.Count("move") > 0; }));
  const double move = level.events.Times("move").back();
  ASSERT_TRUE(level.RunUntil([&] { return level.events.FirstTime("phase_closed", move).has_value(); }));
  std::vector<bool> matched;
  for (const Json& line : level.events.Named("cascade")) {
    if (line["t"].get<double>() > move) matched.push_back(line["matched"].get<bool>());
  }
  // The fall's run, then a check that finds nothing, the end-of-turn effects and a last check.
  EXPECT_EQ(matched, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(level.events.Cells("cleared"),
            (std::vector<GridPosition>{{3, 0}, {4, 0}, {2, 0}, {1, 0}, {2, 0}, {0, 0}}));
  EXPECT_TRUE(level.map().processingGrids.empty());
  for (const auto& cell : level.map().gridList) {
    EXPECT_FALSE(level.scene.mapConditionChecker.CheckHitInGrid(cell.get())) << "no match is left";
  }
  EXPECT_EQ(level.At(0, 0).GetTile()->tileData.tileColor, TileData::TileColor::yellow) << "the last piece fell";
}

TEST(TurnPacing, TheHintShowsTenSecondsAfterTheBoardIsIdleAndGoesWhenAPhaseOpens) {
  PlayedLevel level(ThreeGroups());
  level.RunUntil([&] { return level.events.Count("phase_closed") > 0; });
  const double idle = level.events.Times("phase_closed").front();
  ASSERT_TRUE(level.RunUntil([&] { return level.events.Count("hint") > 0; }, 20.0));
  ExpectWaited(idle, level.events.Times("hint").front(), 10.0, level.dt);
  const Json cells = level.events.Named("hint").front()["cells"];
  const MapController& map = level.map();
  EXPECT_EQ(cells, Json::array({Json::array({map.helpTile1->grid->gridPosition.column, map.helpTile1->grid->gridPosition.row}),
                                Json::array({map.helpTile2->grid->gridPosition.column, map.helpTile2->grid->gridPosition.row})}));
  EXPECT_NE(map.helpTile1ID, 0u);

  ASSERT_EQ(level.Swap(Cell(4, 1), Cell(4, 0)), Result::Swapped);
  level.RunToIdle();
  ASSERT_EQ(level.events.Count("hint_hidden"), 1);
  const double opened = level.events.Times("phase_opened").back();
  EXPECT_EQ(level.events.Times("hint_hidden").front(), opened);
  EXPECT_EQ(map.helpTile1ID, 0u);
  // The countdown starts again from the move.
  level.RunFor(9.0);
  EXPECT_EQ(level.events.Count("hint"), 1);
  level.RunFor(2.0);
  EXPECT_EQ(level.events.Count("hint"), 2);
}

}  // namespace
}  // namespace orchard
