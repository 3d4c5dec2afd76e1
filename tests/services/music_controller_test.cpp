/*
 * Tests which background clip plays, at what volume and how often, by reading the events kept by a
 * recording source. The session supplies the game mode that decides between level and boss music.
 * Win and lose music are guarded by flags that the controller sets and its user has to clear for
 * the next level.
 */
#include "services/music_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/recording_audio_source.h"
#include "platform/session.h"

namespace orchard {
namespace {

struct MusicRig {
  Session session;
  RecordingAudioSource source{session.clock};
  MusicController music{session, source};

  // The clips started, in order.
  std::vector<std::string> Started() const {
    std::vector<std::string> clips;
    for (const AudioEvent& event : source.events()) {
      // Stops are recorded as well, so only the Play events count as starts.
      if (event.kind == AudioEvent::Kind::Play) clips.push_back(event.clip);
    }
    return clips;
  }
};

TEST(MusicController, HomeAndMapLoopTheFirstClipAtItsVolume) {
  MusicRig rig;
  rig.music.bg_Volume[0] = 0.3f;
  rig.music.PlayOnHome();
  EXPECT_TRUE(rig.source.IsPlaying());
  EXPECT_TRUE(rig.source.Loop());
  EXPECT_EQ(rig.source.Volume(), 0.3f);
  rig.music.PlayOnMap();
  EXPECT_EQ(rig.Started(), (std::vector<std::string>{"music_home", "music_home"}));
  // The events run play, stop, play, so index 1 is what PlayOnMap did before starting its own
  // clip.
  EXPECT_EQ(rig.source.events()[1].kind, AudioEvent::Kind::Stop) << "the map stops what plays first";
}

TEST(MusicController, LevelsPickOneOfTheTwoLevelClipsAndBossLevelsTheLast) {
  MusicRig rig;
  // Volumes pair with clips by position: 0.1 belongs to the first level clip, 0.2 to the second
  // and 0.9 to the boss clip. All differ, so a mismatched pair would show.
  rig.music.bg_Volume = {0.5f, 0.1f, 0.2f, 0.9f};
  std::set<std::string> picked;
  rig.session.contance.MODE = "order_fulfillment";
  // With an even pick, forty tries make it practically certain that both clips turn up.
  for (int level = 0; level < 40; ++level) {
    rig.music.PlayOnGamePlay();
    picked.insert(rig.source.Clip());
    EXPECT_EQ(rig.source.Volume(), rig.source.Clip() == "music_level_1" ? 0.1f : 0.2f);
  }
  EXPECT_EQ(picked, (std::set<std::string>{"music_level_1", "music_level_2"}));

  rig.session.contance.MODE = "boss_battle";
  rig.music.PlayOnGamePlay();
  EXPECT_EQ(rig.source.Clip(), "music_boss");
  EXPECT_EQ(rig.source.Volume(), 0.9f);
  EXPECT_TRUE(rig.source.Loop());
}

TEST(MusicController, PickingMusicLeavesTheGamesRandomDrawsAlone) {
  MusicRig withMusic;
  Session without;
  withMusic.music.PlayOnGamePlay();
  // Both sessions start with the same random sequence. A draw from session.random while picking
  // music would shift one of them, and the game's own draws would then depend on the music.
  EXPECT_EQ(withMusic.session.random.NextBits(), without.random.NextBits());
}

TEST(MusicController, WinAndLoseMusicStartOncePerLevel) {
  MusicRig rig;
  rig.music.PlayOnGamePlay();
  rig.music.PlayWin();
  rig.music.PlayWin();
  // Win and lose have separate flags, so a win already played does not hold back the lose music.
  // The five calls give three starts.
  rig.music.PlayLose();
  rig.music.PlayLose();
  const std::vector<std::string> started = rig.Started();
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[1], "music_win");
  EXPECT_EQ(started[2], "music_lose");
  EXPECT_EQ(rig.source.Volume(), rig.music.Lose_Volume);

  rig.music.isRunOne = false;  // the next level starts
  rig.music.isRunOneLose = false;
  rig.music.PlayWin();
  EXPECT_EQ(rig.Started().size(), 4u);
  EXPECT_EQ(rig.source.Clip(), "music_win");
  EXPECT_EQ(rig.source.Volume(), rig.music.Win_Volume);
}

TEST(MusicController, MissingClipsAreSkippedAndMuteKeepsThePlace) {
  MusicRig rig;
  rig.music.musicClips = {"music_home"};
  rig.music.PlayOnGamePlay();  // neither a level clip nor a boss clip beyond the first
  rig.session.contance.MODE = "boss_battle";
  rig.music.musicClips.clear();
  rig.music.PlayOnGamePlay();
  // An empty clip name is treated like an empty clip list: nothing starts.
  rig.music.Win.clear();
  rig.music.PlayWin();
  EXPECT_TRUE(rig.Started().empty());

  rig.music.musicClips = {"music_home"};
  rig.music.PlayOnHome();
  // Muting does not stop the source, so switching music back on needs no new start.
  rig.music.MusicOff();
  EXPECT_TRUE(rig.source.Mute());
  EXPECT_TRUE(rig.source.IsPlaying()) << "muted music goes on silently";
  rig.music.MusicOn();
  EXPECT_FALSE(rig.source.Mute());
  rig.music.SetVolumn(0.05f);
  EXPECT_EQ(rig.source.Volume(), 0.05f);
}

}  // namespace
}  // namespace orchard
