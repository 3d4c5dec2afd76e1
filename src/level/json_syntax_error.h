#pragma once
// Where and why a text is not JSON, as a person reads it: line and column
// (counted in characters, from 1) rather than the parser's byte offset.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orchard {

struct JsonSyntaxError {
  std::size_t line = 1;
  std::size_t column = 1;
  std::string reason;
};

// Nothing when the text parses.
std::optional<JsonSyntaxError> FindJsonSyntaxError(std::string_view text);

}  // namespace orchard
