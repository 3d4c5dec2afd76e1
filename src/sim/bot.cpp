/*
 * Both bots refill their snapshot and swap list through FindEffectiveSwaps on every choice; one
 * then draws from the list at random, the other scores each entry against the level's goals and
 * keeps the best.
 */
#include "sim/bot.h"

#include "platform/session.h"
#include "services/game_play_scene.h"

namespace orchard::sim {

std::optional<Swap> RandomBot::Choose(GamePlayScene& scene) { return Choose(scene.mapController); }

std::optional<Swap> RandomBot::Choose(MapController& map) {
  FindEffectiveSwaps(map, board_, swaps_);
  if (swaps_.empty()) return std::nullopt;
  return random_.Pick(swaps_);
}

std::optional<Swap> GreedyBot::Choose(GamePlayScene& scene) {
  return Choose(scene.mapController, scene.mapController.session().contance);
}

std::optional<Swap> GreedyBot::Choose(MapController& map, const Contance& level) {
  FindEffectiveSwaps(map, board_, swaps_);
  evaluator_.ReadGoals(level);
  std::optional<Swap> best;
  // Starting below zero lets a swap worth 0 be chosen. The strict comparison keeps the earlier of
  // equals: values 0, 5, 5 give the second swap.
  int bestValue = -1;
  for (const Swap& swap : swaps_) {
    const int value = evaluator_.Evaluate(swap, board_);
    if (value > bestValue) {
      bestValue = value;
      best = swap;
    }
  }
  return best;
}

std::unique_ptr<Bot> MakeBot(std::string_view name, std::uint64_t seed) {
  if (name == "random") return std::make_unique<RandomBot>(seed);
  if (name == "greedy") return std::make_unique<GreedyBot>();
  return nullptr;
}

}  // namespace orchard::sim
