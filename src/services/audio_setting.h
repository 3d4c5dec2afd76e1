#pragma once
// The settings panel's music and sound switches, kept in the stored "MUSIC"
// and "SOUND" keys. The panel's writes are not saved; the next save keeps them.
#include "platform/scene_node.h"

namespace orchard {

class Session;

class AudioSetting {
 public:
  explicit AudioSetting(Session& session) : session_(session) {}
  ~AudioSetting();
  AudioSetting(const AudioSetting&) = delete;
  AudioSetting& operator=(const AudioSetting&) = delete;

  // One of each pair shows: the on button while the switch is on.
  SceneNode musicOnBtn{"musicOnBtn"};
  SceneNode musicOffBtn{"musicOffBtn"};
  SceneNode soundOnBtn{"soundOnBtn"};
  SceneNode soundOffBtn{"soundOffBtn"};
  bool musicOn = true;
  bool soundOn = true;

  // When the panel shows: anything stored but "OFF" becomes "ON", then the
  // players and buttons follow the stored switches.
  void LoadAudioSetting();
  void OnMusicButton();
  // Switching effects off mutes them a moment later, so the click is still heard.
  void OnSoundButton();

 private:
  void ApplyMusic();
  void ShowSound();

  Session& session_;
};

// App start: both switches on and saved, both players unmuted, the home music playing.
void TurnAudioOnAtStart(Session& session);

}  // namespace orchard
