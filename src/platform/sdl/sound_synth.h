#pragma once
// The game's sounds, made by our own code from tones and noise with simple
// envelopes: the effects of the sound player and the looping tunes of the
// music player, by clip name. Samples are 16-bit, interleaved stereo.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orchard::sdl {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

// None for a clip name the synthesiser does not know.
std::optional<std::vector<std::int16_t>> SynthesiseClip(std::string_view name);

}  // namespace orchard::sdl
