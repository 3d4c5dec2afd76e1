// Games of the shipped levels played to their end by the greedy bot, headless:
// event-driven beside the fixed 1/60 s step of the plain headless runner, on
// one core and over threads; and the heap a game's session holds.
#include <benchmark/benchmark.h>
#ifdef ORCHARD_MIMALLOC
#include <mimalloc.h>
#else
#include <malloc.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "level/contance.h"
#include "level/level_format.h"
#include "level/read_json.h"
#include "sim/bot.h"
#include "sim/bot_game.h"
#include "sim/game_seed.h"
#include "sim/headless_game.h"
#include "sim/parallel_games.h"
#include "sim/simulation.h"

namespace orchard::sim {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
// Every shipped level this many times, game g with the seed `orchard sim --seed 1`
// gives game g: on one core in both clock modes, and over threads.
constexpr int kGamesPerLevelOneCore = 10;
constexpr int kGamesPerLevelThreads = 80;

std::filesystem::path LevelFolder() {
  if (const char* assets = std::getenv("ORCHARD_ASSETS"); assets != nullptr && *assets != '\0') {
    return std::filesystem::path(assets) / "levels";
  }
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "levels";
}

// The shipped levels, in number order.
const std::vector<SimLevel>& Levels() {
  static const std::vector<SimLevel> levels = [] {
    std::vector<SimLevel> read;
    for (int number = 1;; ++number) {
      const std::string name = "MapBlendo" + std::to_string(number) + ".json";
      std::ifstream in(LevelFolder() / name, std::ios::binary);
      if (!in) break;
      std::ostringstream text;
      text << in.rdbuf();
      read.push_back({name, text.str(), number});
    }
    return read;
  }();
  return levels;
}

// The levels read once, as the simulator reads them.
const std::vector<Contance>& ReadLevels() {
  static const std::vector<Contance> read = [] {
    std::vector<Contance> stores(Levels().size());
    for (std::size_t i = 0; i < stores.size(); ++i) {
      ReadJson::ReadInto(stores[i], Levels()[i].text, level_format::LEVEL_INDEX);
    }
    return stores;
  }();
  return read;
}

// Game `number` of the one-core runs, going round the levels.
GameResult PlayGameNumber(std::int64_t number, float dt) {
  const auto& levels = Levels();
  const std::size_t index = static_cast<std::size_t>(number) % levels.size();
  const std::uint64_t seed = GameSeed(1, static_cast<std::uint64_t>(number) / levels.size() % kGamesPerLevelOneCore);
  GreedyBot bot;
  return PlayBotGame(ReadLevels()[index], bot, {.seed = seed, .levelNumber = levels[index].number, .dt = dt});
}

bool SkipWithoutLevels(benchmark::State& state) {
  if (!Levels().empty()) return false;
  state.SkipWithError(("no levels in " + LevelFolder().string()).c_str());
  return true;
}

// One game per iteration, going round the levels.
void PlayOneCore(benchmark::State& state, float dt) {
  if (SkipWithoutLevels(state)) return;
  std::int64_t moves = 0;
  std::int64_t games = 0;
  std::int64_t cutOff = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const GameResult result = PlayGameNumber(games, dt);
    moves += result.movesUsed;
    frames += static_cast<std::int64_t>(result.frames);
    cutOff += result.cutOff != CutOff::None;
    ++games;
  }
  state.counters["moves_per_s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["games_per_s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["frames_per_game"] = static_cast<double>(frames) / static_cast<double>(std::max<std::int64_t>(games, 1));
  state.counters["moves_per_game"] = static_cast<double>(moves) / static_cast<double>(std::max<std::int64_t>(games, 1));
  state.counters["cut_off"] = static_cast<double>(cutOff);
}

void BM_GreedyGamesEventDriven(benchmark::State& state) { PlayOneCore(state, 0.0f); }
// The same games several times over: the median stands up to a busy machine.
BENCHMARK(BM_GreedyGamesEventDriven)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8 * kGamesPerLevelOneCore)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);

