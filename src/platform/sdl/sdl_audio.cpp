/*
 * AudioDevice opens the mixer, caches one chunk per clip and hands out reserved channels; each
 * SdlAudioSource plays through it. If opening fails, Chunk returns null and ReserveChannel returns
 * -1, and the sources' checks on those two values keep them silent. Sources hold a reference to
 * the device and halt their channel when destroyed, so the device must outlive them.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sound_synth.h"

namespace orchard::sdl {
namespace {

constexpr int kMixChannels = 16;
// Channels left for one-shots whatever the sources reserve.
constexpr int kOneShotChannels = 12;
constexpr int kBufferSamples = 1024;

// Maps 0.5 to 64 of 128. The clamp also matters below 0, since Mix_Volume treats a negative volume
// as a query and changes nothing.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioDevice::AudioDevice(DebugLog& log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.LogWarning(std::string("No audio device (") + SDL_GetError() + "): the game plays on silent.");
    return;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples) != 0) {
    log_.LogWarning(std::string("No audio device (") + Mix_GetError() + "): the game plays on silent.");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kMixChannels);
}

AudioDevice::~AudioDevice() {
  if (!open_) return;
  // Playback stops before the samples it reads are freed. The sounds are cleared by hand because
  // members are destroyed after this body, when the mixer is already closed.
  Mix_HaltChannel(-1);
  sounds_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::Chunk(const std::string& clip) {
  if (!open_ || clip.empty()) return nullptr;
  auto found = sounds_.find(clip);
  if (found == sounds_.end()) {
    Sound sound;
    if (auto samples = SynthesiseClip(clip)) {
      sound.samples = std::move(*samples);
      // The chunk doesn't copy the samples but points into them. Moving the Sound into the map
      // keeps the vector's buffer at the same address, so the pointer still holds.
      sound.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                          static_cast<Uint32>(sound.samples.size() * sizeof(Sint16))));
    } else {
      log_.LogWarning("No sound for the clip \"" + clip + "\".");
    }
    // A clip without sound is stored too, with an empty chunk, so its warning is logged once.
    found = sounds_.emplace(clip, std::move(sound)).first;
  }
  return found->second.chunk.get();
}

int AudioDevice::ReserveChannel() {
  // With 16 channels and 12 kept for one-shots, four sources get channels 0 to 3 and a fifth gets
  // -1. Reserved channels are skipped when Mix_PlayChannel picks a free one.
  if (!open_ || reserved_ >= kMixChannels - kOneShotChannels) return -1;
  Mix_ReserveChannels(++reserved_);
  return reserved_ - 1;
}

SdlAudioSource::~SdlAudioSource() { Stop(); }

void SdlAudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
  if (mute_) return;
  Mix_Chunk* chunk = device_.Chunk(std::string(clip));
  if (chunk == nullptr) return;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  // A channel keeps the volume of its last sound, so each one-shot sets its own.
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume_ * volumeScale));
}

void SdlAudioSource::Play() {
  // Set before the channel check, so that a source without a channel still reports that it is
  // playing.
  playing_ = true;
  if (channel_ < 0) return;
  Mix_HaltChannel(channel_);
  Mix_Chunk* chunk = device_.Chunk(clip_);
  if (chunk == nullptr) return;
  ApplyVolume();
  Mix_PlayChannel(channel_, chunk, loop_ ? -1 : 0);
}

void SdlAudioSource::Stop() {
  playing_ = false;
  if (channel_ >= 0) Mix_HaltChannel(channel_);
}

bool SdlAudioSource::IsPlaying() const {
  if (!playing_) return false;
  // A clip played once ends by itself; silent, it is taken to play on.
  return channel_ < 0 || loop_ || Mix_Playing(channel_) != 0;
}

void SdlAudioSource::SetVolume(float volume) {
  volume_ = volume;
  ApplyVolume();
}

void SdlAudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void SdlAudioSource::ApplyVolume() const {
  // Muting leaves volume_ alone, so unmuting brings the old level back.
  if (channel_ >= 0) Mix_Volume(channel_, mute_ ? 0 : MixerVolume(volume_));
}

}  // namespace orchard::sdl
