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
};

}  // namespace orchard
