/*
 * Reads a regular file whole, or returns nothing with a short reason in `error`; the path is
 * examined before it is opened.
 */
#include "app/file_text.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orchard::app {

std::optional<std::string> ReadFileText(const std::string& path, std::string& error) {
  std::error_code status_error;
  const auto status = std::filesystem::status(path, status_error);
  // A missing path can also set status_error, so this test comes before that one to keep the
  // plainer message.
  if (status.type() == std::filesystem::file_type::not_found) {
    error = "no such file";
    return std::nullopt;
  }
  if (status.type() == std::filesystem::file_type::directory) {
    error = "is a directory, not a level file";
    return std::nullopt;
  }
  if (status_error) {
    error = "cannot read: " + status_error.message();
    return std::nullopt;
  }
  // A device or a pipe could be endless.
  if (status.type() != std::filesystem::file_type::regular) {
    error = "is not a regular file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open for reading";
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file sets the fail bit on `text`, not on `in`, so it still returns an empty string.
  text << in.rdbuf();
  if (in.bad()) {
    error = "read failed";
    return std::nullopt;
  }
  return text.str();
}

}  // namespace orchard::app
