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
  int Range(int low, int high);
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

  std::uint64_t NextBits();

 private:
  std::uint64_t state_[4];
};

}  // namespace orchard
