#pragma once
// Turns touches on the board into swaps: a tap selects a piece, a tap on a
// neighbour or a drag onto it tries the swap. A swap that would do nothing
// slides there and back and costs nothing; a real one exchanges the pieces,
// spends a move and hands the pair to the match resolver.
#include <vector>

#include "board/grid_position.h"
#include "turn/i_game_input_control.h"

namespace orchard {

class Grid;
class MapController;
class Session;

class InputControlMatch3 : public IGameInputControl {
 public:
  explicit InputControlMatch3(MapController& mapController);
  ~InputControlMatch3() override;
  InputControlMatch3(const InputControlMatch3&) = delete;
  InputControlMatch3& operator=(const InputControlMatch3&) = delete;

  MapController& mapController;
  Grid* selectedGrid = nullptr;

  void UpdateInput(Vec3 pos, SceneNode* obj, GameEnum::InputState inState) override;
  // Selections and swaps start on a touch's beginning or on a drag.
  bool TakesEnds() const override { return false; }
  void DisposeInput() override;
  // Selects the cell when its piece may be swapped; otherwise nothing is selected.
  void TrySelectGrid(Grid* g);
  void SwapTiles(Grid* grid1, Grid* grid2);
  void FakeSwapTiles(Grid* grid1, Grid* grid2);

  // The swaps that started, in order, for tools that play through the touches.
  struct SwapMade {
    GridPosition from;
    GridPosition to;
    bool real = false;  // false: it bounced back
  };
  const std::vector<SwapMade>& swapsMade() const { return swapsMade_; }

 private:
  Grid* GridOf(const SceneNode* obj) const;
  void AttemptSwap(Grid* cell);
  void NoteSwap(const Grid& grid1, const Grid& grid2, bool real);

  Session& session_;
  std::vector<SwapMade> swapsMade_;
  std::vector<Grid*> swapPair_;  // the cells handed to the resolver, kept to spare an allocation per swap
};

}  // namespace orchard
