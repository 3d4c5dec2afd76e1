/*
 * Tests the sound effects through a source that records each play with its clip, time and volume.
 * Plain effects play on every call, while three throttled ones play once and then ignore calls
 * until a reset scheduled on the session's clock lets them through again. Time moves only when a
 * test steps the session, so the throttle can be checked to the frame. The last test covers
 * lifetime: a controller can be destroyed while its reset is still pending.
 */
#include "services/sound_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/recording_audio_source.h"
#include "platform/session.h"

namespace orchard {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SoundRig {
  Session session;
  RecordingAudioSource source{session.clock};
  SoundController sound{session, source};
};

TEST(SoundController, EachEffectPlaysItsClipOnceAtItsVolume) {
  SoundRig rig;
  SoundController& s = rig.sound;
  s.eat_Volume = 0.25f;
  rig.source.SetVolume(0.8f);
  struct Row {
    void (SoundController::*play)();
    // A reference into the rig's controller, so the expected clip is whatever the controller holds
    // and the rig has to outlive the table.
    const std::string& clip;
  };
  const Row rows[] = {
      {&SoundController::Click, s.soundClips[0]},        {&SoundController::Swap_Move, s.swap_Sound},
      {&SoundController::EatSoundPlay, s.eat_Sound},     {&SoundController::WrongSwap, s.wrong_Sound},
      {&SoundController::IceSoundPlay, s.ice_Sound},     {&SoundController::WinStarSoundPlay, s.winStar_Sound},
      {&SoundController::StarSoundPlay, s.starSound},    {&SoundController::effStarPlay, s.effStarSound},
      {&SoundController::dropSoundPlay, s.dropSound},    {&SoundController::glassSoundPlay, s.glassSound},
      {&SoundController::rewardedPlay, s.rewardedSound}, {&SoundController::iceCreamPlay, s.iceCreamSound},
      {&SoundController::OrderSound, s.orderSound},      {&SoundController::BlendedSound, s.blendedSound},
      {&SoundController::CowSound, s.cowSound},          {&SoundController::rocket_Sound, s.rocketSound},
      {&SoundController::Hammer, s.eatItemSoundClips[0]},
  };
  std::vector<std::string> expected;
  for (const Row& row : rows) {
    (s.*row.play)();
    expected.push_back(row.clip);
  }
  EXPECT_EQ(rig.source.AudibleClips(), expected);
  const std::set<std::string> distinct(expected.begin(), expected.end());
  // The set drops duplicates, so equal sizes mean that no two effects share a clip.
  EXPECT_EQ(distinct.size(), expected.size()) << "every effect has a clip of its own";
  // Index 2 is the third row, EatSoundPlay: 0.25 * 0.8 = 0.2.
  EXPECT_FLOAT_EQ(rig.source.events()[2].volume, 0.25f * 0.8f) << "the eat volume, on the source's volume";
}

TEST(SoundController, ThrottledEffectsPlayAtMostOncePerInterval) {
  struct Row {
    const char* name;
    void (SoundController::*play)(float);
    std::string clip;
  };
  const Row rows[] = {
      {"MatchSwap", &SoundController::MatchSwap, "eat"},
      {"ExplodeBoom", &SoundController::ExplodeBoom, "boom"},
      {"ExplodeThunder", &SoundController::ExplodeThunder, "thunder"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh rig for each row starts the clock at zero with nothing held back.
    SoundRig rig;
    const auto stepFrames = [&](int frames) {
      for (int i = 0; i < frames; ++i) rig.session.Step(kFrame);
    };
    // The asks fall on frames 0, 3, 6, 9 and 12, and the loop ends on frame 15. The steps after it
    // lead to frame 17, then to frame 18, which is 18 / 60 = 0.3 s.
    for (int call = 0; call < 5; ++call) {  // five asks within 0.2 s
      (rig.sound.*row.play)(0.3f);
      stepFrames(3);
    }
    stepFrames(2);  // 0.283 s after the first: still held
    (rig.sound.*row.play)(0.3f);
    EXPECT_EQ(rig.source.AudibleClips(), std::vector<std::string>{row.clip});
    // The hold ends here: the first of the two asks plays and starts a new interval, which
    // swallows the second.
    stepFrames(1);  // 0.3 s
    (rig.sound.*row.play)(0.3f);
    (rig.sound.*row.play)(0.3f);
    EXPECT_EQ(rig.source.AudibleClips(), (std::vector<std::string>{row.clip, row.clip}));
    // Index 1 is the second play, so refused asks leave no event behind.
    EXPECT_NEAR(rig.source.events()[1].time, 0.3, 1e-6);
  }
}

TEST(SoundController, ThrottlesAreIndependentOfEachOtherAndOfPlainEffects) {
  SoundRig rig;
  rig.sound.MatchSwap(0.3f);
  rig.sound.ExplodeBoom(0.3f);
  rig.sound.ExplodeThunder(0.3f);
  rig.sound.EatSoundPlay();  // the eat sound itself is never held back
  rig.sound.MatchSwap(0.3f);
  EXPECT_EQ(rig.source.AudibleClips(), (std::vector<std::string>{"eat", "boom", "thunder", "eat"}));
  // Each flag is true while its own effect is held back, and no time has passed since the three
  // calls.
  EXPECT_TRUE(rig.sound.isPlayMatchSwap && rig.sound.isPlayExplodeBoom && rig.sound.isPlayExplodeThunder);
}

TEST(SoundController, MissingClipsAreSkipped) {
  SoundRig rig;
  rig.sound.soundClips.clear();
  // Hammer takes the first entry of this list, so one clip is enough for it, while the other calls
  // find nothing to play.
  rig.sound.eatItemSoundClips = {"hammer"};
  rig.sound.cowSound.clear();
  rig.sound.Click();
  rig.sound.CowSound();
  rig.sound.ExplodeBoom(0.3f);
  rig.sound.ExplodeThunder(0.3f);
  rig.sound.Hammer();
  EXPECT_EQ(rig.source.AudibleClips(), std::vector<std::string>{"hammer"});
}

TEST(SoundController, MutingSilencesEveryEffect) {
  SoundRig rig;
  rig.sound.SoundOff();
  rig.sound.IceSoundPlay();
  rig.sound.MatchSwap(0.3f);
  EXPECT_TRUE(rig.source.AudibleClips().empty());
  // Muted plays stay in events() but are left out of AudibleClips(), so muting silences effects
  // without skipping them.
  EXPECT_EQ(rig.source.events().size(), 2u) << "played on the muted source";
  rig.sound.SoundOn();
  rig.sound.IceSoundPlay();
  EXPECT_EQ(rig.source.AudibleClips(), std::vector<std::string>{"ice"});
}

TEST(SoundController, TheFirstControllerIsTheSessionsUntilItGoes) {
  Session session;
  RecordingAudioSource source(session.clock);
  auto first = std::make_unique<SoundController>(session, source);
  // The session's slot is already taken, so this controller does not replace the first. It does
  // not inherit the slot later either, which is null once the first has gone.
  SoundController second(session, source);
  EXPECT_EQ(session.services.soundController, first.get());
  first->MatchSwap(0.3f);  // leaves a pending reset behind
  first.reset();
  EXPECT_EQ(session.services.soundController, nullptr);
  // Runs past the 0.3 s at which the reset was due. If it were still scheduled, it would write to
  // a destroyed controller.
  session.Run(0.5f, kFrame);  // the reset of a gone controller must not run
  EXPECT_EQ(session.scheduler.PendingCount(), 0u);
}

}  // namespace
}  // namespace orchard
