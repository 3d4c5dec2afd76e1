/*
 * Builds a level's starting board and prints it as one JSON object. RunBoardView parses the
 * arguments, reads the file, starts a scene on its text and hands the scene to BoardJson. That
 * walks the grid list for the cells, then asks the move checkers for the hint and the move count.
 * The JSON goes to the output stream and complaints go to the error stream, so the report stays
 * parseable.
 */
#include "app/board_view.h"

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "app/board_json.h"
#include "app/command.h"
#include "app/file_text.h"
#include "board/grid.h"
#include "board/tile_names.h"
#include "level/level_check.h"
#include "platform/lenient_json.h"
#include "platform/session.h"
#include "services/game_play_scene.h"

namespace orchard::app {
namespace {

constexpr const char* kUsage = "usage: orchard level show FILE --board [--seed N]";

std::string_view StaticKindName(GridData::GridStaticType kind) {
  switch (kind) {
    case GridData::GridStaticType::SPAWNER_GRID:
      return "spawner";
    case GridData::GridStaticType::PORTAL_GRID:
      return "portal";
    case GridData::GridStaticType::NORMAL_GRID:
      break;
  }
  return "none";
}

std::string_view ColorMarkName(GridData::GridColorType mark) {
  // The marks share the fruit colours' order.
  if (mark == GridData::GridColorType::NONE) return "none";
  // The cast goes by number, so reordering either enum would print wrong colours here without a
  // compile error.
  return TileColorName(static_cast<TileData::TileColor>(mark));
}

// A hole reports a null piece whatever its tile pointer holds. Strength is forced to 0 without a
// layer, so a leftover gridDynamicData value isn't taken for one.
Json CellJson(const Grid& grid) {
  const GridData& data = grid.gridData;
  const bool hole = grid.IsHole();
  return Json{{"column", grid.gridPosition.column},
              {"row", grid.gridPosition.row},
              {"kind", hole ? "hole" : "normal"},
              {"piece", hole ? Json(nullptr) : PieceJson(grid.tile)},
              {"layer", LayerName(data.gridDynamicType)},
              {"strength", data.gridDynamicType == GridData::GridDynamicType::NORMAL_GRID ? 0 : data.gridDynamicData},
              {"fitting", StaticKindName(data.gridStaticType)},
              {"conveyor", grid.hasConveyor},
              {"color_mark", ColorMarkName(data.gridColorType)}};
}

// Gives [column, row], such as [3, 0]. A tile that sits in no grid gives null, just as a missing
// tile does.
Json CellAddress(const Tile* tile) {
  if (tile == nullptr || tile->grid == nullptr) return nullptr;
  return Json::array({tile->grid->gridPosition.column, tile->grid->gridPosition.row});
}

// The first move the checkers find, as the idle hint shows it.
Json HintJson(GamePlayScene& scene) {
  MapController& map = scene.mapController;
  // The addresses are read from helpTile1 and helpTile2 after these calls, so the checks must come
  // first. The 2x2 checker runs only when the first one finds nothing.
  if (!scene.mapConditionChecker.CheckAvailableMove() && !scene.mapConditionCheckerMatch2x2.CheckAvailableMove()) {
    return nullptr;
  }
  return Json::array({CellAddress(map.helpTile1), CellAddress(map.helpTile2)});
}

// Neighbour swaps the checkers allow and call effective, each pair once.
int PossibleMoves(GamePlayScene& scene) {
  int moves = 0;
  for (const auto& grid : scene.mapController.gridList) {
    // Looking just right and up meets a neighbouring pair from one side: a 2 by 2 board gives four
    // pairs, not eight.
    for (const Direction dir : {Direction::RIGHT, Direction::TOP}) {
      Grid* other = grid->GetGridInDir(dir);
      if (!scene.mapConditionChecker.CheckSwappable(grid.get(), other)) continue;
      // One accepting checker is enough, and a swap that both accept still counts once.
      if (scene.mapConditionChecker.CheckSwapExecutable(grid.get(), other) ||
          scene.mapConditionCheckerMatch2x2.CheckSwapExecutable(grid.get(), other)) {
        ++moves;
      }
    }
  }
  return moves;
}

Json BoardJson(GamePlayScene& scene, std::uint64_t seed) {
  Json cells = Json::array();
  // The cells are written before the checkers run, so they show the board as Start left it.
  for (const auto& grid : scene.mapController.gridList) cells.push_back(CellJson(*grid));
  return Json{{"width", scene.mapBuilding.BoardWidth()},
              {"height", scene.mapBuilding.BoardHeight()},
              {"seed", seed},
              {"rerolls", scene.mapBuilding.RerollCount()},
              {"cells", std::move(cells)},
              {"hint", HintJson(scene)},
              {"possible_moves", PossibleMoves(scene)}};
}

// FILE --board, or FILE --board --seed N.
bool ParseArguments(std::span<const std::string> args, std::uint64_t& seed) {
  // Without --seed, `seed` is left untouched and the caller's default of 1 stands. A seed such as
  // "12x" is refused, since ParseWhole wants the whole text to be a number.
  if (args.size() < 2 || args[1] != "--board") return false;
  if (args.size() == 2) return true;
  return args.size() == 4 && args[2] == "--seed" && ParseWhole(args[3], seed);
}

}  // namespace

int RunBoardView(const CommandContext& context) {
  std::uint64_t seed = 1;
  if (!ParseArguments(context.args, seed)) {
    context.err << kUsage << "\n";
    return EXIT_USAGE;
  }
  const std::string& file = context.args[0];
  std::string error;
  const auto text = ReadFileText(file, error);
  if (!text) {
    context.err << FormatProblem(file, {"file", error}) << "\n";
    return EXIT_PROBLEMS;
  }
  Session session(SessionOptions{.seed = seed});
  GamePlayScene scene(session, *text);
  scene.Start();
  context.out << BoardJson(scene, seed).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
  // What the reader and the builder found wrong; only reading errors fail the run.
  bool readErrors = false;
  // The log is gone through after the JSON is out, so a level with reading errors still shows the
  // board it led to.
  for (const LogLine& line : session.log.lines()) {
    if (line.level == LogLevel::Info) continue;
    context.err << file << ": " << line.text << "\n";
    readErrors = readErrors || line.level == LogLevel::Error;
  }
  return readErrors ? EXIT_PROBLEMS : EXIT_OK;
}

}  // namespace orchard::app
