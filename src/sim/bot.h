#pragma once
// The players of simulated games. A bot picks one of the swaps that would do
// something; the game runner plays it through the touch path.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "sim/board_snapshot.h"
#include "sim/effective_swaps.h"
#include "sim/swap_evaluation.h"

namespace orchard {
class GamePlayScene;
class MapController;
struct Contance;
}

namespace orchard::sim {

class Bot {
 public:
  virtual ~Bot() = default;
  // None when no swap would do anything.
  virtual std::optional<Swap> Choose(GamePlayScene& scene) = 0;

 protected:
  // Reused from move to move.
  BoardSnapshot board_;
  std::vector<Swap> swaps_;
};

// A uniformly chosen effective swap, from the bot's own generator.
class RandomBot final : public Bot {
 public:
  explicit RandomBot(std::uint64_t seed) : random_(seed) {}
  std::optional<Swap> Choose(GamePlayScene& scene) override;
  std::optional<Swap> Choose(MapController& map);

 private:
  Random random_;
};

// The effective swap of best static value (see swap_evaluation.h); the first in
// board order among equals.
class GreedyBot final : public Bot {
 public:
  std::optional<Swap> Choose(GamePlayScene& scene) override;
  // The same on a board of its own: `level` has the goals.
  std::optional<Swap> Choose(MapController& map, const Contance& level);

 private:
  SwapEvaluator evaluator_;
};

inline constexpr std::array<std::string_view, 2> BOT_NAMES{"random", "greedy"};

// None for a name not in BOT_NAMES.
std::unique_ptr<Bot> MakeBot(std::string_view name, std::uint64_t seed);

}  // namespace orchard::sim
