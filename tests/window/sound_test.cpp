// The game's sounds: every clip the sound and music players name is made by
// the synthesiser, and the mixer's sources play them, or stay silent without
// a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/recording_audio_source.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sound_synth.h"
#include "platform/session.h"
#include "services/music_controller.h"
#include "services/sound_controller.h"

namespace orchard::sdl {
namespace {

// Reads the names from the players' own fields, so a changed name is checked without editing the
// test. A new single-clip field has to be added to the list below, while the vectors are taken
// whole. The names are copied out because the controllers end with this function.
std::vector<std::string> ClipsThePlayersName() {
  Session session;
  RecordingAudioSource source(session.clock);
  const SoundController sound(session, source);
  const MusicController music(session, source);
  std::vector<std::string> clips = sound.soundClips;
  clips.insert(clips.end(), sound.eatItemSoundClips.begin(), sound.eatItemSoundClips.end());
  for (const std::string* clip :
       {&sound.swap_Sound, &sound.eat_Sound, &sound.wrong_Sound, &sound.ice_Sound, &sound.winStar_Sound,
        &sound.starSound, &sound.effStarSound, &sound.dropSound, &sound.glassSound, &sound.rewardedSound,
        &sound.iceCreamSound, &sound.orderSound, &sound.blendedSound, &sound.cowSound, &sound.rocketSound,
        &music.Win, &music.Lose}) {
    clips.push_back(*clip);
  }
  clips.insert(clips.end(), music.musicClips.begin(), music.musicClips.end());
  return clips;
}

TEST(SoundSynth, MakesEveryClipThePlayersName) {
  for (const std::string& clip : ClipsThePlayersName()) {
    const auto samples = SynthesiseClip(clip);
    ASSERT_TRUE(samples) << clip;
    // Samples of the channels are interleaved, so a clip must hold whole frames. Dividing by the
    // channels and then by the rate turns the sample count into seconds.
    ASSERT_EQ(samples->size() % kChannels, 0u) << clip;
    const double seconds = static_cast<double>(samples->size()) / kChannels / kSampleRate;
    EXPECT_GT(seconds, 0.03) << clip;
    EXPECT_LT(seconds, 30.0) << clip;
    // Compares by magnitude, so a peak below zero counts as much as one above.
    const auto loudest = std::max_element(samples->begin(), samples->end(),
                                          [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 4000) << clip << " is too quiet to hear";
  }
  // An unknown name gives no result at all rather than an empty clip, and making the same clip
  // twice must give identical samples.
  EXPECT_FALSE(SynthesiseClip("no_such_clip"));
  EXPECT_EQ(SynthesiseClip("eat"), SynthesiseClip("eat"));
}

// The inner block ends the first device before the driver hint changes. Within it the log is
// declared before the device and the device before its sources, so each outlives what was built on
// it.
TEST(SdlAudio, SourcesPlayOnTheirOwnChannelsAndGoOnSilentWithoutADevice) {
  {
    DebugLog log;
    AudioDevice device(log);
    ASSERT_TRUE(device.open()) << (log.lines().empty() ? "" : log.lines().front().text);
    EXPECT_NE(device.Chunk("eat"), nullptr);
    // Compares pointers: a second request must return the chunk already made, not a new one.
    EXPECT_EQ(device.Chunk("eat"), device.Chunk("eat"));
    EXPECT_EQ(device.Chunk("no_such_clip"), nullptr);
    EXPECT_TRUE(log.Contains("no_such_clip"));
    SdlAudioSource music(device);
    SdlAudioSource effects(device);
    music.SetClip("music_home");
    music.SetLoop(true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    // Goes through a second source, so the effect doesn't take the place of the looping music.
    effects.PlayOneShot("eat", 1.0f);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
  }
  // Override priority beats an SDL_AUDIODRIVER set in the environment. The device must be
  // constructed before the hint is reset below, and the reset keeps the missing driver from
  // reaching later tests.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no_such_driver", SDL_HINT_OVERRIDE);
  DebugLog log;
  AudioDevice silent(log);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  EXPECT_FALSE(silent.open());
  // The failure is logged exactly once, and opening has already been attempted by this point.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("plays on silent"));
  SdlAudioSource source(silent);
  source.SetClip("music_level_1");
  source.SetVolume(0.4f);
  source.SetMute(true);
  source.Play();
  source.PlayOneShot("boom", 1.0f);
  // Without a device the source still keeps its state: it reports playing after Play and returns
  // the volume and mute it was given, so callers need no separate path for silence.
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
  EXPECT_TRUE(source.Mute());
}

}  // namespace
}  // namespace orchard::sdl
