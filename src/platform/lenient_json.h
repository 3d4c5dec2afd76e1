#pragma once
// Level files and server answers are loosely typed: a number may come as a
// numeric string and a text as a number. These readers accept both and never throw.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace orchard {

using Json = nlohmann::ordered_json;

namespace lenient {

// A value that does not read as a number gives 0.
int ToInt(const Json& value);
float ToFloat(const Json& value);
// Strings as they stand, numbers and booleans as their text; anything else is "".
std::string ToText(const Json& value);

// Member access: an absent key (or a non-object) reads as 0 / "" / null.
const Json& Member(const Json& object, std::string_view key);
bool Has(const Json& object, std::string_view key);
int IntAt(const Json& object, std::string_view key);
float FloatAt(const Json& object, std::string_view key);
std::string TextAt(const Json& object, std::string_view key);

// Integer parse of a whole text with optional blanks around it; false when it is not one.
bool ParseInt(std::string_view text, int& out);
bool ParseFloat(std::string_view text, float& out);

}  // namespace lenient
}  // namespace orchard
