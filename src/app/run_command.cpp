/*
 * Plays one level file without a window and prints a JSON report, while problems and trace lines
 * go to the error stream. RunRunCommand builds a HeadlessGame from the file's text, stops if
 * loading logged an error, then starts it and calls Frame until the level settles or the time is
 * up. ScriptedSwaps is passed to each frame to make the swaps and afterwards tells Report how they
 * went. The log must be checked before Start, and pending swaps given up before Report.
 */
#include "app/run_command.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/board_json.h"
#include "app/command.h"
#include "app/file_text.h"
#include "board/grid.h"
#include "level/level_check.h"
#include "platform/lenient_json.h"
#include "platform/session.h"
#include "services/game_play_scene.h"
#include "sim/headless_game.h"
#include "turn/scripted_swaps.h"

namespace orchard::app {
namespace {

// However long a level takes, a run ends after this much virtual time.
constexpr double kLongestRun = 3600.0;
constexpr float kDefaultDt = 1.0f / 60.0f;
constexpr float kLongestDt = 1.0f;

struct RunOptions {
  std::string file;
  std::uint64_t seed = 1;
  std::vector<ScriptedSwaps::Swap> swaps;
  // Empty means to play until the level settles, with kLongestRun as the limit.
  std::optional<double> seconds;
  // 0 selects the event-driven run, which has no fixed frame time.
  float dt = kDefaultDt;
  bool trace = false;
};

// "3,2" is column 3, row 2. Nothing is checked against the board here, since the level has not
// been read yet.
bool ParseCell(std::string_view text, GridPosition& cell) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  return lenient::ParseInt(text.substr(0, comma), cell.column) && lenient::ParseInt(text.substr(comma + 1), cell.row);
}

// "C,R:C,R".
bool ParseSwap(std::string_view text, ScriptedSwaps::Swap& swap) {
  const std::size_t colon = text.find(':');
  return colon != std::string_view::npos && ParseCell(text.substr(0, colon), swap.from) &&
         ParseCell(text.substr(colon + 1), swap.to);
}

// A number of seconds above 0 (and at most `most`); fractions such as 1/240 are taken too.
bool ParseSeconds(std::string_view text, double most, double& seconds) {
  // "1/240" is read as 1 and 240 and gives about 0.00417. `seconds` is written even when the range
  // check refuses it, so callers use it only after true.
  float value = 0.0f;
  if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
    float over = 0.0f;
    if (!lenient::ParseFloat(text.substr(0, slash), value) || !lenient::ParseFloat(text.substr(slash + 1), over) ||
        over == 0.0f) {
      return false;
    }
    value /= over;
  } else if (!lenient::ParseFloat(text, value)) {
    return false;
  }
  seconds = value;
  return std::isfinite(seconds) && seconds > 0.0 && seconds <= most;
}

// The options, or the one-line reason they are wrong.
std::optional<RunOptions> ParseOptions(std::span<const std::string> args, std::string& error) {
  RunOptions options;
  // The file cannot follow an option: `orchard run --seed 2 FILE` is refused.
  if (args.empty() || args[0].starts_with("--")) {
    error = "a level FILE comes first";
    return std::nullopt;
  }
  options.file = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--trace") {
      options.trace = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      // A last word without dashes, such as a second file name, would not be helped by a value, so
      // it gets its own message.
      error = flag + ": " + (flag.starts_with("--") ? "needs a value" : "unknown argument");
      return std::nullopt;
    }
    const std::string& value = args[++i];
    const auto bad = [&](const char* expected) {
      error = flag + ": expected " + expected + ", got '" + value + "'";
      return std::nullopt;
    };
    double seconds = 0.0;
    if (flag == "--seed") {
      if (!ParseWhole(value, options.seed)) return bad("a whole number");
    } else if (flag == "--swap") {
      ScriptedSwaps::Swap swap;
      if (!ParseSwap(value, swap)) return bad("two cells as C,R:C,R");
      // Swaps add up in the order given, while the other options keep their last value.
      options.swaps.push_back(swap);
    } else if (flag == "--seconds") {
      if (!ParseSeconds(value, kLongestRun, seconds)) return bad("seconds above 0, at most 3600");
      options.seconds = seconds;
    } else if (flag == "--dt") {
      // The text "0" is tested first because ParseSeconds takes only values above 0. Another
      // spelling such as "0.0" is refused.
      if (value == "0") {
        options.dt = 0.0f;
      } else if (!ParseSeconds(value, kLongestDt, seconds)) {
        return bad("0 (event-driven) or a frame time above 0 and at most 1 second");
      } else {
        options.dt = static_cast<float>(seconds);
      }
    } else {
      error = flag + ": unknown option";
      return std::nullopt;
    }
  }
  return options;
}

Json CellReport(const Grid& grid) {
  Json cell{{"c", grid.gridPosition.column}, {"r", grid.gridPosition.row}, {"hole", grid.IsHole()}};
  // A hole is reported with just its position and flag. For other cells "tile" and "layer" appear
  // only when there is something to tell, so a reader of the report must allow for missing keys.
  if (grid.IsHole()) return cell;
  if (const Tile* tile = grid.GetTile()) cell["tile"] = PieceJson(tile);
  const GridData& layer = grid.gridData;
  if (layer.gridDynamicType != GridData::GridDynamicType::NORMAL_GRID) {
    cell["layer"] = Json{{"kind", LayerName(layer.gridDynamicType)}, {"data", layer.gridDynamicData}};
  }
  return cell;
}

