#pragma once
// The shipped levels, read as `orchard sim` reads them.
#include <string>

#include "sim/headless_game.h"
#include "sim/simulation.h"
#include "support/test_files.h"

namespace orchard::sim {

inline SimLevel ShippedLevel(int number) {
  return {"MapBlendo" + std::to_string(number) + ".json", ShippedLevelText(number), number};
}

}  // namespace orchard::sim
