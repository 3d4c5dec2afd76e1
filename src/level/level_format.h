#pragma once
// The layout of a level document, shared by the reader and the checker: where
// the level object sits, the keys of its sections and the numbered layers.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/lenient_json.h"

namespace orchard::level_format {

// Layer numbers, in the order the reader takes them.
inline constexpr std::string_view LAYER_CONVEYOR = "2";
inline constexpr std::string_view LAYER_COLOR_GRID = "19";
inline constexpr std::string_view LAYER_POPSICLE = "4";
inline constexpr std::string_view LAYER_ICE = "8";
inline constexpr std::string_view LAYER_CRACKER = "10";
inline constexpr std::string_view LAYER_HONEY = "12";
inline constexpr std::string_view LAYER_BLOCKER = "16";
inline constexpr std::string_view LAYER_SPAWNER_PORTAL = "18";
inline constexpr std::array<std::string_view, 8> LAYER_ORDER{LAYER_CONVEYOR, LAYER_COLOR_GRID, LAYER_POPSICLE,
                                                             LAYER_ICE,      LAYER_CRACKER,    LAYER_HONEY,
                                                             LAYER_BLOCKER,  LAYER_SPAWNER_PORTAL};

// Keys of the level object, in the order the reader takes them.
inline constexpr std::array<std::string_view, 16> LEVEL_KEYS{
    "width",  "height", "title", "spawn_table", "forced_spawn_queue", "bossScripts", "objects", "scores",
    "colors", "limit",  "goals", "bossMaxHealth", "mode",             "episode",     "data",    "layers"};

// Every file holds its level as element 0 of data.level.
inline constexpr int LEVEL_INDEX = 0;
inline constexpr std::size_t SCORE_SLOTS = 3;
inline constexpr std::string_view TOO_MANY_SCORES = "\"scores\" has more than three entries";
// What the spawner says for a spawner whose own settings are switched off.
inline constexpr std::string_view SPAWNER_WITHOUT_SETTINGS = "empty";

// Element `numberlevel` of the document's data.level, or null.
const Json& LevelObjectAt(const Json& document, int numberlevel);
// A member that is an array (or object), else an empty one: a section of the
// wrong shape reads as a section without entries.
const Json& ArrayAt(const Json& object, std::string_view key);
const Json& ObjectAt(const Json& object, std::string_view key);

// Locations inside the level object, as in objects["3_0"] or scores[3].
std::string Quoted(std::string_view text);
std::string MemberPath(std::string_view parent, std::string_view key);
std::string ElementPath(std::string_view parent, std::size_t index);

}  // namespace orchard::level_format
