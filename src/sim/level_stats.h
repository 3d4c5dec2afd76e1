#pragma once
// What many games of one level say about it.
#include <array>
#include <span>
#include <string_view>

#include "sim/game_result.h"

namespace orchard::sim {

struct MeanAndBest {
  double mean = 0.0;
  double best5 = 0.0;  // mean over the best 5 % of games (see LevelStats)
};

struct LevelStats {
  int games = 0;
  int wins = 0;
  double winRate = 0.0;
  std::array<int, 4> stars{};  // games ending with 0, 1, 2, 3 stars
  // The best 5 % of games (at least one): won before lost, then the most moves
  // left, then the highest score. Both figures are taken over those games.
  MeanAndBest movesUsed;
  MeanAndBest movesLeft;
  // Nearest-rank percentiles.
  int scoreP10 = 0;
  int scoreP50 = 0;
  int scoreP90 = 0;
  int cutOff = 0;
  std::array<int, CUT_OFF_COUNT> cutOffBy{};  // indexed by CutOff; [None] stays 0
  std::string_view difficulty;
};

// Every game counts, cut-off ones as they stood when stopped (never won).
LevelStats Summarise(std::span<const GameResult> games);

// The difficulty word:
//   "broken"    more than half the games were cut off: the level does not end;
//   "unbeaten"  no game won;
//   then by win rate: "easy" >= 80 %, "medium" >= 50 %, "hard" >= 20 %, else "very hard";
//   an "easy" or "medium" level moves one word harder when even its best 5 %
//   of games win with at most one move left (a pass by luck, not by play).
std::string_view Difficulty(const LevelStats& stats);

}  // namespace orchard::sim
