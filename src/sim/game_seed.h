#pragma once
// Game g's seed comes from the run's seed and g only, so a game plays the same
// whichever thread plays it and however many there are.
#include <cstdint>

namespace orchard::sim {

// SplitMix64's finaliser: neighbouring inputs give unrelated outputs.
constexpr std::uint64_t MixBits(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

constexpr std::uint64_t GameSeed(std::uint64_t runSeed, std::uint64_t game) { return MixBits(MixBits(runSeed) ^ game); }

// The bot draws from a generator of its own, so its choices leave the game's draws alone.
constexpr std::uint64_t BotSeed(std::uint64_t gameSeed) { return MixBits(gameSeed ^ 0x626f74ull); }

}  // namespace orchard::sim
