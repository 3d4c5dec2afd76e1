/*
 * Boils the results of one level's games down to the figures a report shows. Summarise tallies
 * wins, stars and cut-offs in one pass, then sorts the scores for the percentiles and ranks a copy
 * of the games to find the best 5 %. Difficulty goes last because it reads the finished counts,
 * the win rate and the best games' moves left.
 */
#include "sim/level_stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace orchard::sim {

std::string_view CutOffName(CutOff cutOff) {
  switch (cutOff) {
    case CutOff::None: return "none";
    case CutOff::VirtualTime: return "virtual time";
    case CutOff::Frames: return "frames";
    case CutOff::NoSwap: return "no swap";
    case CutOff::Stalled: return "stalled";
  }
  return "none";
}

namespace {

// The smallest value with at least p % of the values at or below it.
int Percentile(const std::vector<int>& sorted, int percent) {
  // `sorted` must be ascending and not empty. Five scores at 50 % give rank ceil(2.5) = 3, so
  // index 2; the minimum rank of 1 keeps 0 % from reaching before the start.
  const auto rank = static_cast<std::size_t>(std::ceil(static_cast<double>(percent) / 100.0 * sorted.size()));
  return sorted[std::max<std::size_t>(rank, 1) - 1];
}

bool Better(const GameResult& a, const GameResult& b) {
  if (a.won != b.won) return a.won;
  if (a.movesLeft != b.movesLeft) return a.movesLeft > b.movesLeft;
  return a.score > b.score;
}

template <typename Field>
double Mean(std::span<const GameResult> games, Field field) {
  double sum = 0.0;
  for (const GameResult& game : games) sum += field(game);
  return games.empty() ? 0.0 : sum / static_cast<double>(games.size());
}

}  // namespace

LevelStats Summarise(std::span<const GameResult> games) {
  LevelStats stats;
  stats.games = static_cast<int>(games.size());
  // With no games the percentiles would index an empty list and the win rate would divide by zero.
  // The figures stay 0 and the word comes out as "unbeaten".
  if (games.empty()) {
    stats.difficulty = Difficulty(stats);
    return stats;
  }
  std::vector<int> scores;
  for (const GameResult& game : games) {
    stats.wins += game.won;
    stats.stars[static_cast<std::size_t>(std::clamp(game.stars, 0, 3))] += 1;
    if (game.cutOff != CutOff::None) {
      ++stats.cutOff;
      ++stats.cutOffBy[static_cast<std::size_t>(game.cutOff)];
    }
    scores.push_back(game.score);
  }
  stats.winRate = static_cast<double>(stats.wins) / stats.games;
  std::sort(scores.begin(), scores.end());
  stats.scoreP10 = Percentile(scores, 10);
  stats.scoreP50 = Percentile(scores, 50);
  stats.scoreP90 = Percentile(scores, 90);

  std::vector<GameResult> ranked(games.begin(), games.end());
  // Stable, so ties keep game order and the figure does not depend on the sort.
  std::stable_sort(ranked.begin(), ranked.end(), Better);
  // Rounded up: 21 games give ceil(1.05) = 2 best games, 3 games give 1.
  const auto bestCount = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(0.05 * ranked.size())));
  const std::span<const GameResult> best(ranked.data(), bestCount);
  const auto used = [](const GameResult& g) { return g.movesUsed; };
  const auto left = [](const GameResult& g) { return g.movesLeft; };
  stats.movesUsed = {Mean(games, used), Mean(best, used)};
  stats.movesLeft = {Mean(games, left), Mean(best, left)};
  stats.difficulty = Difficulty(stats);
  return stats;
}

std::string_view Difficulty(const LevelStats& stats) {
  constexpr std::array<std::string_view, 4> kBands{"easy", "medium", "hard", "very hard"};
  if (stats.games > 0 && stats.cutOff * 2 > stats.games) return "broken";
  if (stats.wins == 0) return "unbeaten";
  std::size_t band = stats.winRate >= 0.8 ? 0 : stats.winRate >= 0.5 ? 1 : stats.winRate >= 0.2 ? 2 : 3;
  // A level won 85 % of the time whose best games keep 1.0 move on average drops from "easy" to
  // "medium"; "hard" is not moved further.
  if (band < 2 && stats.movesLeft.best5 <= 1.0) ++band;
  return kBands[band];
}

}  // namespace orchard::sim
