#pragma once
// `orchard sim`'s engine: every level played N times by a bot, one session per
// game, the games spread over threads, and the report made from the results in
// game order, so it is the same for any number of threads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/bot_game.h"
#include "sim/parallel_games.h"
#include "sim/sim_report.h"

namespace orchard::sim {

struct SimLevel {
  std::string file;  // as reported
  std::string text;
  std::optional<int> number;
};

struct SimOptions {
  std::string bot = "greedy";
  int games = 100;
  int threads = 0;  // 0: one per core
  std::uint64_t seed = 1;
  float dt = 0.0f;  // 0: event-driven
  GameBounds bounds;
};

// Every game of every level; throws std::invalid_argument for an unknown bot.
std::vector<std::vector<GameResult>> PlayLevels(const std::vector<SimLevel>& levels, const SimOptions& options,
                                                const Progress& progress = nullptr);

SimReport Simulate(const std::vector<SimLevel>& levels, const SimOptions& options,
                   const Progress& progress = nullptr);

}  // namespace orchard::sim
