/*
 * Turns a clip name into finished stereo samples in three stages: a recipe lists tones, Render
 * adds each tone into one float buffer, and the sum is clamped and converted to 16 bits.
 * SynthesiseClip drives these stages and sizes the buffer from the clip's length before it
 * renders. Recipes build their tones through Effect for short lists, Tune for a melody over a bass
 * line, or a loop of their own. Only the recipe table outlives a call, and each noise tone
 * restarts its sequence, so a name gives the same samples every time.
 */
#include "platform/sdl/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace orchard::sdl {
namespace {

constexpr float kPi = 3.14159265f;

// Scoped, so that Wave::Noise and the Noise generator class below can share a name.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One tone: a wave whose pitch slides from `from` to `to` Hz, shaped by an
// attack and an exponential fall.
struct Tone {
  // Recipes fill these fields by position, so their order must stay as it is and a new field
  // belongs at the end; most are floats, and a reorder would compile and quietly change the
  // sounds.
  Wave wave = Wave::Sine;
  // Counted from the start of the clip, so tones may overlap and may be listed in any order.
  float start = 0.0f;     // seconds
  float length = 0.1f;    // seconds
  // Neither pitch is heard in a noise tone, which is why the recipes give 0, 0 there.
  float from = 440.0f;
  float to = 440.0f;
  float volume = 0.5f;
  float attack = 0.005f;  // seconds
  float decay = 0.0f;     // falls by e every 1/decay seconds; 0 holds
  float vibrato = 0.0f;   // depth in Hz at 5.5 Hz
};

// Tones that sound together, with the time at which the latest of them ends.
struct Clip {
  float length = 0.0f;
  std::vector<Tone> tones;
  Clip& Add(Tone tone) {
    tones.push_back(tone);
    // The longest reach wins, not the last tone added: in "ice" the 0.3 s tone comes first and the
    // 0.25 s and 0.06 s tones leave the length at 0.3.
    length = std::max(length, tone.start + tone.length);
    return *this;
  }
};

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880, 3 gives about 523 and -21
// about 131.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// A fixed noise sequence, so every run sounds (and tests) the same.
class Noise {
 public:
  // A xorshift step, then the low 16 bits mapped onto -1 to 1: 0 becomes -1 and 65535 becomes
  // 65535 / 32767.5 - 1 = 1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFF) / 32767.5f - 1.0f;
  }

 private:
  // Must not be zero: shifts and xors of zero stay zero, and the noise would become a constant -1.
  std::uint32_t state_ = 0x9E3779B9u;
};

// Reads the wave at `phase`, a fraction of one cycle from 0 to 1. Noise ignores the phase and
// takes the next value of the generator instead.
float Sample(Wave wave, float phase, Noise& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    // Starts at its peak: phase 0 gives 1, 0.5 gives -1. The attack in Render begins at zero, so
    // this does not start the tone with a jump.
    case Wave::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    // Softened so the square does not buzz.
    case Wave::Square: return std::tanh(4.0f * std::sin(2 * kPi * phase)) * 0.7f;
    case Wave::Saw: return 2.0f * phase - 1.0f;
    case Wave::Noise: return noise.Next();
  }
  return 0.0f;
}

