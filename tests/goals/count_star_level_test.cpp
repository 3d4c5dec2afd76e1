/*
 * Checks the level's score bar: awards raise the score, fill the bar and light up to three stars,
 * and after a win they also store the highest level reached and start the score ribbon. The ribbon
 * first slides in and only then counts up to the score, frame by frame on the session's clock.
 * ScoreRig wires a bar to an in-memory store and a recording sound source, so the tests can read
 * what was saved and played.
 */
#include "goals/count_star_level.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/recording_audio_source.h"
#include "platform/session.h"
#include "platform/sqlite_settings_store.h"
#include "progress/stored_keys.h"
#include "services/sound_controller.h"

namespace orchard {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Member order matters. The store comes first so that it outlives the session it is attached to,
// and the session precedes the parts that refer to it. The constructor body sets the thresholds
// after the bar exists, so the bar has to read them when points arrive.
struct ScoreRig {
  explicit ScoreRig(std::array<int, 3> thresholds = {1000, 2000, 3000}) {
    session.settings.Attach(*store);
    session.contance.SCORES = thresholds;
  }
  std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::InMemory();
  Session session;
  RecordingAudioSource effects{session.clock};
  SoundController sound{session, effects};
  CountStarLevel bar{session};

  int StarsShown() const { return bar.star1.active + bar.star2.active + bar.star3.active; }
  // Counts whatever clips were audible, so it equals the number of star sounds only while nothing
  // else plays in the rig.
  std::size_t StarSounds() const { return effects.AudibleClips().size(); }
};

TEST(CountStarLevel, TheBarGrowsByEachAwardsShareOfItsBand) {
  struct Case {
    const char* name;
    std::vector<int> awards;
    int score;
    float fill;
    int stars;
  };
  // The bands fill 0.35, 0.35 and 0.30 of the bar. An award counts wholly in the band the new
  // score falls in: 900 gives 0.315, then 200 reaches 1100 and adds 200 / 1000 * 0.35 = 0.07. The
  // first star lights on reaching its threshold, the other two only above theirs.
  const Case cases[] = {
      {"below the first star", {100, 400}, 500, 0.175f, 0},
      {"first threshold exactly", {1000}, 1000, 0.35f, 1},
      {"award crossing into the first band counts in that band", {900, 200}, 1100, 0.315f + 0.07f, 1},
      {"second threshold exactly shows one star", {1000, 1000}, 2000, 0.70f, 1},
      {"past the second threshold", {1000, 1000, 500}, 2500, 0.70f + 0.15f, 2},
      {"third threshold exactly shows two", {1000, 1000, 1000}, 3000, 1.0f, 2},
      {"past the third fills the bar", {1000, 1000, 1001}, 3001, 1.0f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScoreRig rig;
    for (const int award : c.awards) rig.bar.CountStar(award);
    EXPECT_EQ(rig.session.contance.SCORE, c.score);
    EXPECT_NEAR(rig.bar.ProgressStar.fillAmount, c.fill, 1e-5f);
    EXPECT_EQ(rig.StarsShown(), c.stars);
  }
}

TEST(CountStarLevel, ManySmallAwardsAddUpAndEachStarSoundsOnce) {
  ScoreRig rig;
  // 66 awards make 990; the 67th reaches 1005, lights the first star and counts in the next band.
  // The 33 awards after it must not sound the star again.
  for (int i = 0; i < 100; ++i) rig.bar.CountStar(15);  // 1500: inside the first band
  // 66 awards below 1000 and 34 in the first band.
  EXPECT_NEAR(rig.bar.ProgressStar.fillAmount, 66 * 15 / 1000.0f * 0.35f + 34 * 15 / 1000.0f * 0.35f, 1e-4f);
  EXPECT_TRUE(rig.bar.star1.active);
  EXPECT_TRUE(rig.bar.s1);
  EXPECT_EQ(rig.StarSounds(), 1u);
  for (int i = 0; i < 200; ++i) rig.bar.CountStar(15);  // 4500
  EXPECT_EQ(rig.StarsShown(), 3);
  EXPECT_EQ(rig.StarSounds(), 3u);
  EXPECT_EQ(rig.effects.AudibleClips()[2], "eff_star");
  EXPECT_EQ(rig.bar.ProgressStar.fillAmount, 1.0f);
}

TEST(CountStarLevel, AnAwardThatSkipsABandStillLightsTheStarsBelow) {
  ScoreRig rig({50, 100, 300});
  rig.bar.CountStar(45);
  // The jump from 45 to 110 never stops between 50 and 100, so the first star has to be lit from
  // the second band as well.
  rig.bar.CountStar(65);  // 110: past both the first and second thresholds
  EXPECT_TRUE(rig.bar.star1.active);
  EXPECT_TRUE(rig.bar.star2.active);
  EXPECT_FALSE(rig.bar.star3.active);
  EXPECT_EQ(rig.StarSounds(), 2u);
}

TEST(CountStarLevel, BandsWithoutWidthLeaveTheBarFinite) {
  // The second band is 0 points wide in the first two cases and -1000 in the third, so a plain
  // division by the width would give an infinite, undefined or negative share. Eighty awards reach
  // 1200, past the 1000 thresholds.
  for (const std::array<int, 3> thresholds : {std::array{1000, 1000, 3000}, std::array{0, 0, 0},
                                              std::array{2000, 1000, 3000}}) {
    ScoreRig rig(thresholds);
    for (int i = 0; i < 80; ++i) rig.bar.CountStar(15);
    EXPECT_TRUE(std::isfinite(rig.bar.ProgressStar.fillAmount));
    EXPECT_GE(rig.bar.ProgressStar.fillAmount, 0.0f);
    EXPECT_LE(rig.bar.ProgressStar.fillAmount, 1.0f);
  }
}

TEST(CountStarLevel, PointsBeforeTheWinLeaveTheHighestLevelAndRibbonAlone) {
  ScoreRig rig;
  rig.session.contance.NUMBER_LEVEL = 12;
  rig.bar.CountStar(115);
  rig.session.Run(2.0f, kFrame);
  EXPECT_FALSE(rig.store->HasKey("hlevel"));
  EXPECT_FALSE(rig.bar.scoreRibbon.active);
  EXPECT_EQ(rig.bar.countScore, 0);
}

TEST(CountStarLevel, PointsAfterTheWinRaiseTheHighestLevelAndSaveIt) {
  struct Case {
    int stored;
    int level;
    int expected;
  };
  for (const Case c : {Case{0, 12, 12}, Case{11, 12, 12}, Case{20, 12, 20}}) {
    ScoreRig rig;
    rig.store->SetInt("hlevel", c.stored);
    // Saved beforehand, so unsaved changes found at the end could only come from the bar. The
    // stored level never goes down: 20 stays 20 after winning level 12.
    ASSERT_TRUE(rig.store->Save());
    rig.session.contance.NUMBER_LEVEL = c.level;
    rig.session.contance.GAME_WIN = true;
    rig.bar.CountStar(115);
    EXPECT_EQ(StoredKeys::hlevel().Get(*rig.store), c.expected);
    EXPECT_FALSE(rig.store->HasUnsavedChanges());
  }
}

TEST(CountStarLevel, TheRibbonSlidesToTheMiddleThenCountsUp) {
  ScoreRig rig;
  rig.bar.scoreRibbon.SetLocalPosition({-8.0f, 3.5f, 0.0f});
  rig.session.contance.SCORE = 9885;
  rig.session.contance.GAME_WIN = true;
  rig.bar.CountStar(115);  // 10 000
  EXPECT_TRUE(rig.bar.scoreRibbon.active);
  rig.session.Run(0.25f, kFrame);
  EXPECT_LT(rig.bar.scoreRibbon.localPosition().x, -8.0f) << "an ease-in-back start pulls back first";
  rig.bar.CountStar(115);  // more bonus points while it moves: no second slide
  // Together with the first run this is 0.99 seconds, just short of the one-second slide. The
  // award made on the way must not restart it, or the ribbon would not arrive two frames later.
  rig.session.Run(0.74f, kFrame);
  EXPECT_EQ(rig.bar.countScore, 0) << "the count-up waits for the ribbon";
  EXPECT_FALSE(rig.bar.IsCountingUp());
  rig.session.Step(kFrame);
  rig.session.Step(kFrame);
  EXPECT_EQ(rig.bar.scoreRibbon.localPosition(), (Vec3{0.0f, 3.5f, 0.0f}));
  EXPECT_TRUE(rig.bar.IsCountingUp());
  EXPECT_GT(rig.bar.countScore, 0);
}

TEST(CountStarLevel, TheCountUpIsFastWhileFarFromTheScoreThenSlow) {
  ScoreRig rig;
  rig.session.contance.SCORE = 10000;
  rig.bar.ShowScoreRibbon();
  rig.session.Run(1.0f, kFrame);
  ASSERT_TRUE(rig.bar.IsCountingUp());
  // The frame that ends the slide may already have counted, so the count starts again from 0 to
  // make the steps exact.
  rig.bar.countScore = 0;
  std::vector<int> steps;
  // The limit of 400 frames turns a count-up that never ends into a failed size check instead of a
  // hang.
  for (int frame = 0; frame < 400 && rig.bar.IsCountingUp(); ++frame) {
    const int before = rig.bar.countScore;
    rig.session.Step(kFrame);
    steps.push_back(rig.bar.countScore - before);
  }
  // 96 steps of 99 reach 9504, the first value within 500; then 55 steps of 9 and a last clamped one.
  ASSERT_EQ(steps.size(), 96u + 56u);
  for (std::size_t i = 0; i < 96; ++i) ASSERT_EQ(steps[i], 99) << i;
  for (std::size_t i = 96; i < 151; ++i) ASSERT_EQ(steps[i], 9) << i;
  // After 9504 + 495 = 9999 only 1 is left, so the last step is cut short to avoid passing the
  // score.
  EXPECT_EQ(steps.back(), 10000 - 9504 - 55 * 9);
  EXPECT_EQ(rig.bar.countScore, 10000);

  rig.bar.CountStar(30);  // points after the count-up finished count up again
  rig.session.contance.GAME_WIN = true;
  rig.bar.CountStar(30);
  // Far shorter than a slide, so the ribbon already in place counts again at once. The missing 60
  // points take seven steps: six of 9 and a last one of 6.
  rig.session.Run(0.2f, kFrame);
  EXPECT_EQ(rig.bar.countScore, 10060);
  EXPECT_FALSE(rig.bar.IsCountingUp());
}

TEST(CountStarLevel, RegistersWithTheSessionWhileItLives) {
  Session session;
  {
    CountStarLevel bar(session);
    EXPECT_EQ(session.services.countStarLevel, &bar);
    EXPECT_FALSE(bar.star1.active || bar.star2.active || bar.star3.active || bar.scoreRibbon.active);
    session.contance.GAME_WIN = true;
    bar.CountStar(15);  // no sound player and no attached store: still counts
    EXPECT_EQ(session.contance.SCORE, 15);
    EXPECT_EQ(StoredKeys::hlevel().Get(session.settings.store()), session.contance.NUMBER_LEVEL);
  }
  EXPECT_EQ(session.services.countStarLevel, nullptr);
  // The session outlives the bar, so a slide still running would write to a ribbon that no longer
  // exists.
  session.Run(2.0f, kFrame);  // the ribbon's slide went with the bar
  EXPECT_TRUE(session.frameUpdates.Empty());
}

}  // namespace
}  // namespace orchard
