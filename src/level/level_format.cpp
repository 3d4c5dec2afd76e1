/*
 * Finds the parts of a level document and writes the paths that reports use for them. Lookups
 * return references, either into the caller's document, which must outlive them, or to shared
 * static empties that stay valid.
 */
#include "level/level_format.h"

namespace orchard::level_format {
namespace {

const Json& EmptyArray() {
  static const Json empty = Json::array();
  return empty;
}

const Json& EmptyObject() {
  static const Json empty = Json::object();
  return empty;
}

const Json& Null() {
  static const Json null_value;
  return null_value;
}

}  // namespace

const Json& LevelObjectAt(const Json& document, int numberlevel) {
  const Json& levels = lenient::Member(lenient::Member(document, "data"), "level");
  // The negative test precedes the cast, which would turn -1 into a huge index.
  if (!levels.is_array() || numberlevel < 0 || static_cast<std::size_t>(numberlevel) >= levels.size()) return Null();
  return levels[static_cast<std::size_t>(numberlevel)];
}

const Json& ArrayAt(const Json& object, std::string_view key) {
  const Json& member = lenient::Member(object, key);
  return member.is_array() ? member : EmptyArray();
}

const Json& ObjectAt(const Json& object, std::string_view key) {
  const Json& member = lenient::Member(object, key);
  return member.is_object() ? member : EmptyObject();
}

std::string Quoted(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', true, Json::error_handler_t::replace);
}

std::string MemberPath(std::string_view parent, std::string_view key) {
  return std::string(parent) + "[" + Quoted(key) + "]";
}

std::string ElementPath(std::string_view parent, std::size_t index) {
  return std::string(parent) + "[" + std::to_string(index) + "]";
}

}  // namespace orchard::level_format