// Adds one tone into `out` without clearing it, so tones that overlap are mixed. A tone that runs
// past the end of the buffer is cut there.
void Render(const Tone& tone, std::vector<float>& out) {
  Noise noise;
  const auto first = static_cast<std::size_t>(tone.start * kSampleRate);
  const auto count = static_cast<std::size_t>(tone.length * kSampleRate);
  // The closing fade takes 10 ms, or a quarter of a tone shorter than 40 ms: a 0.03 s tone fades
  // over 0.0075 s. A tone of zero length gets no samples, so the divisions by length and release
  // below are not reached.
  const float release = std::min(0.01f, tone.length / 4);
  float phase = 0.0f;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float progress = t / tone.length;
    float frequency = tone.from + (tone.to - tone.from) * progress;
    // The pitch swings by the depth to either side: with the 3 Hz of "cow", a 130 Hz tone moves
    // between 127 and 133.
    if (tone.vibrato > 0.0f) frequency += tone.vibrato * std::sin(2 * kPi * 5.5f * t);
    // Phase is summed sample by sample because the pitch changes on the way. The slide of "swap"
    // from 420 to 900 Hz in 0.14 s makes about 660 * 0.14 = 92 cycles; frequency times t would
    // reach 126 by its end.
    phase += frequency / kSampleRate;
    // Only the fraction is kept: the triangle and saw formulas need it, and a growing float would
    // lose precision over a long tone.
    phase -= std::floor(phase);
    // The lower bound on the attack avoids dividing by zero when it is 0.
    float envelope = std::min(1.0f, t / std::max(tone.attack, 1e-4f));
    // The fall runs from the start of the tone, attack included. A "click" with decay 60 is down
    // to e^-3, about 5%, after its 0.05 s.
    if (tone.decay > 0.0f) envelope *= std::exp(-tone.decay * t);
    envelope *= std::min(1.0f, (tone.length - t) / release);
    out[first + i] += Sample(tone.wave, phase, noise) * envelope * tone.volume;
  }
}

// A looping tune: a melody over a bass line, one step per eighth note.
// Rests are 99.
Clip Tune(float beatsPerMinute, const std::vector<int>& melody, const std::vector<int>& bass, Wave lead) {
  // A beat is 60 / tempo seconds and an eighth note is half of that: 0.25 s at 120 beats per
  // minute.
  const float step = 30.0f / beatsPerMinute;
  Clip clip;
  for (std::size_t i = 0; i < melody.size(); ++i) {
    // A rest adds no tone but still takes up its step, as start times come from the index.
    if (melody[i] == 99) continue;
    const float f = Note(melody[i]);
    // Sounding for 95% of the step leaves a small gap, so repeated notes are heard apart.
    clip.Add({lead, step * static_cast<float>(i), step * 0.95f, f, f, 0.16f, 0.01f, 3.0f, 2.0f});
  }
  // Bass entries last two steps each, so entry 3 starts on step 6.
  for (std::size_t i = 0; i < bass.size(); ++i) {
    if (bass[i] == 99) continue;
    const float f = Note(bass[i]);
    clip.Add({Wave::Triangle, step * 2.0f * static_cast<float>(i), step * 1.9f, f, f, 0.2f, 0.01f, 1.5f});
  }
  // A loop ends exactly on its last step.
  clip.length = step * static_cast<float>(std::max(melody.size(), bass.size() * 2));
  // The length set above replaces the one Add kept, which would drop closing rests and the gap
  // after the last note. For "music_level_1", 32 steps of 0.25 s make 8 s.
  return clip;
}

Clip Effect(std::initializer_list<Tone> tones) {
  Clip clip;
  for (const Tone& tone : tones) clip.Add(tone);
  return clip;
}

