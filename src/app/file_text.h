#pragma once
// Whole-file reads for the command-line tools, with a one-line reason when
// the path is missing, a directory or unreadable.
#include <optional>
#include <string>

namespace orchard::app {

std::optional<std::string> ReadFileText(const std::string& path, std::string& error);

}  // namespace orchard::app
