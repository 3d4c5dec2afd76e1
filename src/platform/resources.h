#pragma once
// Read-only text resources looked up by name (level files, the map file).
#include <optional>
#include <string>
#include <string_view>

namespace orchard {

class IResources {
 public:
  virtual ~IResources() = default;
  virtual std::optional<std::string> LoadText(std::string_view name) const = 0;
};

}  // namespace orchard
