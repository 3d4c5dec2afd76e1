#pragma once
// The headless audio source: plays nothing and keeps every start and stop,
// stamped with the virtual time, so tests can see what would have been heard.
#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/clock.h"

namespace orchard {

struct AudioEvent {
  enum class Kind { OneShot, Play, Stop };
  Kind kind;
  double time;
  std::string clip;
  float volume;  // the source volume, times the scale of a one-shot
  bool loop;
  bool muted;
  float pitch;

  bool Audible() const { return kind != Kind::Stop && !muted && volume > 0.0f; }
};

class RecordingAudioSource final : public IAudioSource {
 public:
  explicit RecordingAudioSource(const Clock& clock) : clock_(clock) {}

  void PlayOneShot(std::string_view clip, float volumeScale) override;
  void SetClip(std::string_view clip) override { clip_ = clip; }
  const std::string& Clip() const override { return clip_; }
  void SetLoop(bool loop) override { loop_ = loop; }
  bool Loop() const override { return loop_; }
  void Play() override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }
  void SetVolume(float volume) override { volume_ = volume; }
  float Volume() const override { return volume_; }
  void SetMute(bool mute) override { mute_ = mute; }
  bool Mute() const override { return mute_; }
  void SetPitch(float pitch) override { pitch_ = pitch; }
  float Pitch() const override { return pitch_; }

  const std::vector<AudioEvent>& events() const { return events_; }
  // The clips of the audible starts, in order.
  std::vector<std::string> AudibleClips() const;
  void ClearEvents() { events_.clear(); }

 private:
  void Record(AudioEvent::Kind kind, std::string_view clip, float volume, bool loop);

  const Clock& clock_;
  std::string clip_;
  bool loop_ = false;
  bool playing_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  float pitch_ = 1.0f;
  std::vector<AudioEvent> events_;
};

}  // namespace orchard
