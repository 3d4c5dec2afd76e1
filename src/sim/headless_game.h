#pragma once
// A level played without a window: its session, the level scene read from the
// level's text (built without the pictures only a window shows), and the
// touch queue the game loop reads. Swaps go in as taps
// through that queue, as a person's would. Frames run at a fixed dt or, with a
// dt of 0, from event to event (see EventStepper); touches on their way get
// frames of their own at the same moment.
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/input.h"
#include "platform/session.h"
#include "services/game_play_scene.h"
#include "turn/scripted_swaps.h"

namespace orchard::sim {

class HeadlessGame {
 public:
  struct Options {
    std::uint64_t seed = 1;
    // The level number the scene plays as (tutorials and rules go by it); none keeps the game's default.
    std::optional<int> levelNumber;
  };

  // Reads the level; what the reader had to say is in session.log.
  HeadlessGame(std::string_view levelText, const Options& options);
  // A level read once for many games.
  HeadlessGame(const Contance& level, const Options& options);
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // The scene starts: the board is built and its opening begins.
  void Start();
  // One step: `swaps` may start taps, this frame's touches are published, and
  // a frame runs. False, event-driven, when nothing is due and no touch is on
  // its way (nothing more happens without the player), or when the next event
  // lies past `until`. Inline: a game is mostly frames.
  bool Frame(ScriptedSwaps& swaps, float dt, double until = std::numeric_limits<double>::infinity());

  // A dialog that ends the level, or asks the player before it goes on, is
  // open. Inline: asked every frame, and until a dialog is asked for there
  // is nothing to count.
  bool LevelOver() const {
    return scene.popupGame.IsBuyMoveOpen() || (!scene.popupGame.requests().calls().empty() && EndAskedFor());
  }
  // Nothing more happens without the player: the level is over, or the board
  // waits for a swap with every swap asked for made.
  bool Settled(const ScriptedSwaps& swaps) const;
  // The loop takes input and every piece is at rest: the moment a player's next swap is made.
  bool AwaitsSwap() const { return scene.gamePlayController.IsAcceptingInput() && PiecesAtRest(); }
  // The stars the win dialog counts: a score equal to a threshold earns its star.
  int Stars() const;
  // "won", "lost" or "playing".
  const char* State() const;

  Session session;
  InputQueue touches;
  GamePlayScene scene;

 private:
  // The win or the lose dialog was asked for.
  bool EndAskedFor() const;
  // A turn can close while a blast's last pieces still shrink; their clear reopens it.
  bool PiecesAtRest() const;
};

inline bool HeadlessGame::Frame(ScriptedSwaps& swaps, float dt, double until) {
  // With every swap made there is nothing left to start.
  if (!swaps.Done()) swaps.BeforeFrame();
  touches.NextFrame();
  if (dt > 0.0f) {
    session.Step(dt);
    return true;
  }
  // Each phase of a tap shows for a frame; the moment does not pass meanwhile.
  if (touches.Pending() || touches.touchCount() > 0) {
    session.Step(0.0f);
    return true;
  }
  // Without an end nothing lies past it: the look ahead is only paid for a run that has one.
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  if (until < kEndless && session.NextEventTime().value_or(until) > until) return false;
  return session.StepToNextEvent();
}

// A file named as the game names its level resources ("MapBlendo7.json", in
// any folder) plays as that level.
std::optional<int> LevelNumberOfFile(std::string_view path);

}  // namespace orchard::sim
