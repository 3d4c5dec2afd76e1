/*
 * Keeps three things in step for music and for effects: the stored switch, the mute state of the
 * player and the pair of buttons on the panel. LoadAudioSetting takes the state from the store,
 * and each button handler flips it, stores it and applies it. Music changes at once, while
 * switching effects off goes through the scheduler. Players are looked up in the session at each
 * use, and a missing one is skipped while the switch is still stored.
 */
#include "services/audio_setting.h"

#include "platform/session.h"
#include "progress/stored_keys.h"
#include "services/music_controller.h"
#include "services/sound_controller.h"

namespace orchard {
namespace {

constexpr float kMuteAfterClickSeconds = 0.2f;

void MuteEffects(Session& session, bool mute) {
  if (SoundController* sound = session.services.soundController) mute ? sound->SoundOff() : sound->SoundOn();
}

void MuteMusic(Session& session, bool mute) {
  if (MusicController* music = session.services.musicController) mute ? music->MusicOff() : music->MusicOn();
}

void ClickSound(Session& session) {
  if (SoundController* sound = session.services.soundController) sound->Click();
}

}  // namespace

// The delayed mute captures this object, so it must not run after the panel is gone.
AudioSetting::~AudioSetting() { session_.scheduler.CancelAll(this); }

void AudioSetting::LoadAudioSetting() {
  ISettingsStore& store = session_.settings.store();
  const OnOffKey music = StoredKeys::MUSIC();
  const OnOffKey sound = StoredKeys::SOUND();
  musicOn = !music.IsOff(store);
  soundOn = !sound.IsOff(store);
  music.Set(store, musicOn);
  sound.Set(store, soundOn);
  ApplyMusic();
  // A mute left from an earlier click is dropped, since the stored state is applied right below.
  session_.scheduler.CancelAll(this);
  MuteEffects(session_, !soundOn);
  ShowSound();
}

void AudioSetting::OnMusicButton() {
  ClickSound(session_);
  musicOn = !musicOn;
  StoredKeys::MUSIC().Set(session_.settings.store(), musicOn);
  ApplyMusic();
}

void AudioSetting::OnSoundButton() {
  ClickSound(session_);
  soundOn = !soundOn;
  StoredKeys::SOUND().Set(session_.settings.store(), soundOn);
  // A mute still pending from switching off must not silence the switch back on.
  session_.scheduler.CancelAll(this);
  if (soundOn) {
    MuteEffects(session_, false);
  } else {
    // Passing this as the owner is what lets CancelAll find the pending mute. The buttons change
    // at once and do not wait the 0.2 seconds.
    session_.scheduler.After(kMuteAfterClickSeconds, [this] { MuteEffects(session_, true); }, this);
  }
  ShowSound();
}

void AudioSetting::ApplyMusic() {
  MuteMusic(session_, !musicOn);
  musicOnBtn.active = musicOn;
  musicOffBtn.active = !musicOn;
}

void AudioSetting::ShowSound() {
  soundOnBtn.active = soundOn;
  soundOffBtn.active = !soundOn;
}

void TurnAudioOnAtStart(Session& session) {
  ISettingsStore& store = session.settings.store();
  StoredKeys::SOUND().Set(store, true);
  StoredKeys::MUSIC().Set(store, true);
  store.Save();
  MuteEffects(session, false);
  MuteMusic(session, false);
  if (MusicController* music = session.services.musicController) music->PlayOnHome();
}

}  // namespace orchard
