// Arbitrary level text built into a board and played for a few moves by the
// random bot: whatever the reader lets through must not crash the game.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sim/bot.h"
#include "sim/bot_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  orchard::sim::RandomBot bot(7);
  orchard::sim::PlayBotGame(text, bot,
                            {.seed = 3, .bounds = {.virtualSeconds = 60.0, .frames = 4000}, .moves = 3});
  return 0;
}
