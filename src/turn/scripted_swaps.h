#pragma once
// Plays a list of swaps through the touch path a person uses: each is a tap
// on its first cell and a tap on its second, made as soon as the board
// accepts input, and each ends up swapped, bounced or ignored.
#include <cstddef>
#include <vector>

#include "board/grid_position.h"

namespace orchard {

class GamePlayController;
class InputControlMatch3;
class InputQueue;

class ScriptedSwaps {
 public:
  enum class Result { Pending, Swapped, Bounced, Ignored };
  struct Swap {
    GridPosition from;
    GridPosition to;
    Result result = Result::Pending;
  };

  // The loop must be wired to a board, `control` and `queue` as its touch source.
  ScriptedSwaps(GamePlayController& loop, InputControlMatch3& control, InputQueue& queue, std::vector<Swap> swaps);

  // Before each frame (and before the queue's NextFrame): settles what the
  // last taps did and starts the next swap's taps when the board takes them.
  void BeforeFrame();
  // Every swap has been tried.
  bool Done() const { return next_ >= swaps_.size() && !tapping_; }
  // Swaps never tried (the level ended first) count as ignored.
  void GiveUpPending();

  const std::vector<Swap>& swaps() const { return swaps_; }
  static const char* ResultName(Result result);

 private:
  bool TapsDelivered() const;
  void StartTaps(Swap& swap);

  GamePlayController& loop_;
  InputControlMatch3& control_;
  InputQueue& queue_;
  std::vector<Swap> swaps_;
  std::size_t next_ = 0;
  bool tapping_ = false;
  std::size_t swapsBefore_ = 0;
};

}  // namespace orchard