// The baseline: the same games at the headless runner's fixed step.
void BM_GreedyGamesFixedStep60(benchmark::State& state) { PlayOneCore(state, kFixedStep); }
BENCHMARK(BM_GreedyGamesFixedStep60)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8 * kGamesPerLevelOneCore)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);

// Each game played both ways in turn, so a busy machine slows both alike:
// speedup is the event-driven moves per second over the fixed step's.
void BM_EventDrivenOverFixedStep(benchmark::State& state) {
  if (SkipWithoutLevels(state)) return;
  using WallClock = std::chrono::steady_clock;
  WallClock::duration eventDriven{};
  WallClock::duration fixedStep{};
  std::int64_t moves = 0;
  std::int64_t games = 0;
  for (auto _ : state) {
    const auto start = WallClock::now();
    moves += PlayGameNumber(games, 0.0f).movesUsed;
    const auto middle = WallClock::now();
    PlayGameNumber(games, kFixedStep);
    fixedStep += WallClock::now() - middle;
    eventDriven += middle - start;
    ++games;
  }
  const auto seconds = [](WallClock::duration time) { return std::chrono::duration<double>(time).count(); };
  state.counters["event_moves_per_s"] = static_cast<double>(moves) / seconds(eventDriven);
  state.counters["fixed_moves_per_s"] = static_cast<double>(moves) / seconds(fixedStep);
  state.counters["speedup"] = seconds(fixedStep) / seconds(eventDriven);
}
BENCHMARK(BM_EventDrivenOverFixedStep)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8 * kGamesPerLevelOneCore)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);

// The simulator's own threads: every level kGamesPerLevelThreads times per iteration.
// moves_per_s_per_core at T threads against 1 thread is the scaling.
void BM_GreedyGamesOnThreads(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  SimOptions options;
  options.games = kGamesPerLevelThreads;
  options.threads = threads;
  std::int64_t moves = 0;
  std::int64_t games = 0;
  for (auto _ : state) {
    for (const auto& level : PlayLevels(Levels(), options)) {
      for (const GameResult& game : level) moves += game.movesUsed;
      games += static_cast<std::int64_t>(level.size());
    }
  }
  state.counters["moves_per_s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["moves_per_s_per_core"] =
      benchmark::Counter(static_cast<double>(moves) / threads, benchmark::Counter::kIsRate);
  state.counters["games_per_s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GreedyGamesOnThreads)
    ->Arg(1)
    ->Arg(4)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);

// The bytes handed out and not yet freed, by whichever allocator the benchmarks run on.
std::size_t HeapInUse() {
#ifdef ORCHARD_MIMALLOC
  // The games run on this thread, in its heap: the blocks in use there, area by area.
  std::size_t bytes = 0;
  mi_heap_visit_blocks(
      mi_heap_get_default(), false,
      [](const mi_heap_t*, const mi_heap_area_t* area, void*, std::size_t, void* sum) {
        *static_cast<std::size_t*>(sum) += area->used * area->block_size;
        return true;
      },
      &bytes);
  return bytes;
#else
  return mallinfo2().uordblks;
#endif
}

// The heap one game's session holds: with its level loaded and its opening
// played, and at the end of a greedy game. The largest over the levels.
void BM_SessionMemory(benchmark::State& state) {
  std::size_t opened = 0;
  std::size_t ended = 0;
  // Read before the first measure: the levels are shared by every game, not held by a session.
  const std::vector<Contance>& levels = ReadLevels();
  for (auto _ : state) {
    for (std::size_t i = 0; i < Levels().size(); ++i) {
      const std::size_t before = HeapInUse();
      HeadlessGame game(levels[i], {.seed = 1, .levelNumber = Levels()[i].number});
      game.session.log.SetKeepLines(false);
      game.Start();
      game.session.Run(3.0f, 0.0f);
      opened = std::max(opened, HeapInUse() - before);
      GreedyBot bot;
      PlayBotGame(game, bot, {});
      ended = std::max(ended, HeapInUse() - before);
    }
  }
  state.counters["opened_bytes"] = static_cast<double>(opened);
  state.counters["ended_bytes"] = static_cast<double>(ended);
}
BENCHMARK(BM_SessionMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orchard::sim
