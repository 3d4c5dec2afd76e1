#pragma once
// The game's music: one looping clip at a time on its own audio source.
// Clips are named and a missing (empty) clip is skipped; clips and volumes
// are scene settings.
#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/random.h"

namespace orchard {

class Session;

class MusicController {
 public:
  // The first controller of a session is the one the game reaches; later ones
  // stay unregistered.
  MusicController(Session& session, IAudioSource& source);
  ~MusicController();
  MusicController(const MusicController&) = delete;
  MusicController& operator=(const MusicController&) = delete;

  // Parallel lists: entry 0 plays on the home screen and the map, entries 1 and
  // 2 in levels, the last one in boss levels.
  std::vector<std::string> musicClips{"music_home", "music_level_1", "music_level_2", "music_boss"};
  std::vector<float> bg_Volume{0.5f, 0.45f, 0.45f, 0.5f};
  std::string Win = "music_win";
  float Win_Volume = 0.6f;
  std::string Lose = "music_lose";
  float Lose_Volume = 0.6f;
  // The win (lose) music has started in this level; the level scene clears both when it starts.
  bool isRunOne = false;
  bool isRunOneLose = false;

  void PlayOnHome();
  void PlayOnMap();
  void PlayOnGamePlay();
  void PlayWin();
  void PlayLose();
  void MusicOn();
  void MusicOff();
  void SetVolumn(float vol);

  IAudioSource& source() { return source_; }

 private:
  void PlayLooped(const std::string& clip, float volume);
  void PlayListed(std::size_t index);
  void PlayOnce(bool& done, const std::string& clip, float volume);

  Session& session_;
  IAudioSource& source_;
  // Music picks draw from their own generator, so a game plays the same with or without sound.
  Random pick_;
};

}  // namespace orchard
