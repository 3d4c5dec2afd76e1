// The `orchard` executable: with no arguments the game window, otherwise a
// small dispatcher over the command-line tools, each group in its own file.
#include <array>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command.h"
#include "app/level_commands.h"
#include "app/play_command.h"
#include "app/run_command.h"
#include "app/sim_command.h"

namespace {

struct Command {
  std::string_view name;
  orchard::app::CommandHandler run;
  std::string_view usage;
};

// Both the lookup in main and the usage text walk this table, so a new tool needs one row here and
// no other change in this program's entry code.
constexpr std::array COMMANDS{
    Command{"level", orchard::app::RunLevelCommand, orchard::app::LEVEL_USAGE},
    Command{"play", orchard::app::RunPlayCommand, orchard::app::PLAY_USAGE},
    Command{"run", orchard::app::RunRunCommand, orchard::app::RUN_USAGE},
    Command{"sim", orchard::app::RunSimCommand, orchard::app::SIM_USAGE},
};

int Usage() {
  std::cerr << "usage:\n";
  for (const Command& command : COMMANDS) std::cerr << "  " << command.usage << "\n";
  return orchard::app::EXIT_USAGE;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Empty arguments leave play options at their defaults.
  if (args.empty()) return orchard::app::RunPlayCommand({{}, std::cout, std::cerr});
  for (const Command& command : COMMANDS) {
    if (args[0] == command.name) {
      // The handler gets what follows the tool's name: `orchard sim a.json --json` passes "a.json"
      // and "--json". The span points into args, which outlives the call.
      return command.run({std::span<const std::string>(args).subspan(1), std::cout, std::cerr});
    }
  }
  return Usage();
}
