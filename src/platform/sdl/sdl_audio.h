#pragma once
// Sound through SDL_mixer. The device makes each named clip once, from the
// synthesiser, on first use. Each source owns one mixer channel for its
// current clip (music, a loop) and layers its one-shots on the free channels.
// Without an audio device everything still works and nothing is heard.
#include <map>
#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/debug_log.h"
#include "platform/sdl/sdl_handles.h"

namespace orchard::sdl {

class AudioDevice {
 public:
  // Logs one line and stays silent when no device opens.
  explicit AudioDevice(DebugLog& log);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool open() const { return open_; }
  // The mixer chunk of a clip; none when silent or for a clip with no sound.
  Mix_Chunk* Chunk(const std::string& clip);
  // A channel kept for one source's current clip; -1 when silent or when all are taken.
  int ReserveChannel();

 private:
  struct Sound {
    std::vector<Sint16> samples;  // the chunk plays from these
    ChunkPtr chunk;
  };
  DebugLog& log_;
  bool open_ = false;
  int reserved_ = 0;
  std::map<std::string, Sound, std::less<>> sounds_;
};

class SdlAudioSource final : public IAudioSource {
 public:
  explicit SdlAudioSource(AudioDevice& device) : device_(device), channel_(device.ReserveChannel()) {}
  ~SdlAudioSource() override;
  SdlAudioSource(const SdlAudioSource&) = delete;
  SdlAudioSource& operator=(const SdlAudioSource&) = delete;

  void PlayOneShot(std::string_view clip, float volumeScale) override;
  void SetClip(std::string_view clip) override { clip_ = clip; }
  const std::string& Clip() const override { return clip_; }
  void SetLoop(bool loop) override { loop_ = loop; }
  bool Loop() const override { return loop_; }
  void Play() override;
  void Stop() override;
  bool IsPlaying() const override;
  void SetVolume(float volume) override;
  float Volume() const override { return volume_; }
  void SetMute(bool mute) override;
  bool Mute() const override { return mute_; }
  // Kept for the game to read back; the synthesised clips play at their own pitch.
  void SetPitch(float pitch) override { pitch_ = pitch; }
  float Pitch() const override { return pitch_; }

 private:
  void ApplyVolume() const;

  AudioDevice& device_;
  int channel_;
  std::string clip_;
  bool loop_ = false;
  bool playing_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  float pitch_ = 1.0f;
};

}  // namespace orchard::sdl
