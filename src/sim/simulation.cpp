/*
 * Runs a bot over a set of levels and gathers the outcome into a report. PlayLevels reads each
 * level once, then hands PlayGames a callback that plays one game from a job's level and seed.
 * Simulate calls it and summarises each level's results, in the order the levels were given.
 */
#include "sim/simulation.h"

#include <stdexcept>

#include "level/level_format.h"
#include "level/read_json.h"
#include "sim/bot.h"
#include "sim/game_seed.h"

namespace orchard::sim {
namespace {

// Each level's text read once; every game plays a copy.
std::vector<Contance> ReadOnce(const std::vector<SimLevel>& levels) {
  std::vector<Contance> read(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    try {
      ReadJson::ReadInto(read[i], levels[i].text, level_format::LEVEL_INDEX);
    } catch (const std::exception&) {
      // What was read before the error stays, as when a game reads the text itself.
    }
  }
  return read;
}

}  // namespace

std::vector<std::vector<GameResult>> PlayLevels(const std::vector<SimLevel>& levels, const SimOptions& options,
                                                const Progress& progress) {
  // This bot is thrown away; it only tests the name before levels are read and threads start, as
  // the callback dereferences its bot unchecked.
  if (MakeBot(options.bot, 0) == nullptr) throw std::invalid_argument("unknown bot " + options.bot);
  const std::vector<Contance> read = ReadOnce(levels);
  // Capturing by reference works because PlayGames joins its threads before it returns. They share
  // `read`, which is const.
  const PlayGame play = [&](const GameJob& job) {
    const SimLevel& level = levels[job.level];
    // A new bot per game carries nothing over from the one before, so it does not matter which
    // thread plays which game.
    const std::unique_ptr<Bot> bot = MakeBot(options.bot, BotSeed(job.seed));
    return PlayBotGame(read[job.level], *bot,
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
  // Matches HeadlessGame::Frame, where only a `dt` above 0 is a fixed step.
  report.eventDriven = options.dt <= 0.0f;
  report.dt = options.dt;
  for (std::size_t i = 0; i < levels.size(); ++i) report.levels.push_back({levels[i].file, Summarise(results[i])});
  return report;
}

}  // namespace orchard::sim