// Semitones from A4: C5 = 3, E5 = 7, G5 = 10, C6 = 15.
const std::map<std::string, std::function<Clip()>, std::less<>>& Recipes() {
  // Built on first use. The map holds functions, so a clip's tones are made only when it is asked
  // for, and std::less<> lets find take a string_view without building a string.
  static const std::map<std::string, std::function<Clip()>, std::less<>> recipes{
      {"click", [] { return Effect({{Wave::Sine, 0, 0.05f, 1400, 1100, 0.5f, 0.001f, 60}}); }},
      {"swap", [] { return Effect({{Wave::Sine, 0, 0.14f, 420, 900, 0.45f, 0.02f, 12}}); }},
      {"eat",
       [] {
         return Effect({{Wave::Sine, 0, 0.1f, 950, 320, 0.6f, 0.002f, 25},
                        {Wave::Noise, 0, 0.03f, 0, 0, 0.12f, 0.001f, 90}});
       }},
      {"wrong",
       [] {
         // The second buzz starts at 0.11 s, just after the first ends at 0.1 s, so the two are
         // heard apart.
         return Effect({{Wave::Square, 0, 0.1f, 220, 210, 0.35f, 0.005f, 6},
                        {Wave::Square, 0.11f, 0.14f, 185, 170, 0.35f, 0.005f, 6}});
       }},
      {"ice",
       [] {
         return Effect({{Wave::Sine, 0, 0.3f, 2100, 2100, 0.3f, 0.001f, 14},
                        {Wave::Sine, 0, 0.25f, 3150, 3150, 0.2f, 0.001f, 18},
                        {Wave::Noise, 0, 0.06f, 0, 0, 0.15f, 0.001f, 60}});
       }},
      {"win_star",
       [] {
         return Effect({{Wave::Triangle, 0, 0.3f, Note(15), Note(15), 0.4f, 0.002f, 8},
                        {Wave::Triangle, 0.09f, 0.3f, Note(19), Note(19), 0.4f, 0.002f, 8},
                        {Wave::Triangle, 0.18f, 0.5f, Note(22), Note(22), 0.4f, 0.002f, 6}});
       }},
      {"star",
       [] {
         return Effect({{Wave::Sine, 0, 0.5f, 1320, 1320, 0.4f, 0.002f, 7},
                        {Wave::Sine, 0, 0.4f, 2640, 2640, 0.15f, 0.002f, 10}});
       }},
      {"eff_star",
       [] {
         Clip clip;
         for (int i = 0; i < 5; ++i) {
           // Notes 15, 18, 21, 24 and 27 start 0.04 s apart and last 0.2 s, so they overlap and
           // the clip ends at 0.36 s.
           const float f = Note(15 + 3 * i);
           clip.Add({Wave::Sine, 0.04f * static_cast<float>(i), 0.2f, f, f, 0.25f, 0.002f, 14});
         }
         return clip;
       }},
      {"drop", [] { return Effect({{Wave::Sine, 0, 0.09f, 170, 90, 0.5f, 0.002f, 30}}); }},
      {"glass",
       [] {
         return Effect({{Wave::Sine, 0, 0.35f, 2600, 2600, 0.3f, 0.001f, 12},
                        {Wave::Sine, 0, 0.3f, 3900, 3900, 0.18f, 0.001f, 16}});
       }},
      {"rewarded",
       [] {
         return Effect({{Wave::Square, 0, 0.08f, Note(14), Note(14), 0.25f, 0.002f, 10},
                        {Wave::Square, 0.08f, 0.35f, Note(19), Note(19), 0.25f, 0.002f, 6}});
       }},
      {"ice_cream",
       [] {
         return Effect({{Wave::Triangle, 0, 0.25f, Note(10), Note(10), 0.35f, 0.004f, 9},
                        {Wave::Triangle, 0.1f, 0.3f, Note(15), Note(15), 0.35f, 0.004f, 9}});
       }},
      {"order",
       [] {
         return Effect({{Wave::Sine, 0, 0.35f, Note(12), Note(12), 0.4f, 0.002f, 6},
                        {Wave::Sine, 0.15f, 0.45f, Note(7), Note(7), 0.4f, 0.002f, 5}});
       }},
      {"blended",
       [] {
         return Effect({{Wave::Noise, 0, 0.35f, 0, 0, 0.2f, 0.02f, 6},
                        {Wave::Sine, 0, 0.35f, 300, 520, 0.3f, 0.02f, 4, 60}});
       }},
      {"cow",
       [] {
         return Effect({{Wave::Saw, 0, 0.65f, 130, 105, 0.3f, 0.08f, 2, 3},
                        {Wave::Sine, 0, 0.65f, 260, 210, 0.2f, 0.08f, 2, 3}});
       }},
      {"rocket",
       [] {
         return Effect({{Wave::Noise, 0, 0.45f, 0, 0, 0.25f, 0.05f, 5},
                        {Wave::Sine, 0, 0.45f, 300, 1200, 0.25f, 0.05f, 4}});
       }},
      {"hammer",
       [] {
         return Effect({{Wave::Sine, 0, 0.12f, 140, 60, 0.7f, 0.001f, 25},
                        {Wave::Triangle, 0.01f, 0.2f, 1800, 1700, 0.2f, 0.001f, 20}});
       }},
      {"boom",
       [] {
         return Effect({{Wave::Noise, 0, 0.55f, 0, 0, 0.45f, 0.002f, 7},
                        {Wave::Sine, 0, 0.5f, 90, 40, 0.6f, 0.002f, 6}});
       }},
      {"thunder",
       [] {
         return Effect({{Wave::Saw, 0, 0.35f, 1200, 90, 0.3f, 0.002f, 8},
                        {Wave::Noise, 0, 0.35f, 0, 0, 0.25f, 0.002f, 9}});
       }},
      {"music_home",
       [] {
         return Tune(104, {3, 7, 10, 7, 12, 10, 7, 99, 5, 8, 12, 8, 10, 8, 5, 99,
                           3, 7, 10, 15, 14, 10, 7, 5, 3, 99, 7, 99, 3, 99, 99, 99},
                     {-21, -14, -16, -9, -21, -14, -16, -21}, Wave::Triangle);
       }},
      {"music_level_1",
       [] {
         return Tune(120, {7, 99, 10, 12, 14, 12, 10, 7, 5, 99, 7, 10, 12, 99, 10, 99,
                           7, 99, 10, 12, 15, 14, 12, 10, 12, 10, 7, 5, 7, 99, 99, 99},
                     {-14, -14, -16, -16, -14, -14, -9, -14}, Wave::Square);
       }},
      {"music_level_2",
       [] {
         return Tune(112, {12, 10, 7, 10, 12, 15, 12, 99, 10, 8, 5, 8, 10, 12, 10, 99,
                           12, 10, 7, 10, 12, 15, 17, 15, 14, 12, 10, 7, 10, 99, 99, 99},
                     {-9, -9, -11, -11, -9, -9, -16, -9}, Wave::Triangle);
       }},
      {"music_boss",
       [] {
         return Tune(136, {0, 3, 0, 7, 6, 3, 0, 99, 0, 3, 0, 8, 7, 3, 2, 99,
                           0, 3, 7, 10, 8, 7, 3, 2, 0, 99, 3, 99, 0, 99, 99, 99},
                     {-24, -24, -21, -21, -24, -24, -17, -19}, Wave::Square);
       }},
      {"music_win",
       [] {
         return Tune(132, {3, 7, 10, 15, 99, 10, 15, 99, 17, 15, 14, 15, 99, 99, 99, 99},
                     {-21, -14, -16, -21}, Wave::Triangle);
       }},
      {"music_lose",
       [] {
         return Tune(80, {10, 99, 8, 99, 7, 99, 5, 3, 2, 99, 99, 99, 99, 99, 99, 99},
                     {-14, -16, -17, -21}, Wave::Triangle);
       }},
  };
  return recipes;
}

}  // namespace

// An unknown name returns before anything is rendered.
std::optional<std::vector<std::int16_t>> SynthesiseClip(std::string_view name) {
  const auto& recipes = Recipes();
  const auto found = recipes.find(name);
  if (found == recipes.end()) return std::nullopt;
  const Clip clip = found->second();
  // The extra sample makes up for the fraction cut off by the cast and keeps the buffer from being
  // empty.
  std::vector<float> mono(static_cast<std::size_t>(clip.length * kSampleRate) + 1, 0.0f);
  for (const Tone& tone : clip.tones) Render(tone, mono);
  std::vector<std::int16_t> samples;
  samples.reserve(mono.size() * kChannels);
  for (const float value : mono) {
    // Clamping comes first because mixed tones can pass 1, as the volumes 0.45 and 0.6 in "boom"
    // may, and the cast to 16 bits needs a value in range. Full scale becomes 32000, a little
    // under the limit of 32767.
    const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32000.0f));
    // Both channels get the same value, interleaved.
    for (int channel = 0; channel < kChannels; ++channel) samples.push_back(sample);
  }
  return samples;
}

}  // namespace orchard::sdl
