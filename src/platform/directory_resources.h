#pragma once
// Headless resource store: a resource "Name" is the file Name, Name.json or
// Name.txt in the first of the search folders that has one.
#include <filesystem>
#include <vector>

#include "platform/resources.h"

namespace orchard {

class DirectoryResources final : public IResources {
 public:
  explicit DirectoryResources(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}
  std::optional<std::string> LoadText(std::string_view name) const override;

  // The assets folder: $ORCHARD_ASSETS, else assets/ next to the executable.
  static std::filesystem::path FindAssetRoot(const std::filesystem::path& executable);
  // Search folders for an asset root: its levels/ folder, then the root itself.
  static DirectoryResources ForAssetRoot(const std::filesystem::path& root);

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace orchard
