// Event-driven play against a fine fixed step: whole games of every shipped
// level, the same swaps, score, moves, state and board. The fixed step takes a
// frame longer at each countdown and each step of a turn; nothing the game
// decides depends on that.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grid.h"
#include "board/tile_names.h"
#include "sim/bot.h"
#include "sim/bot_game.h"
#include "sim/headless_game.h"
#include "sim/sim_levels.h"

namespace orchard::sim {
namespace {

struct Outcome {
  GameResult result;
  std::vector<std::string> swaps;  // "c,r>c,r" and whether each was real
  std::vector<std::string> board;  // per cell: kind, colour, overlay, layer
};

Outcome Play(const SimLevel& level, std::uint64_t seed, float dt) {
  HeadlessGame game(level.text, {.seed = seed, .levelNumber = level.number});
  game.session.log.SetKeepLines(false);
  game.Start();
  GreedyBot bot;
  Outcome outcome;
  outcome.result = PlayBotGame(game, bot, {.dt = dt});
  for (const auto& swap : game.scene.inputControl.swapsMade()) {
    outcome.swaps.push_back(std::to_string(swap.from.column) + "," + std::to_string(swap.from.row) + ">" +
                            std::to_string(swap.to.column) + "," + std::to_string(swap.to.row) +
                            (swap.real ? "" : " bounced"));
  }
  for (const auto& cell : game.scene.mapController.gridList) {
    std::string text = cell->IsHole() ? "#" : "";
    if (const Tile* tile = cell->GetTile()) {
      text += std::string(TileTypeName(tile->tileData.tileType)) + ":" +
              std::string(TileColorName(tile->tileData.tileColor)) + ":" +
              std::string(TileModifierName(tile->tileData.tileModifierType)) + ":" + std::to_string(tile->tileData.data);
    }
    text += "/" + std::to_string(static_cast<int>(cell->gridData.gridDynamicType)) + ":" +
            std::to_string(cell->gridData.gridDynamicData);
    outcome.board.push_back(text);
  }
  return outcome;
}

TEST(EventDriven, PlaysLikeAFineFixedStepOnTheShippedLevels) {
  for (const int number : {1, 2, 3, 4, 5, 6, 7, 8}) {
    const SimLevel level = ShippedLevel(number);
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
      const Outcome events = Play(level, seed, 0.0f);
      const Outcome fixed = Play(level, seed, 0.001f);
      const std::string where = level.file + " seed " + std::to_string(seed);
      EXPECT_EQ(events.result.cutOff, CutOff::None) << where;
      EXPECT_GT(events.result.movesUsed, 0) << where;
      EXPECT_EQ(events.swaps, fixed.swaps) << where;
      EXPECT_EQ(events.result.score, fixed.result.score) << where;
      EXPECT_EQ(events.result.movesUsed, fixed.result.movesUsed) << where;
      EXPECT_EQ(events.result.won, fixed.result.won) << where;
      EXPECT_EQ(events.board, fixed.board) << where;
      // The same game in far fewer frames. Each step the fixed step takes at a
      // moment (a phase after a pause, each phase of a tap) costs it a frame,
      // so it ends later, never sooner.
      EXPECT_LT(events.result.frames * 20, fixed.result.frames) << where;
      EXPECT_LE(events.result.virtualSeconds, fixed.result.virtualSeconds + 0.001) << where;
    }
  }
}

}  // namespace
}  // namespace orchard::sim
