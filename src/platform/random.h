#pragma once
// The session's random generator. Its own algorithm and mappings, so a seed
// gives the same draws on every platform and standard library.
#include <cstdint>
#include <span>

namespace orchard {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // An integer in [low, high); low when the range is empty.
  int Range(int low, int high) {
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    std::uint64_t bits = NextBits();
    // Draws are rejected only at or past UINT64_MAX - UINT64_MAX % span, which
    // lies above UINT64_MAX - span: below that there is nothing to divide out.
    if (bits > UINT64_MAX - span) bits = Redraw(bits, span);
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(bits % span));
  }
  // A float in [low, high].
  float Range(float low, float high);
  // A float in [0, 1).
  float Value01();

  template <typename T>
  const T& Pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
  }
  template <typename Container>
  const auto& Pick(const Container& items) {
    return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
  }

  // xoshiro256**
  std::uint64_t NextBits() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
  }

 private:
  static std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  // Rejection keeps every value equally likely: draws again while `bits` is
  // in the uneven top part of the range. Inline, so that a generator copied
  // for a run of draws never has its address taken and stays in registers.
  std::uint64_t Redraw(std::uint64_t bits, std::uint64_t span) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    while (bits >= limit) bits = NextBits();
    return bits;
  }

  std::uint64_t state_[4];
};

}  // namespace orchard
