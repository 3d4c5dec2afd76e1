/*
 * Tests the audio panel together with the real sound and music controllers, a store in memory and
 * sources that record what is played. A press has to show up in three places: the stored switch,
 * the mute state of the source and the buttons on the panel. Turning effects off is the one
 * delayed step, so those tests move the session's clock by hand.
 */
#include "services/audio_setting.h"

#include <gtest/gtest.h>

#include "platform/recording_audio_source.h"
#include "platform/session.h"
#include "platform/sqlite_settings_store.h"
#include "services/music_controller.h"
#include "services/sound_controller.h"

namespace orchard {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The order of the members matters. The store comes first because the session is attached to it,
// and the sources need the session's clock before the controllers take them. Destruction runs the
// other way, so the session never outlives its store.
struct PanelRig {
  PanelRig() { session.settings.Attach(*store); }
  std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::InMemory();
  Session session;
  RecordingAudioSource effects{session.clock};
  RecordingAudioSource tunes{session.clock};
  SoundController sound{session, effects};
  MusicController music{session, tunes};
  AudioSetting panel{session};
};

TEST(AudioSetting, ShowingThePanelNormalisesTheSwitchesAndFollowsThem) {
  struct Row {
    const char* stored;
    const char* rewritten;
    bool on;
  };
  // Only the exact text "OFF" means off. Empty and "off" both count as on, and loading the panel
  // rewrites them as "ON".
  const Row rows[] = {{"", "ON", true}, {"ON", "ON", true}, {"OFF", "OFF", false}, {"off", "ON", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored);
    PanelRig rig;
    rig.store->SetString("MUSIC", row.stored);
    rig.store->SetString("SOUND", row.stored);
    rig.panel.LoadAudioSetting();
    EXPECT_EQ(rig.store->GetString("MUSIC"), row.rewritten);
    EXPECT_EQ(rig.store->GetString("SOUND"), row.rewritten);
    EXPECT_EQ(rig.panel.musicOn, row.on);
    EXPECT_EQ(rig.panel.soundOn, row.on);
    EXPECT_EQ(rig.tunes.Mute(), !row.on);
    EXPECT_EQ(rig.effects.Mute(), !row.on);
    EXPECT_EQ(rig.panel.musicOnBtn.active, row.on);
    EXPECT_EQ(rig.panel.musicOffBtn.active, !row.on);
    EXPECT_EQ(rig.panel.soundOnBtn.active, row.on);
    EXPECT_EQ(rig.panel.soundOffBtn.active, !row.on);
  }
}

TEST(AudioSetting, TheMusicButtonClicksAndTogglesAtOnce) {
  PanelRig rig;
  rig.panel.LoadAudioSetting();
  // Clears the changes left by loading the panel, so the unsaved change seen below can only come
  // from the button.
  ASSERT_TRUE(rig.store->Save());
  rig.panel.OnMusicButton();
  EXPECT_EQ(rig.effects.AudibleClips(), std::vector<std::string>{"click"});
  EXPECT_TRUE(rig.tunes.Mute());
  EXPECT_EQ(rig.store->GetString("MUSIC"), "OFF");
  EXPECT_TRUE(rig.panel.musicOffBtn.active && !rig.panel.musicOnBtn.active);
  EXPECT_TRUE(rig.store->HasUnsavedChanges()) << "the panel leaves saving to others";
  rig.panel.OnMusicButton();
  EXPECT_FALSE(rig.tunes.Mute());
  EXPECT_EQ(rig.store->GetString("MUSIC"), "ON");
}

TEST(AudioSetting, SwitchingEffectsOffLetsTheClickBeHeardFirst) {
  PanelRig rig;
  rig.panel.LoadAudioSetting();
  rig.panel.OnSoundButton();
  EXPECT_EQ(rig.store->GetString("SOUND"), "OFF") << "written at once";
  EXPECT_EQ(rig.effects.AudibleClips(), std::vector<std::string>{"click"});
  // The mute is due between about 0.18 and 0.22 s after the press, while the switch is stored
  // without delay.
  rig.session.Run(0.18f, kFrame);
  EXPECT_FALSE(rig.effects.Mute());
  rig.session.Run(0.04f, kFrame);
  EXPECT_TRUE(rig.effects.Mute());

  rig.panel.OnSoundButton();  // on again: at once
  EXPECT_FALSE(rig.effects.Mute());
  EXPECT_EQ(rig.store->GetString("SOUND"), "ON");
}

TEST(AudioSetting, SwitchingEffectsBackOnCancelsThePendingMute) {
  PanelRig rig;
  rig.panel.LoadAudioSetting();
  rig.panel.OnSoundButton();
  rig.session.Run(0.1f, kFrame);
  rig.panel.OnSoundButton();
  // Runs well past the delay. A mute still scheduled from the first press would fire here and
  // silence effects that are switched on.
  rig.session.Run(0.5f, kFrame);
  EXPECT_FALSE(rig.effects.Mute());
  EXPECT_TRUE(rig.panel.soundOn);
}

TEST(AudioSetting, AppStartTurnsEverythingOnAndSaves) {
  PanelRig rig;
  rig.store->SetString("MUSIC", "OFF");
  rig.store->SetString("SOUND", "OFF");
  // Both sources are muted first, so that finding them unmuted below is the work of
  // TurnAudioOnAtStart.
  rig.sound.SoundOff();
  rig.music.MusicOff();
  TurnAudioOnAtStart(rig.session);
  EXPECT_EQ(rig.store->GetString("MUSIC"), "ON");
  EXPECT_EQ(rig.store->GetString("SOUND"), "ON");
  EXPECT_FALSE(rig.store->HasUnsavedChanges());
  EXPECT_FALSE(rig.effects.Mute());
  EXPECT_FALSE(rig.tunes.Mute());
  EXPECT_TRUE(rig.tunes.IsPlaying());
  EXPECT_EQ(rig.tunes.Clip(), "music_home");
}

}  // namespace
}  // namespace orchard
