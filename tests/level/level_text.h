#pragma once
// Test helpers: a level document around one level object, and fixture files.
#include <string>

#include "support/test_files.h"

namespace orchard::testing {

inline std::string LevelDocument(const std::string& level_object) {
  return R"({"data": {"level": [)" + level_object + "]}}";
}

inline std::string FixturePath(const std::string& name) { return std::string(ORCHARD_TEST_LEVELS) + "/" + name; }

inline std::string ReadFixture(const std::string& name) { return ReadWholeFile(FixturePath(name)); }

}  // namespace orchard::testing
