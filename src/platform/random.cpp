/*
 * Expands one seed into the generator's four state words and turns the top 24 bits of a draw into
 * floats.
 */
#include "platform/random.h"

namespace orchard {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  for (auto& word : state_) word = SplitMix(seed);
}

float Random::Value01() { return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f); }

float Random::Range(float low, float high) {
  // Dividing by 2^24 - 1 lets unit reach 1; Value01 divides by 2^24 and stays below it.
  const float unit = static_cast<float>(NextBits() >> 40) * (1.0f / 16777215.0f);
  return low + (high - low) * unit;
}

}  // namespace orchard
