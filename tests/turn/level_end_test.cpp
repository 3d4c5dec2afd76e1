// How a level ends at the end of a turn: the extra-moves offer once, the lose
// dialog after the second run-out, the end-of-level bonus and the win dialog,
// what is stored for a win, and a dead board that cannot be dealt a move.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "played_level.h"
#include "progress/stored_keys.h"

namespace orchard {
namespace {

using Result = ScriptedSwaps::Result;

// Three groups side by side, each with one swap that makes a run in the top
// row; nothing falls and nothing refills.
const std::vector<std::string> kThreeGroups{"rbrgygpbp",
                                            "yrpbgoopo"};
const std::string kNoRefill = R"("layers": {"18": {"0_0": {"type": "spawner", "data": {"name": "empty"}}}})";

std::string ThreeGroups(int limit) {
  return PictureLevelText(kThreeGroups, kNoRefill + R"(, "limit": [{"value": )" + std::to_string(limit) + "}]");
}

double RequestTime(const CallRecorder& calls, const char* name) { return calls.LastTime(name).value_or(-1.0); }

// What the extra-moves dialog does when the player buys moves.
void BuyMoves(PlayedLevel& level, int moves) {
  level.scene.popupGame.dialogBuyMove.active = false;
  level.scene.popupGame.panelPopup.active = false;
  level.session.gameManager.MOVE += moves;
  level.loop().isReceivingInput = true;
  level.session.contance.GAME_LOSE = false;
}

// Runs until the turn the last swap started has ended; the time it ended.
double RunToTurnEnd(PlayedLevel& level) {
  const double swap = level.events.Times("swap").back();
  EXPECT_TRUE(level.RunUntil([&] { return level.events.FirstTime("move", swap).has_value(); }));
  const double move = *level.events.FirstTime("move", swap);
  EXPECT_TRUE(level.RunUntil([&] { return level.events.FirstTime("phase_closed", move).has_value(); }));
  return *level.events.FirstTime("phase_closed", move);
}

TEST(LevelEnd, TheExtraMovesOfferComesOnceAndTheSecondRunOutLosesHalfASecondAfterTheCheck) {
  PlayedLevel level(ThreeGroups(1));  // one move
  const PopupGame& popup = level.scene.popupGame;
  level.RunToIdle();
  ASSERT_EQ(level.Moves(), 1);
  ASSERT_EQ(level.Swap(Cell(1, 1), Cell(1, 0)), Result::Swapped);
  const double firstEnd = RunToTurnEnd(level);
  EXPECT_FALSE(level.loop().isReceivingInput) << "no input once the moves are gone";
  level.RunFor(5.0);
  EXPECT_EQ(popup.requests().Count("BeforeLose"), 1);
  ExpectAt(RequestTime(popup.requests(), "BeforeLose"), firstEnd + 0.55, level.dt);
  EXPECT_TRUE(level.session.contance.GAME_LOSE);
  EXPECT_TRUE(level.loop().isShowBuyMove);
  EXPECT_EQ(popup.requests().Count("Lose"), 0) << "the offer waits for its answer";

  BuyMoves(level, 1);
  ASSERT_EQ(level.Swap(Cell(4, 1), Cell(4, 0)), Result::Swapped);
  const double secondEnd = RunToTurnEnd(level);
  level.RunFor(5.0);
  EXPECT_EQ(popup.requests().Count("BeforeLose"), 1) << "offered once per level";
  ASSERT_EQ(popup.requests().Count("Lose"), 1);
  ExpectAt(level.scene.loopServices.requests().LastTime("ShowAds").value_or(-1.0), secondEnd + 0.55, level.dt);
  ExpectAt(RequestTime(popup.requests(), "Lose"), secondEnd + 0.55 + 0.5, level.dt);
  EXPECT_EQ(level.Moves(), 0);
}

TEST(LevelEnd, AWinWithMovesLeftTurnsThemIntoSpecialsFiresThemAllThenOpensTheWinDialog) {
  PlayedLevel level(ThreeGroups(20));
  const PopupGame& popup = level.scene.popupGame;
  ISettingsStore& store = level.session.settings.store();
  level.RunToIdle();
  const int moves = level.Moves();
  level.touches.PressKey(Key::F12);  // the developer key wins the level
  ASSERT_TRUE(level.RunUntil([&] { return level.events.Count("state_check") > 1; }));
  const double check = level.events.Times("state_check").back();
  EXPECT_TRUE(StoredKeys::Level(PlayedLevel::kLevel).IsFinished(store));
  EXPECT_EQ(StoredKeys::hlevel().Get(store), PlayedLevel::kLevel);

  ASSERT_TRUE(level.RunUntil([&] { return popup.requests().Count("Win") > 0; }, 300.0));
  const std::vector<double> stars = level.events.Times("bonus_star");
  ASSERT_EQ(static_cast<int>(stars.size()), moves) << "one star per move left";
  ExpectAt(stars.front(), check + 5.0, level.dt);
  for (std::size_t i = 1; i < stars.size(); ++i) ExpectAt(stars[i], stars[i - 1] + 0.05, level.dt);
  EXPECT_EQ(level.Moves(), 0);
  EXPECT_GT(level.events.Count("special"), 0) << "stars turned pieces into breakers";
  // The first walk waits 0.35 s after the last star and 0.5 s before each special.
  std::vector<double> fired;
  for (const Json& line : level.events.Named("score")) {
    if (line["added"] == 115) fired.push_back(line["t"].get<double>());
  }
  ASSERT_FALSE(fired.empty());
  ExpectAt(fired.front(), stars.back() + 0.35 + 0.5, level.dt);
  for (const auto& cell : level.map().gridList) {
    const Tile* piece = cell->GetTile();
    EXPECT_FALSE(piece != nullptr && piece->isSpecialActivable) << "no special is left when the dialog opens";
  }
  // The walk that finds no special asks for a pause of 0.5 + 0.15 s, and the dialog comes 1.5 s later.
  const double win = RequestTime(popup.requests(), "Win");
  double walkEnd = -1.0;
  for (const Json& line : level.events.Named("pause")) {
    if (std::abs(line["seconds"].get<double>() - 0.65) < 1e-6 && line["t"].get<double>() <= win) {
      walkEnd = line["t"].get<double>();
    }
  }
  ExpectAt(win, walkEnd + 1.5, level.dt);
  level.RunFor(10.0);
  EXPECT_EQ(popup.requests().Count("Win"), 1);
  EXPECT_EQ(level.scene.loopServices.requests().Count("ShowAds"), 1);
}

TEST(LevelEnd, AWinOnTheLastMoveWithNoSpecialLeftStillRecordsTheHighestLevelWon) {
  PlayedLevel level(ThreeGroups(20));
  ISettingsStore& store = level.session.settings.store();
  level.RunToIdle();
  level.session.gameManager.MOVE = 0;
  level.touches.PressKey(Key::F12);
  level.RunFor(0.1);
  const double won = level.Now();
  level.RunFor(5.0);
  EXPECT_TRUE(level.events.FirstTime("score", won - 0.1) == std::nullopt) << "no points after the win";
  EXPECT_TRUE(StoredKeys::Level(PlayedLevel::kLevel).IsFinished(store));
  EXPECT_EQ(StoredKeys::hlevel().Get(store), PlayedLevel::kLevel);
  EXPECT_EQ(level.events.Count("bonus_star"), 0);
  const double check = level.events.Times("state_check").back();
  ExpectAt(RequestTime(level.scene.popupGame.requests(), "Win"), check + 1.5, level.dt);
}

TEST(LevelEnd, ADeadBoardThatCannotBeDealtAMoveIsReshuffledOnceAndTheLevelIsLost) {
  // Two pieces of each colour: no arrangement has a move.
  PlayedLevel level(PictureLevelText({"rgb", "gbr"}));
  level.RunFor(30.0);
  const TraceEvents& events = level.events;
  ASSERT_EQ(events.Count("reshuffle"), 1);
  EXPECT_EQ(events.Named("reshuffle").front()["gave_up"], true);
  EXPECT_EQ(events.Named("reshuffle").front()["pieces"], 6);
  EXPECT_EQ(events.Count("hold_taken"), 1);
  EXPECT_EQ(events.Count("hold_released"), 1);
  EXPECT_EQ(level.loop().gameInterceptorCount, 0);
  EXPECT_EQ(events.Count("dead_board"), 1);
  EXPECT_EQ(level.Moves(), 0);
  const CallRecorder& dialogs = level.scene.popupGame.requests();
  EXPECT_EQ(dialogs.Count("BeforeLose"), 0) << "moves cannot help this board";
  ASSERT_EQ(dialogs.Count("Lose"), 1);
  ExpectAt(RequestTime(dialogs, "Lose"), events.Times("dead_board").front() + 0.55 + 0.5, level.dt);
  EXPECT_TRUE(level.session.contance.GAME_LOSE);
}

}  // namespace
}  // namespace orchard
