#pragma once
// One game of a level played to its end by a bot, headless: the bot's swap is
// tapped in as soon as the board takes input, until a dialog ends the level.
// A game that does not end within its bounds is cut off and says why.
#include <cstdint>
#include <optional>
#include <string_view>

#include "sim/game_result.h"

namespace orchard {
struct Contance;
}

namespace orchard::sim {

class Bot;
class HeadlessGame;

struct GameBounds {
  double virtualSeconds = 600.0;
  std::uint64_t frames = 2'000'000;
};

struct BotGameOptions {
  std::uint64_t seed = 1;
  std::optional<int> levelNumber;
  float dt = 0.0f;  // 0: event-driven
  GameBounds bounds;
  // Stop once this many moves are made and the board has settled after the last.
  std::optional<int> moves;
};

GameResult PlayBotGame(std::string_view levelText, Bot& bot, const BotGameOptions& options);
// The same with a level read once for many games.
GameResult PlayBotGame(const Contance& level, Bot& bot, const BotGameOptions& options);
// The same with a game already made and started (options' seed and level number unused).
GameResult PlayBotGame(HeadlessGame& game, Bot& bot, const BotGameOptions& options);

}  // namespace orchard::sim
