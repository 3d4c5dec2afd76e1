/*
 * Checks single values of a level's JSON and turns bad ones into readable problems, each pairing a
 * place with what is wrong there. The checks share one list that Report appends to, so problems
 * keep the order in which the checks ran until TakeProblems moves the list out. The checks that
 * return a bool write nothing for a usable value and one problem for any other, so a caller can
 * stop before going deeper. The free functions supply the pieces of those messages: paths,
 * shortened values and member lookups.
 */
#include "level/level_problem_report.h"

#include <cstdint>
#include <limits>

#include "level/level_format.h"

namespace orchard::level_check {
namespace {

// Counted in bytes: a text of 60 is shown whole, one of 61 loses its last byte and gets the dots
// after the closing quote.
constexpr std::size_t LONGEST_QUOTED_TEXT = 60;

}  // namespace

bool Contains(Names names, std::string_view name) {
  for (const std::string_view candidate : names) {
    if (candidate == name) return true;
  }
  return false;
}

std::string List(Names names) {
  std::string text;
  for (const std::string_view name : names) text += (text.empty() ? "" : ", ") + std::string(name);
  return text;
}

std::string Describe(const Json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() <= LONGEST_QUOTED_TEXT) return level_format::Quoted(text);
    return level_format::Quoted(text.substr(0, LONGEST_QUOTED_TEXT)) + "...";
  }
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  return value.dump();
}

// The pointer aims into `object`, so it is valid only while that value lives unchanged. A member
// holding null is found and returned, unlike an absent one.
const Json* Field(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string FieldPath(std::string_view entry, std::string_view field) {
  return std::string(entry) + "." + std::string(field);
}

void LevelProblemReport::Report(std::string where, std::string what) {
  problems_.push_back({std::move(where), std::move(what)});
}

bool LevelProblemReport::CheckInt(const std::string& where, const Json& value) {
  const int read = lenient::ToInt(value);
  bool exact = false;
  // Must come before the signed test, which is also true for unsigned numbers:
  // 18446744073709551615 read as int64 would become -1 and pass.
  if (value.is_number_unsigned()) {
    exact = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    exact = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  } else if (value.is_number_float()) {
    // A float passes only if its int reading equals it exactly; 3.5 equals no int, so it is
    // reported.
    exact = static_cast<double>(read) == value.get<double>();
  } else if (value.is_string()) {
    int parsed = 0;
    exact = lenient::ParseInt(value.get_ref<const std::string&>(), parsed);
  }
  // Null, booleans and containers match no branch above and arrive here with `exact` still false.
  if (!exact) Report(where, Describe(value) + " is not an integer; the game reads " + std::to_string(read));
  return exact;
}

bool LevelProblemReport::CheckFloat(const std::string& where, const Json& value) {
  float parsed = 0;
  if (value.is_number() || (value.is_string() && lenient::ParseFloat(value.get_ref<const std::string&>(), parsed))) {
    return true;
  }
  Report(where, Describe(value) + " is not a number; the game reads 0");
  return false;
}

bool LevelProblemReport::CheckIsText(const std::string& where, const Json& value) {
  if (value.is_string() || value.is_number() || value.is_boolean()) return true;
  Report(where, "expected a text, found " + Describe(value));
  return false;
}

bool LevelProblemReport::CheckIsObject(const std::string& where, const Json& value, std::string_view expected) {
  if (value.is_object()) return true;
  Report(where, "expected " + std::string(expected) + ", found " + Describe(value));
  return false;
}

bool LevelProblemReport::CheckIsArray(const std::string& where, const Json& value) {
  if (value.is_array()) return true;
  Report(where, "expected an array, found " + Describe(value) + "; the game reads no entries");
  return false;
}

void LevelProblemReport::CheckNameField(const std::string& entry_path, const Json& entry, std::string_view field,
                                        std::string_view kind, bool (*known)(std::string_view)) {
  const Json* value = Field(entry, field);
  const std::string where = FieldPath(entry_path, field);
  // A value of the wrong kind gets this one problem and no second one about an unknown name.
  if (value != nullptr && !CheckIsText(where, *value)) return;
  const std::string name = value == nullptr ? std::string() : lenient::ToText(*value);
  if (!known(name)) Report(where, "unknown " + std::string(kind) + " " + level_format::Quoted(name));
}

void LevelProblemReport::CheckIntField(const std::string& entry_path, const Json& entry, std::string_view field) {
  if (const Json* value = Field(entry, field)) CheckInt(FieldPath(entry_path, field), *value);
}

}  // namespace orchard::level_check
