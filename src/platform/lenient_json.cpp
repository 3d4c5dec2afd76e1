/*
 * Reads loosely typed JSON by checking a value's type before each get, so a mismatch falls back to
 * 0, an empty text or null instead of an exception. The At functions chain Member with a
 * converter, and an absent key reaches that converter as a shared null.
 */
#include "platform/lenient_json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace orchard::lenient {
namespace {

int ClampToInt(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for values int
  // cannot hold.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

const Json& Null() {
  // Static, so Member can return a reference that outlives the call.
  static const Json null_value;
  return null_value;
}

}  // namespace

bool ParseInt(std::string_view text, int& out) {
  text = TrimBlanks(text);
  // from_chars takes a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" and "3.5" fail, as does a value beyond int, and out then
  // keeps its old value.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool ParseFloat(std::string_view text, float& out) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

int ToInt(const Json& value) {
  if (value.is_number_integer()) {
    // Unsigned values count as integers too; those beyond the int64 range would turn negative if
    // read as signed.
    if (value.is_number_unsigned()) {
      const auto u = value.get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                              : static_cast<int>(u);
    }
    const auto i = value.get<std::int64_t>();
    return ClampToInt(static_cast<double>(i));
  }
  if (value.is_number_float()) return ClampToInt(value.get<double>());
  if (value.is_string()) {
    int parsed = 0;
    // Strings are not clamped: the number 3000000000 gives 2147483647, the same digits as a string
    // give 0.
    return ParseInt(value.get_ref<const std::string&>(), parsed) ? parsed : 0;
  }
  return 0;
}

float ToFloat(const Json& value) {
  if (value.is_number()) return static_cast<float>(value.get<double>());
  if (value.is_string()) {
    float parsed = 0;
    return ParseFloat(value.get_ref<const std::string&>(), parsed) ? parsed : 0.0f;
  }
  return 0.0f;
}

std::string ToText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  return {};
}

const Json& Member(const Json& object, std::string_view key) {
  if (!object.is_object()) return Null();
  const auto it = object.find(key);
  return it == object.end() ? Null() : *it;
}

// True for a key whose value is null, which Member alone cannot tell from an absent one.
bool Has(const Json& object, std::string_view key) {
  return object.is_object() && object.find(key) != object.end();
}

int IntAt(const Json& object, std::string_view key) { return ToInt(Member(object, key)); }
float FloatAt(const Json& object, std::string_view key) { return ToFloat(Member(object, key)); }
std::string TextAt(const Json& object, std::string_view key) { return ToText(Member(object, key)); }

}  // namespace orchard::lenient
