/*
 * Turns playback calls into a list of events, each copying the clip name, mute and pitch in force
 * at that moment, so later setter calls leave past events unchanged.
 */
#include "platform/recording_audio_source.h"

namespace orchard {

void RecordingAudioSource::Record(AudioEvent::Kind kind, std::string_view clip, float volume, bool loop) {
  events_.push_back({kind, clock_.Now(), std::string(clip), volume, loop, mute_, pitch_});
}

void RecordingAudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
  // Leaves playing_ alone, so a later Stop records nothing for a one-shot.
  Record(AudioEvent::Kind::OneShot, clip, volume_ * volumeScale, false);
}

void RecordingAudioSource::Play() {
  playing_ = true;
  // Playing again without a Stop records another start.
  Record(AudioEvent::Kind::Play, clip_, volume_, loop_);
}

void RecordingAudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  Record(AudioEvent::Kind::Stop, clip_, volume_, loop_);
}

std::vector<std::string> RecordingAudioSource::AudibleClips() const {
  std::vector<std::string> clips;
  for (const AudioEvent& event : events_) {
    if (event.Audible()) clips.push_back(event.clip);
  }
  return clips;
}

}  // namespace orchard
