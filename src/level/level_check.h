#pragma once
// The level linter: everything in a level text that the game would stop at,
// ignore, or play in a way the level cannot have meant.
#include <string>
#include <string_view>
#include <vector>

namespace orchard {

struct LevelProblem {
  std::string where;  // objects["9_0"], scores[3], line 3, column 7, ...
  std::string what;
  bool operator==(const LevelProblem&) const = default;
};

std::vector<LevelProblem> CheckLevel(std::string_view text);

// One report line: "FILE: where: what".
std::string FormatProblem(std::string_view file, const LevelProblem& problem);

}  // namespace orchard
