/*
 * Has a bot play many games of one or more level files and prints the results as a table or JSON,
 * with a CSV file on request. ReadLevel loads each file once before any game, and sim::Simulate
 * then plays from the texts kept in the SimLevel list. Results go to the output stream, while
 * problems and the progress bar go to the error stream, so redirected results stay free of them.
 */
#include "app/sim_command.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/file_text.h"
#include "level/level_check.h"
#include "platform/lenient_json.h"
#include "sim/bot.h"
#include "sim/headless_game.h"
#include "sim/simulation.h"

namespace orchard::app {
namespace {

struct SimCommandOptions {
  std::vector<std::string> files;
  sim::SimOptions sim;
  bool json = false;
  // Empty when no CSV file is wanted.
  std::optional<std::string> csv;
};

template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "10k" stops at the k and is refused.
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

bool ParseSeconds(std::string_view text, double least, double most, double& seconds) {
  float value = 0.0f;
  if (!lenient::ParseFloat(text, value)) return false;
  seconds = value;
  // Both limits are allowed. The value is read as a float and compared as a double: "0.001"
  // becomes about 0.00100000005 and so passes a least of 1e-3.
  return std::isfinite(seconds) && seconds >= least && seconds <= most;
}

// The options, or the one-line reason they are wrong.
std::optional<SimCommandOptions> ParseOptions(std::span<const std::string> args, std::string& error) {
  SimCommandOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Files may stand anywhere among the options: `a.json --games 5 b.json` gives two files, as
    // the 5 is taken as the value of --games.
    if (!arg.starts_with("--")) {
      options.files.push_back(arg);
      continue;
    }
    if (arg == "--json") {
      options.json = true;
      continue;
    }
    // Options that take a value. Checking the name here first means an unknown option in last
    // place is reported as unknown, not as lacking a value.
    constexpr std::string_view kValued[] = {"--games", "--bot",         "--threads",   "--seed",
                                            "--csv",   "--dt",          "--max-seconds", "--max-frames"};
    if (std::find(std::begin(kValued), std::end(kValued), arg) == std::end(kValued)) {
      error = arg + ": unknown option";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = arg + ": needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    const auto bad = [&](const char* expected) {
      error = arg + ": expected " + expected + ", got '" + value + "'";
      return std::nullopt;
    };
    sim::SimOptions& sim = options.sim;
    double seconds = 0.0;
    if (arg == "--games") {
      if (!ParseWhole(value, sim.games) || sim.games < 1) return bad("a number of games above 0");
    } else if (arg == "--bot") {
      if (std::find(sim::BOT_NAMES.begin(), sim::BOT_NAMES.end(), value) == sim::BOT_NAMES.end()) {
        return bad("random or greedy");
      }
      sim.bot = value;
    } else if (arg == "--threads") {
      if (!ParseWhole(value, sim.threads) || sim.threads < 1) return bad("a number of threads above 0");
    } else if (arg == "--seed") {
      if (!ParseWhole(value, sim.seed)) return bad("a whole number");
    } else if (arg == "--csv") {
      options.csv = value;
    } else if (arg == "--dt") {
      if (!ParseSeconds(value, 0.0, 1.0, seconds)) return bad("0 (event-driven) or a frame time of at most 1 second");
      sim.dt = static_cast<float>(seconds);
    } else if (arg == "--max-seconds") {
      if (!ParseSeconds(value, 1e-3, 1e6, seconds)) return bad("virtual seconds above 0");
      sim.bounds.virtualSeconds = seconds;
    } else {
      // The one name left is "--max-frames"; a name added to kValued needs its own branch above.
      if (!ParseWhole(value, sim.bounds.frames) || sim.bounds.frames < 1) return bad("a number of frames above 0");
    }
  }
  if (options.files.empty()) {
    error = "at least one level FILE";
    return std::nullopt;
  }
  return options;
}

// The level read once, before any game: a file that cannot be read, or that
// the level reader finds errors in, is reported and nothing is played.
std::optional<sim::SimLevel> ReadLevel(const std::string& file, std::ostream& err) {
  std::string error;
  const auto text = ReadFileText(file, error);
  if (!text) {
    err << FormatProblem(file, {"file", error}) << "\n";
    return std::nullopt;
  }
  sim::SimLevel level{file, *text, sim::LevelNumberOfFile(file)};
  // This game is built only so that the level reader runs and fills the log; it is never started.
  const sim::HeadlessGame probe(level.text, {.levelNumber = level.number});
  bool errors = false;
  for (const LogLine& line : probe.session.log.lines()) {
    // Warnings are passed over here; only errors are printed and keep the level from being played.
    if (line.level != LogLevel::Error) continue;
    err << file << ": " << line.text << "\n";
    errors = true;
  }
  if (errors) return std::nullopt;
  return level;
}

// "[#########.....................] 30%  300/1000 games", redrawn in place.
sim::Progress ProgressBar(std::ostream& err) {
  // The callback holds the stream by reference, so the stream must outlive it.
  return [&err](std::size_t done, std::size_t total) {
    constexpr std::size_t kWidth = 30;
    // Multiplying first keeps the integer division from giving 0: 300 of 1000 games is 300 * 30 /
    // 1000 = 9 marks. A total of 0 shows a full bar and avoids dividing by zero. `done` must not
    // exceed `total`, or kWidth - filled would wrap around.
    const std::size_t filled = total == 0 ? kWidth : done * kWidth / total;
    const std::size_t percent = total == 0 ? 100 : done * 100 / total;
    err << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << percent << "%  " << done
        << "/" << total << " games" << (done >= total ? "\n" : "") << std::flush;
  };
}

// isatty asks about the process's own stderr, which says something about context.err only when
// that is std::cerr. A caller with another stream gets no bar.
bool ErrIsTerminal(const CommandContext& context) { return &context.err == &std::cerr && isatty(STDERR_FILENO) != 0; }

}  // namespace

int RunSimCommand(const CommandContext& context) {
  std::string error;
  const std::optional<SimCommandOptions> parsed = ParseOptions(context.args, error);
  if (!parsed) {
    context.err << "orchard sim: " << error << "\nusage: " << SIM_USAGE << "\n";
    return EXIT_USAGE;
  }
  const SimCommandOptions& options = *parsed;
  std::vector<sim::SimLevel> levels;
  bool unreadable = false;
  for (const std::string& file : options.files) {
    if (auto level = ReadLevel(file, context.err)) {
      levels.push_back(std::move(*level));
    } else {
      unreadable = true;
    }
  }
  // Tested after the loop, so one run names the problems of all the files.
  if (unreadable) return EXIT_PROBLEMS;

  const sim::SimReport report =
      sim::Simulate(levels, options.sim, ErrIsTerminal(context) ? ProgressBar(context.err) : sim::Progress());
  if (options.json) {
    context.out << sim::ReportJson(report).dump(2) << "\n";
  } else {
    context.out << sim::ReportTable(report);
  }
  // The CSV comes after the printed results, so a failed write costs only that file and turns the
  // exit code into EXIT_PROBLEMS.
  if (options.csv) {
    std::ofstream csv(*options.csv, std::ios::binary);
    csv << sim::ReportCsv(report);
    // A file that could not be opened leaves the stream failed, so this one test covers that case
    // too.
    if (!csv.good()) {
      context.err << *options.csv << ": cannot write the CSV file\n";
      return EXIT_PROBLEMS;
    }
  }
  return EXIT_OK;
}

}  // namespace orchard::app
