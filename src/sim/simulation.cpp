#include "sim/simulation.h"

#include <stdexcept>

#include "sim/bot.h"
#include "sim/game_seed.h"

namespace orchard::sim {

std::vector<std::vector<GameResult>> PlayLevels(const std::vector<SimLevel>& levels, const SimOptions& options,
                                                const Progress& progress) {
  if (MakeBot(options.bot, 0) == nullptr) throw std::invalid_argument("unknown bot " + options.bot);
  const PlayGame play = [&](const GameJob& job) {
    const SimLevel& level = levels[job.level];
    const std::unique_ptr<Bot> bot = MakeBot(options.bot, BotSeed(job.seed));
    return PlayBotGame(level.text, *bot,
                       {.seed = job.seed, .levelNumber = level.number, .dt = options.dt, .bounds = options.bounds});
  };
  return PlayGames(levels.size(), options.games, options.seed, options.threads, play, progress);
}

SimReport Simulate(const std::vector<SimLevel>& levels, const SimOptions& options, const Progress& progress) {
  const auto results = PlayLevels(levels, options, progress);
  SimReport report;
  report.bot = options.bot;
  report.seed = options.seed;
  report.gamesPerLevel = options.games;
  report.eventDriven = options.dt <= 0.0f;
  report.dt = options.dt;
  for (std::size_t i = 0; i < levels.size(); ++i) report.levels.push_back({levels[i].file, Summarise(results[i])});
  return report;
}

}  // namespace orchard::sim
