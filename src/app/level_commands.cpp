/*
 * Picks a level subcommand by its first word and its argument count, and returns the exit status.
 * Show prints what was read and sends reading errors to the error stream, while Check writes
 * problems to the output stream, since they are its result. Arguments that fit no form get the
 * usage line and status 2.
 */
#include "app/level_commands.h"

#include <ostream>
#include <string_view>

#include "app/board_view.h"
#include "app/file_text.h"
#include "level/level_check.h"
#include "level/level_json.h"
#include "level/read_json.h"
#include "platform/session.h"

namespace orchard::app {
namespace {

int Usage(const CommandContext& context) {
  context.err << "usage: " << LEVEL_USAGE << "\n";
  return EXIT_USAGE;
}

// The level as the game reads it; reading errors go to stderr and make the
// status 1, but what was read is still printed.
int Show(const CommandContext& context, const std::string& file) {
  std::string error;
  const auto text = ReadFileText(file, error);
  if (!text) {
    context.err << FormatProblem(file, {"file", error}) << "\n";
    return EXIT_PROBLEMS;
  }
  Session session;
  ReadJson(session).ReadMapData(*text);
  // Text from a level may hold bytes that aren't valid UTF-8; `replace` writes a substitute
  // character where dump would otherwise throw.
  context.out << LevelStoreToJson(session.contance).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
  bool read_errors = false;
  for (const LogLine& line : session.log.lines()) {
    if (line.level != LogLevel::Error) continue;
    context.err << file << ": " << line.text << "\n";
    read_errors = true;
  }
  return read_errors ? EXIT_PROBLEMS : EXIT_OK;
}

int Check(const CommandContext& context, std::span<const std::string> files) {
  bool problems = false;
  for (const std::string& file : files) {
    std::string error;
    const auto text = ReadFileText(file, error);
    if (!text) {
      context.out << FormatProblem(file, {"file", error}) << "\n";
      problems = true;
      // An unreadable file counts as a problem but doesn't end the run, so the files after it are
      // still checked.
      continue;
    }
    for (const LevelProblem& problem : CheckLevel(*text)) {
      context.out << FormatProblem(file, problem) << "\n";
      problems = true;
    }
  }
  return problems ? EXIT_PROBLEMS : EXIT_OK;
}

}  // namespace

int RunLevelCommand(const CommandContext& context) {
  const auto args = context.args;
  if (args.empty()) return Usage(context);
  const std::string_view action = args[0];
  if (action == "show" && args.size() == 2) return Show(context, args[1]);
  if (action == "show" && args.size() >= 3 && args[2] == "--board") {
    // Dropping "show" puts the file at index 0 and "--board" at 1, where RunBoardView expects
    // them. It also judges whatever follows.
    return RunBoardView({args.subspan(1), context.out, context.err});
  }
  if (action == "check" && args.size() >= 2) return Check(context, args.subspan(1));
  return Usage(context);
}

}  // namespace orchard::app
