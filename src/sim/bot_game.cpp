/*
 * Plays a started game frame by frame, with the bot supplying one swap whenever the board waits
 * for one. Each pass checks the bounds, counts a delivered move, perhaps asks for another, then
 * advances the game. The result is read from the session once the loop has ended, whatever ended
 * it.
 */
#include "sim/bot_game.h"

#include <algorithm>
#include <vector>

#include "board/grid.h"
#include "sim/bot.h"
#include "sim/headless_game.h"
#include "turn/scripted_swaps.h"

namespace orchard::sim {

namespace {

template <typename Level>
GameResult PlayNewGame(const Level& level, Bot& bot, const BotGameOptions& options) {
  HeadlessGame game(level, {.seed = options.seed, .levelNumber = options.levelNumber});
  game.session.log.SetKeepLines(false);
  game.Start();
  return PlayBotGame(game, bot, options);
}

}  // namespace

GameResult PlayBotGame(std::string_view levelText, Bot& bot, const BotGameOptions& options) {
  return PlayNewGame(levelText, bot, options);
}

GameResult PlayBotGame(const Contance& level, Bot& bot, const BotGameOptions& options) {
  return PlayNewGame(level, bot, options);
}

GameResult PlayBotGame(HeadlessGame& game, Bot& bot, const BotGameOptions& options) {
  Session& session = game.session;
  GamePlayController& loop = game.scene.gamePlayController;
  const int budget = session.gameManager.MOVE;

  GameResult result;
  // One bot move at a time, through the same taps a script's swaps take.
  std::optional<ScriptedSwaps> taps;
  taps.emplace(loop, game.scene.inputControl, game.touches, std::vector<ScriptedSwaps::Swap>{});
  // Each bot move is counted once, when its taps have been delivered.
  bool counted = true;
  // The taps stay done over many frames, so the flag keeps one swap from being counted again. Only
  // a result of Swapped adds to the total.
  const auto countMove = [&] {
    if (counted) return;
    counted = true;
    for (const ScriptedSwaps::Swap& made : taps->swaps()) {
      result.movesUsed += made.result == ScriptedSwaps::Result::Swapped;
    }
  };
  while (!game.LevelOver()) {
    if (session.clock.Now() > options.bounds.virtualSeconds) {
      result.cutOff = CutOff::VirtualTime;
      break;
    }
    if (session.frames() > options.bounds.frames) {
      result.cutOff = CutOff::Frames;
      break;
    }
    // Counting comes before the limit test, so the last move asked for is seen at once, and before
    // emplace below discards the script holding its result.
    if (taps->Done()) countMove();
    // A limit of 0 is met from the start: no swap is asked for and the loop ends once the game has
    // settled.
    const bool enough = options.moves && result.movesUsed >= *options.moves;
    if (enough && game.Settled(*taps)) break;
    if (!enough && taps->Done() && game.AwaitsSwap()) {
      const std::optional<Swap> swap = bot.Choose(game.scene);
      if (!swap) {
        result.cutOff = CutOff::NoSwap;
        break;
      }
      taps.emplace(loop, game.scene.inputControl, game.touches,
                   std::vector<ScriptedSwaps::Swap>{{swap->first->gridPosition, swap->second->gridPosition}});
      counted = false;
    }
    if (!game.Frame(*taps, options.dt)) {
      result.cutOff = CutOff::Stalled;
      break;
    }
  }
  // The level can end during the frame that delivered the last swap, leaving the loop before that
  // swap was counted.
  if (taps->Done()) countMove();
  const Contance& level = session.contance;
  result.won = level.GAME_WIN;
  result.score = level.SCORE;
  result.stars = game.Stars();
  // A budget of 20 with 3 swaps counted leaves 17; the floor keeps the figure from going negative.
  result.movesLeft = std::max(0, budget - result.movesUsed);
  result.virtualSeconds = session.clock.Now();
  result.frames = session.frames();
  return result;
}

}  // namespace orchard::sim
