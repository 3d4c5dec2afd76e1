#pragma once
// Files the tests read: whole files, and the shipped levels.
#include <filesystem>
#include <string>

namespace orchard {

// The whole file as it is; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// The shipped level file `number` (MapBlendoN.json) among the game's assets.
std::string ShippedLevelPath(int number);
std::string ShippedLevelText(int number);

}  // namespace orchard
