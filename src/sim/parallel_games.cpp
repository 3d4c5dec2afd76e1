/*
 * Spreads the games over worker threads that draw job numbers from one atomic counter, so a thread
 * with short games simply takes more of them. Results go straight into their slots, while the
 * mutex guards the count of finished games and the first exception. The calling thread plays
 * nothing: it reports progress, joins the workers, then rethrows or returns.
 */
#include "sim/parallel_games.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "sim/game_seed.h"

namespace orchard::sim {

int ThreadCount(int requested) {
  if (requested >= 1) return requested;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<std::vector<GameResult>> PlayGames(std::size_t levels, int games, std::uint64_t seed, int threads,
                                               const PlayGame& play, const Progress& progress) {
  const std::size_t perLevel = static_cast<std::size_t>(std::max(games, 0));
  const std::size_t total = levels * perLevel;
  // Sized before the threads start, so each job writes its own slot without the lock and nothing
  // reallocates.
  std::vector<std::vector<GameResult>> results(levels, std::vector<GameResult>(perLevel));
  std::atomic<std::size_t> next{0};
  std::size_t done = 0;
  std::exception_ptr failure;
  std::mutex mutex;
  std::condition_variable finished;

  const auto work = [&] {
    for (std::size_t index = next++; index < total; index = next++) {
      // With 100 games per level, index 250 is level 2, game 50. The seed leaves the level out, so
      // game 50 of each level gets the same one.
      const GameJob job{index / perLevel, static_cast<int>(index % perLevel),
                        GameSeed(seed, static_cast<std::uint64_t>(index % perLevel))};
      try {
        results[job.level][static_cast<std::size_t>(job.game)] = play(job);
      } catch (...) {
        const std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
        next = total;  // the others stop at their next game
      }
      const std::lock_guard lock(mutex);
      ++done;
      if (done >= total) finished.notify_one();
    }
  };
  const int count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(ThreadCount(threads)),
                                                           std::max<std::size_t>(total, 1)));
  std::vector<std::thread> workers;
  workers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) workers.emplace_back(work);
  {
    // Progress at most ten times a second, from this thread only.
    std::unique_lock lock(mutex);
    while (done < total && !failure) {
      const std::size_t seen = done;
      if (progress) {
        lock.unlock();
        progress(seen, total);
        lock.lock();
      }
      // After a failure `done` may never reach `total`, so the wait also ends on `failure`, seen
      // at the latest after the timeout.
      finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return done >= total || failure; });
    }
  }
  // Joining comes first: the workers use this function's locals by reference.
  for (std::thread& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);
  if (progress) progress(total, total);
  return results;
}

}  // namespace orchard::sim
