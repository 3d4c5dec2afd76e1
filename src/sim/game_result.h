#pragma once
// How one simulated game ended.
#include <cstdint>
#include <string_view>

namespace orchard::sim {

// Why a game was stopped before the level ended; None for a game that ended.
//   VirtualTime, Frames: it ran past the bound of the game;
//   NoSwap: the board waited for a swap and the bot found none that does anything;
//   Stalled: nothing was due and the board took no swap (a turn that never settles).
enum class CutOff { None, VirtualTime, Frames, NoSwap, Stalled };
inline constexpr int CUT_OFF_COUNT = 5;

std::string_view CutOffName(CutOff cutOff);

struct GameResult {
  bool won = false;
  int stars = 0;
  int score = 0;
  int movesUsed = 0;  // swaps that did something, each resolved until the board was idle again
  int movesLeft = 0;
  CutOff cutOff = CutOff::None;
  double virtualSeconds = 0.0;
  std::uint64_t frames = 0;
};

}  // namespace orchard::sim
