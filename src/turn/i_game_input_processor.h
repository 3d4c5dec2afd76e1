#pragma once
#include <vector>

#include "turn/game_enum.h"

namespace orchard {

class Grid;

// Resolves matches: the two cells of a swap, or a whole board after pieces fall.
class IGameInputProcessor {
 public:
  virtual ~IGameInputProcessor() = default;
  virtual bool ProcessInput(const std::vector<Grid*>& grids, GameEnum::ProcessType processType) = 0;
  // The cascade over every cell of the board, in board order.
  virtual bool ProcessBoardCascade() = 0;
};

}  // namespace orchard
