/*
 * Finds named text in an ordered list of folders and works out where those folders lie. Any
 * failure to find or open a file moves on to the next candidate, and nullopt comes back only after
 * the last.
 */
#include "platform/directory_resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orchard {

std::optional<std::string> DirectoryResources::LoadText(std::string_view name) const {
  // A resource name is a plain name, never a path.
  if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
      name == "." || name == "..") {
    return std::nullopt;
  }
  for (const auto& folder : folders_) {
    // The bare name is tried first, and an earlier folder wins over a later one whatever the
    // extension.
    for (const char* extension : {"", ".json", ".txt"}) {
      const auto path = folder / (std::string(name) + extension);
      std::error_code error;
      if (!std::filesystem::is_regular_file(path, error)) continue;
      std::ifstream in(path, std::ios::binary);
      if (!in) continue;
      std::ostringstream text;
      text << in.rdbuf();
      return text.str();
    }
  }
  return std::nullopt;
}

std::filesystem::path DirectoryResources::FindAssetRoot(const std::filesystem::path& executable) {
  if (const char* env = std::getenv("ORCHARD_ASSETS"); env != nullptr && *env != '\0') return env;
  std::error_code error;
  // Resolves symbolic links, so a linked executable finds the assets beside the real one.
  auto exe = std::filesystem::canonical(executable, error);
  if (error) exe = executable;
  return exe.parent_path() / "assets";
}

DirectoryResources DirectoryResources::ForAssetRoot(const std::filesystem::path& root) {
  return DirectoryResources({root / "levels", root});
}

}  // namespace orchard
