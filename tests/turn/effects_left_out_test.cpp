// Effects are only drawn: a game no window shows makes none, and plays
// exactly as a drawn one does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "played_level.h"
#include "support/test_files.h"

namespace orchard {
namespace {

// Five turns of the hint's swap; the most effects alive at once.
std::size_t PlayHintedTurns(PlayedLevel& level) {
  std::size_t most = 0;
  int probe = 0;
  level.session.frameUpdates.Add(&probe, [&](float) {
    most = std::max(most, level.scene.effectController.effects().size());
  });
  for (int turn = 0; turn < 5; ++turn) {
    level.RunToIdle();
    const MapController& map = level.map();
    if (map.helpTile1 == nullptr || map.helpTile2 == nullptr || map.helpTile1->grid == nullptr) break;
    level.Swap(map.helpTile1->grid->gridPosition, map.helpTile2->grid->gridPosition);
  }
  level.RunToIdle();
  level.session.frameUpdates.Remove(&probe);
  return most;
}

TEST(Effects, AGameWithoutPicturesMakesNoneAndPlaysAsADrawnOne) {
  constexpr int kLevel = 4;
  const std::string text = ShippedLevelText(kLevel);
  PlayedLevel drawn(text, 1.0f / 60.0f, kLevel, 3);
  PlayedLevel undrawn(text, drawn.dt, kLevel, 3, PlayedLevel::Pictures::LeftOut);
  EXPECT_GT(PlayHintedTurns(drawn), 0u) << "the drawn game shows effects";
  EXPECT_EQ(PlayHintedTurns(undrawn), 0u);
  EXPECT_EQ(undrawn.session.services.effectController, nullptr);
  EXPECT_GE(drawn.events.Count("move"), 3);
  EXPECT_EQ(undrawn.events.lines(), drawn.events.lines()) << "every traced event alike, at the same times";
}

}  // namespace
}  // namespace orchard
