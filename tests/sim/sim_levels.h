#pragma once
// The shipped levels, read as `orchard sim` reads them.
#include <fstream>
#include <sstream>
#include <string>

#include "sim/headless_game.h"
#include "sim/simulation.h"

namespace orchard::sim {

inline std::string LevelPath(int number) {
  return std::string(ORCHARD_ASSET_DIR) + "/levels/MapBlendo" + std::to_string(number) + ".json";
}

inline SimLevel ShippedLevel(int number) {
  std::ifstream in(LevelPath(number), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return {"MapBlendo" + std::to_string(number) + ".json", text.str(), number};
}

}  // namespace orchard::sim
