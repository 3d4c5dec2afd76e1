#pragma once
// Many games over many threads. Each game is played by one call on one thread,
// with a seed that depends on the game's number only; results come back in game
// order, so they are the same whatever the number of threads.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "sim/game_result.h"

namespace orchard::sim {

struct GameJob {
  std::size_t level = 0;
  int game = 0;
  std::uint64_t seed = 0;
};

// Called on many threads at once: it may share only immutable data.
using PlayGame = std::function<GameResult(const GameJob& job)>;
// Called on the calling thread, now and then and once at the end.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

// Threads below 1 mean one per core.
int ThreadCount(int requested);

// results[level][game] for `games` games of each of `levels` levels.
std::vector<std::vector<GameResult>> PlayGames(std::size_t levels, int games, std::uint64_t seed, int threads,
                                               const PlayGame& play, const Progress& progress = nullptr);

}  // namespace orchard::sim
