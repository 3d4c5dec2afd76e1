/*
 * Turns the loaded level store into one JSON object. LevelStoreToJson calls a ToJson overload for
 * each list, the list template calls the overload for its record type, and plain members go to the
 * JSON library directly. Keys repeat the member names letter for letter, odd spellings such as
 * "colum" included, so renaming a key changes the output.
 */
#include "level/level_json.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace orchard {
namespace {

// A float widened to double prints its binary tail (0.1f as 0.10000000149...);
// going through its shortest text keeps the value as written.
double Readable(float value) {
  // Shortest text for a float fits easily in 32 characters. to_chars writes no terminating zero,
  // so the text is copied into a string before strtod reads it. For 0.1f the text is "0.1", which
  // strtod reads as the double nearest 0.1.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return static_cast<double>(value);
  return std::strtod(std::string(text, end).c_str(), nullptr);
}

Json ToJson(const Index& r) { return {{"row", r.row}, {"col", r.col}}; }

Json ToJson(const P_Object& r) {
  return {{"type_Object", r.type_Object},     {"color_Object", r.color_Object},
          {"data_Object", r.data_Object},     {"modifierType_Object", r.modifierType_Object},
          {"row_Object", r.row_Object},       {"col_Object", r.col_Object}};
}

Json ToJson(const P_SpawnTable& r) {
  return {{"type_SpawnTable", r.type_SpawnTable}, {"value_SpawnTable", Readable(r.value_SpawnTable)}, {"data", r.data}};
}

Json ToJson(const P_ForcedSpawnQueue& r) {
  return {{"type_ForcedSpawnQueue", r.type_ForcedSpawnQueue}, {"value_ForcedSpawnQueue", r.value_ForcedSpawnQueue}};
}

Json ToJson(const P_Color& r) { return {{"color", r.color}, {"value", Readable(r.value)}}; }

Json ToJson(const P_Goal_Object& r) {
  return {{"value_Goal_Object", r.value_Goal_Object},
          {"type_Goal_Object", r.type_Goal_Object},
          {"object_type_Goal_Object", r.object_type_Goal_Object},
          {"color_Goal_Object", r.color_Goal_Object}};
}

Json ToJson(const P_Conveyor_Belt& r) {
  return {{"type_Conveyor_Belt", r.type_Conveyor_Belt}, {"to_column", r.to_column}, {"from_column", r.from_column},
          {"to_row", r.to_row},                         {"from_row", r.from_row}};
}

Json ToJson(const P_Conveyor& r) {
  return {{"row_Conveyor", r.row_Conveyor},
          {"column_Conveyor", r.column_Conveyor},
          {"data_Conveyor", r.data_Conveyor},
          {"type_Conveyor", r.type_Conveyor}};
}

Json ToJson(const P_Color_Grid& r) {
  return {{"row_Color_Grid", r.row_Color_Grid},
          {"column_Color_Grid", r.column_Color_Grid},
          {"color_Color_Grid", r.color_Color_Grid}};
}

Json ToJson(const P_Popsicle& r) {
  return {{"col_Popsicle", r.col_Popsicle},
          {"row_Popsicle", r.row_Popsicle},
          {"data_Popsicle", r.data_Popsicle},
          {"type_Popsicle", r.type_Popsicle}};
}

Json ToJson(const P_Portal& r) { return {{"row", r.row}, {"colum", r.colum}, {"data", r.data}, {"type", r.type}}; }

Json ToJson(const P_BossScripts& r) {
  return {{"quantity_B", r.quantity_B}, {"data_B", r.data_B},   {"object_type_B", r.object_type_B},
          {"delay_B", r.delay_B},       {"type_B", r.type_B},   {"spawn_time_B", r.spawn_time_B},
          {"color_B", r.color_B}};
}

// Declared ahead of its definition because the P_Object_18 overload below calls it for the
// spawner's own lists, while the definition in turn has to come after that overload.
template <typename Record>
Json ToJson(const std::optional<std::vector<Record>>& list);

Json ToJson(const std::shared_ptr<P_Object_18>& r) {
  // An empty pointer becomes null, so a list keeps its length and the positions of its other
  // entries.
  if (!r) return nullptr;
  return {{"row", r->row},
          {"column", r->column},
          {"type", r->type},
          {"listForcedSpawn", ToJson(r->listForcedSpawn)},
          {"listSpawnTable", ToJson(r->listSpawnTable)},
          {"listColor", ToJson(r->listColor)}};
}

// The overload for a new record type must be declared above this definition. Lookup through the
// record's own namespace does not reach into the unnamed namespace, so a ToJson placed further
// down would not be found when the template is instantiated.
template <typename Record>
Json ToJson(const std::optional<std::vector<Record>>& list) {
  // A list that was never set gives null and one that is set but empty gives [], so the two stay
  // distinct in the output. Starting from Json::array() matters for the second case: a default
  // Json is null and would stay null if no record were added.
  if (!list) return nullptr;
  Json entries = Json::array();
  for (const Record& record : *list) entries.push_back(ToJson(record));
  return entries;
}

}  // namespace

Json LevelStoreToJson(const Contance& s) {
  return {{"width", s.width},
          {"height", s.height},
          {"LIST_SPAWNTABLE", ToJson(s.LIST_SPAWNTABLE)},
          {"LIST_FORCEDSPAWNQUEUE", ToJson(s.LIST_FORCEDSPAWNQUEUE)},
          {"LIST_OBJECT", ToJson(s.LIST_OBJECT)},
          {"LIST_GOAL_OBJECT", ToJson(s.LIST_GOAL_OBJECT)},
          {"LIST_CONVEYOR_BELT", ToJson(s.LIST_CONVEYOR_BELT)},
          {"LIST_OBJECT_CONVEYOR", ToJson(s.LIST_OBJECT_CONVEYOR)},
          {"LIST_OBJECT_GRID_COLOR", ToJson(s.LIST_OBJECT_GRID_COLOR)},
          {"LIST_POPSICLE", ToJson(s.LIST_POPSICLE)},
          {"LIST_OBJECT_ICE", ToJson(s.LIST_OBJECT_ICE)},
          {"LIST_OBJECT_CRACKER", ToJson(s.LIST_OBJECT_CRACKER)},
          {"LIST_OBJECT_HONEY", ToJson(s.LIST_OBJECT_HONEY)},
          {"LIST_INDEX_BLOCKER", ToJson(s.LIST_INDEX_BLOCKER)},
          {"LIST_COLOR", ToJson(s.LIST_COLOR)},
          {"LIST_OBJECT_18", ToJson(s.LIST_OBJECT_18)},
          {"LIST_PORTAL_INFO_18", ToJson(s.LIST_PORTAL_INFO_18)},
          {"SCORES", s.SCORES},
          {"SCORE", s.SCORE},
          {"TITLE", s.TITLE},
          {"MODE", s.MODE},
          {"bossScripts", ToJson(s.bossScripts)},
          {"bossMaxHealth", Readable(s.bossMaxHealth)},
          {"popsiclesToCollect", s.popsiclesToCollect},
          {"LIMIT", s.LIMIT},
          {"EPISODE", s.EPISODE},
          {"CRACK", s.CRACK},
          {"NUMBER_LEVEL", s.NUMBER_LEVEL},
          {"GAME_PAUSE", s.GAME_PAUSE},
          {"GAME_WIN", s.GAME_WIN},
          {"GAME_LOSE", s.GAME_LOSE}};
}

}  // namespace orchard
