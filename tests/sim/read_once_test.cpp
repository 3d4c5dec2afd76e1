#include <gtest/gtest.h>

#include "level/contance.h"
#include "level/level_format.h"
#include "level/read_json.h"
#include "sim/bot.h"
#include "sim/bot_game.h"
#include "sim/game_seed.h"
#include "sim/sim_levels.h"

namespace orchard::sim {
namespace {

void ExpectSameGame(const GameResult& a, const GameResult& b, const std::string& what) {
  EXPECT_EQ(a.score, b.score) << what;
  EXPECT_EQ(a.movesUsed, b.movesUsed) << what;
  EXPECT_EQ(a.won, b.won) << what;
  EXPECT_EQ(a.stars, b.stars) << what;
  EXPECT_EQ(a.virtualSeconds, b.virtualSeconds) << what;
  EXPECT_EQ(a.frames, b.frames) << what;
}

// The simulator reads a level once and plays every game from a copy; each game
// is the one its text gives, however many games took the same store before it.
// Levels 6 and 7 have spawner records.
TEST(ReadOnce, GamesFromAStoreReadOnceAreTheGamesOfTheText) {
  for (const int number : {1, 6, 7}) {
    const SimLevel level = ShippedLevel(number);
    Contance read;
    ReadJson::ReadInto(read, level.text, level_format::LEVEL_INDEX);
    for (const std::uint64_t game : {0u, 1u}) {
      const BotGameOptions options{.seed = GameSeed(3, game), .levelNumber = level.number};
      GreedyBot fromText;
      const GameResult expected = PlayBotGame(level.text, fromText, options);
      for (int again = 0; again < 2; ++again) {
        GreedyBot fromStore;
        ExpectSameGame(PlayBotGame(read, fromStore, options), expected,
                       level.file + " game " + std::to_string(game) + " play " + std::to_string(again));
      }
    }
  }
}

}  // namespace
}  // namespace orchard::sim