Json Report(const RunOptions& options, const sim::HeadlessGame& game, const ScriptedSwaps& swaps, bool cutOff) {
  const Session& session = game.session;
  const GamePlayScene& scene = game.scene;
  const Contance& level = session.contance;
  Json swapList = Json::array();
  // This list is taken from the player of the swaps and not from the options, because it carries
  // the results.
  for (const ScriptedSwaps::Swap& swap : swaps.swaps()) {
    swapList.push_back(Json{{"from", Json::array({swap.from.column, swap.from.row})},
                            {"to", Json::array({swap.to.column, swap.to.row})},
                            {"result", ScriptedSwaps::ResultName(swap.result)}});
  }
  Json dialogs = Json::array();
  for (const RecordedCall& call : scene.popupGame.requests().calls()) {
    dialogs.push_back(Json{{"name", call.name}, {"t", call.time}});
  }
  Json cells = Json::array();
  for (const auto& grid : scene.mapController.gridList) cells.push_back(CellReport(*grid));
  return Json{{"level", level.NUMBER_LEVEL},
              {"seed", options.seed},
              {"dt", options.dt},
              {"time", session.clock.Now()},
              {"cut_off", cutOff},
              {"score", level.SCORE},
              {"stars", game.Stars()},
              {"moves_left", session.gameManager.MOVE},
              {"state", game.State()},
              {"swaps", std::move(swapList)},
              {"dialogs", std::move(dialogs)},
              {"board", Json{{"width", scene.mapBuilding.BoardWidth()},
                             {"height", scene.mapBuilding.BoardHeight()},
                             {"cells", std::move(cells)}}}};
}

}  // namespace

int RunRunCommand(const CommandContext& context) {
  std::string error;
  const std::optional<RunOptions> parsed = ParseOptions(context.args, error);
  if (!parsed) {
    context.err << "orchard run: " << error << "\nusage: " << RUN_USAGE << "\n";
    return EXIT_USAGE;
  }
  const RunOptions& options = *parsed;
  const auto text = ReadFileText(options.file, error);
  if (!text) {
    context.err << FormatProblem(options.file, {"file", error}) << "\n";
    return EXIT_PROBLEMS;
  }

  // The constructor already reads the level, which is why the log can be checked right below,
  // before the game starts.
  sim::HeadlessGame game(*text, {.seed = options.seed, .levelNumber = sim::LevelNumberOfFile(options.file)});
  Session& session = game.session;
  // What the reader found wrong; a level it could not read is not played.
  bool readErrors = false;
  for (const LogLine& line : session.log.lines()) {
    if (line.level == LogLevel::Info) continue;
    context.err << options.file << ": " << line.text << "\n";
    // A warning is printed but does not stop the run; an error does.
    readErrors = readErrors || line.level == LogLevel::Error;
  }
  if (readErrors) return EXIT_PROBLEMS;
  // From here on the game's running commentary is not kept: a long run would pile it up.
  session.log.SetKeepLines(false);
  // The sink is set before Start so that events raised while starting are traced too.
  if (options.trace) {
    session.trace.SetSink([&context](const Json& line) {
      // With `replace`, invalid UTF-8 in a string is substituted, where the default handler would
      // throw.
      context.err << line.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
    });
  }

  game.Start();
  ScriptedSwaps swaps(game.scene.gamePlayController, game.scene.inputControl, game.touches, options.swaps);
  const double end = options.seconds.value_or(kLongestRun);
  // Half a frame of slack keeps rounding in the summed clock from adding a frame. With a frame
  // time of 0.5 and an end of 1, a clock at 0.9999 gives 1.2499 and the loop stops. Event-driven,
  // the slack is 0.
  const double halfFrame = static_cast<double>(options.dt) * 0.5;
  bool settled = false;
  while (session.clock.Now() + halfFrame < end) {
    const bool ran = game.Frame(swaps, options.dt, end);
    // When --seconds is given, settling does not end the run. The test stands before the one on
    // `ran`, so a level found settled after the last call is not reported as cut off.
    if (!options.seconds && game.Settled(swaps)) {
      settled = true;
      break;
    }
    if (!ran) break;
  }
  // Event-driven, nothing happens between the last event and the end asked for.
  if (options.dt == 0.0f && options.seconds && session.clock.Now() < end) session.Step(static_cast<float>(end - session.clock.Now()));
  // Has to come before Report, which prints a result for each swap.
  swaps.GiveUpPending();
  // True only when no time was asked for and the loop ended before the level settled. The exit
  // code is EXIT_OK even then, so a script must look at "cut_off".
  const bool cutOff = !options.seconds && !settled;
  context.out << Report(options, game, swaps, cutOff).dump(2, ' ', false, Json::error_handler_t::replace)
              << "\n";
  return EXIT_OK;
}

}  // namespace orchard::app
