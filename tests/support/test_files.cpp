/*
 * Reads files in binary mode, so line endings arrive unchanged, and finds level files by number
 * under ORCHARD_ASSET_DIR.
 */
#include "support/test_files.h"

#include <fstream>
#include <sstream>

namespace orchard {

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ShippedLevelPath(int number) {
  return std::string(ORCHARD_ASSET_DIR) + "/levels/MapBlendo" + std::to_string(number) + ".json";
}

std::string ShippedLevelText(int number) { return ReadWholeFile(ShippedLevelPath(number)); }

}  // namespace orchard
