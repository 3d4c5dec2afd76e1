#pragma once
// The checker's problem list with the value checks every section shares: each
// check reports what the game would make of a bad value and says whether the
// value is usable.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_check.h"
#include "platform/lenient_json.h"

namespace orchard::level_check {

using Names = std::span<const std::string_view>;

bool Contains(Names names, std::string_view name);
// "a, b, c" for a message.
std::string List(Names names);
// A value as a message shows it: texts quoted and cut short, containers by kind.
std::string Describe(const Json& value);
// The member, or nullptr when absent or when `object` is not an object.
const Json* Field(const Json& object, std::string_view key);
// entry.field, as in objects["3_0"].type.
std::string FieldPath(std::string_view entry, std::string_view field);

class LevelProblemReport {
 public:
  void Report(std::string where, std::string what);
  std::vector<LevelProblem> TakeProblems() { return std::move(problems_); }

  // Integers and floats may come as numeric texts, as the reader accepts them.
  bool CheckInt(const std::string& where, const Json& value);
  bool CheckFloat(const std::string& where, const Json& value);
  bool CheckIsText(const std::string& where, const Json& value);
  bool CheckIsObject(const std::string& where, const Json& value, std::string_view expected = "an object");
  bool CheckIsArray(const std::string& where, const Json& value);

  // A text member of `entry` that `known` must accept; absent reads as "".
  void CheckNameField(const std::string& entry_path, const Json& entry, std::string_view field, std::string_view kind,
                      bool (*known)(std::string_view));
  // An integer member of `entry`, when present.
  void CheckIntField(const std::string& entry_path, const Json& entry, std::string_view field);

 private:
  std::vector<LevelProblem> problems_;
};

}  // namespace orchard::level_check
