/*
 * Builds level texts for tests and plays a whole level scene at a fixed frame time. The
 * constructor sets up pictures and touches before it starts the scene. From then on time moves
 * only through Frame: the run methods repeat it until a time or a condition is reached, and Swap
 * feeds its taps in between frames.
 */
#include "played_level.h"

#include <gtest/gtest.h>

#include "board/level_board.h"
#include "level/level_text.h"

namespace orchard {
namespace {

// 20 moves: 14 to play.
constexpr const char* kTwentyMoves = R"("limit": [{"value": 20}])";

// Runs inside the initializer list, so the level number is set before the scene is constructed
// from the session.
Session& Numbered(Session& session, int level) {
  session.contance.NUMBER_LEVEL = level;
  return session;
}

}  // namespace

void ExpectAt(double time, double expected, float dt) {
  EXPECT_GE(time, expected - 1e-6);
  EXPECT_LE(time, expected + 2.0 * dt + 1e-6);
}

// A limit among the given members is found by its quoted name and replaces the default one.
std::string PictureLevelText(const std::vector<std::string>& rows, const std::string& members) {
  std::string all = members;
  if (all.find("\"limit\"") == std::string::npos) all += std::string(all.empty() ? "" : ", ") + kTwentyMoves;
  return testing::LevelDocument(testing::PictureLevel(rows, all));
}

std::string SpawnersAt(const std::vector<GridPosition>& cells) {
  std::string entries;
  for (const GridPosition& cell : cells) {
    entries += (entries.empty() ? "" : ", ") + ("\"" + std::to_string(cell.column) + "_" + std::to_string(cell.row) +
                                                  "\"") +
               R"(: {"type": "spawner", "data": {"name": "empty"}})";
  }
  return R"("layers": {"18": {)" + entries + "}}";
}

PlayedLevel::PlayedLevel(const std::string& levelText, float frameTime, int level, std::uint64_t seed,
                         Pictures pictures)
    : session(SessionOptions{.seed = seed}), scene(Numbered(session, level), levelText), dt(frameTime) {
  if (pictures == Pictures::LeftOut) scene.LeaveOutWindowPictures();
  scene.SetInput(touches);
  scene.Start();
}

Grid& PlayedLevel::At(int column, int row) {
  // Cells are stored row by row; an index past the end of the list throws.
  return *scene.mapController.gridList.at(static_cast<std::size_t>(row * scene.mapBuilding.BoardWidth() + column));
}

void PlayedLevel::Frame() {
  // Touches advance first so that this step already sees them.
  touches.NextFrame();
  session.Step(dt);
}

void PlayedLevel::RunFor(double seconds) {
  // The half frame of slack keeps rounding in the clock from adding an extra frame.
  const double end = Now() + seconds;
  while (Now() + static_cast<double>(dt) * 0.5 < end) Frame();
}

bool PlayedLevel::RunUntil(const std::function<bool()>& done, double limit) {
  const double end = Now() + limit;
  // The condition is tested before the limit, so one that already holds succeeds without a frame.
  while (!done()) {
    if (Now() >= end) return false;
    Frame();
  }
  return true;
}

void PlayedLevel::RunToIdle(double limit) {
  RunUntil([this] { return loop().IsAcceptingInput() && !loop().IsCheckingState(); }, limit);
}

ScriptedSwaps::Result PlayedLevel::Swap(GridPosition from, GridPosition to) {
  ScriptedSwaps swaps(loop(), scene.inputControl, touches, {{from, to}});
  RunUntil([&] {
    swaps.BeforeFrame();
    return swaps.Done();
  });
  return swaps.swaps().front().result;
}

}  // namespace orchard
