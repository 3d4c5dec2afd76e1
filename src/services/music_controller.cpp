/*
 * Chooses clips for the home screen, map, level and result, and plays them looped on a single
 * audio source. The choices pass through PlayLooped, which sets volume, clip and loop before
 * starting. Muting acts on the source alone, so clip choice carries on while music is off.
 */
#include "services/music_controller.h"

#include "level/game_constants.h"
#include "platform/session.h"

namespace orchard {

MusicController::MusicController(Session& session, IAudioSource& source) : session_(session), source_(source) {
  if (session_.services.musicController == nullptr) session_.services.musicController = this;
}

MusicController::~MusicController() {
  // A later, unregistered controller must not clear the entry of the one in use.
  if (session_.services.musicController == this) session_.services.musicController = nullptr;
}

void MusicController::PlayLooped(const std::string& clip, float volume) {
  if (clip.empty()) return;
  source_.SetVolume(volume);
  source_.SetClip(clip);
  source_.SetLoop(true);
  source_.Play();
}

void MusicController::PlayListed(std::size_t index) {
  if (index >= musicClips.size()) return;
  // A clip without a volume entry keeps the source's current volume.
  PlayLooped(musicClips[index], index < bg_Volume.size() ? bg_Volume[index] : source_.Volume());
}

void MusicController::PlayOnce(bool& done, const std::string& clip, float volume) {
  if (done) return;
  // The old music stops even when the clip name is empty, and the call still counts as done.
  source_.Stop();
  PlayLooped(clip, volume);
  done = true;
}

void MusicController::PlayOnHome() { PlayListed(0); }

void MusicController::PlayOnMap() {
  source_.Stop();
  PlayOnHome();
}

void MusicController::PlayOnGamePlay() {
  source_.Stop();
  if (session_.contance.MODE == GameConstants::GAMEMODE_BOSS) {
    // The check keeps size() - 1 from wrapping round on an empty list; with four clips it picks
    // entry 3.
    if (!musicClips.empty()) PlayListed(musicClips.size() - 1);
  } else {
    PlayListed(static_cast<std::size_t>(pick_.Range(1, 3)));
  }
}

void MusicController::PlayWin() { PlayOnce(isRunOne, Win, Win_Volume); }
void MusicController::PlayLose() { PlayOnce(isRunOneLose, Lose, Lose_Volume); }
void MusicController::MusicOn() { source_.SetMute(false); }
void MusicController::MusicOff() { source_.SetMute(true); }
void MusicController::SetVolumn(float vol) { source_.SetVolume(vol); }

}  // namespace orchard
