#pragma once
// One channel of sound: a current clip that plays once or looped, and short
// clips layered on top of it. Clips are addressed by name; the platform makes them.
#include <string>
#include <string_view>

namespace orchard {

class IAudioSource {
 public:
  virtual ~IAudioSource() = default;

  // Plays a clip once over whatever the source is playing, scaled by the source's volume.
  virtual void PlayOneShot(std::string_view clip, float volumeScale) = 0;

  virtual void SetClip(std::string_view clip) = 0;
  virtual const std::string& Clip() const = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual bool Loop() const = 0;
  // Starts the current clip from its beginning.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;

  virtual void SetVolume(float volume) = 0;
  virtual float Volume() const = 0;
  // A muted source keeps playing, silently.
  virtual void SetMute(bool mute) = 0;
  virtual bool Mute() const = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual float Pitch() const = 0;
};

}  // namespace orchard
