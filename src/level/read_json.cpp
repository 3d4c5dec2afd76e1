/*
 * Parses a level document and copies its members one after another into the level store.
 * ReadMapData empties the lists and calls ReadDataJson, which calls ReadInto and logs what it
 * throws; ReadInto resets the store, parses the text, picks the level and hands it to LevelReader.
 * The reader writes straight into the store, so the order of its steps decides what is present
 * after a failure. Cell-keyed sections have each key turned into an Index before a record is made
 * from the entry.
 */
#include "level/read_json.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

#include "level/game_constants.h"
#include "level/level_format.h"
#include "platform/lenient_json.h"

namespace orchard {
namespace {

namespace format = level_format;
using lenient::FloatAt;
using lenient::IntAt;
using lenient::TextAt;

// `what` and the whole key serve only the message: for key "3_x" it says that row "x" of that key
// is not an integer.
int CellPiece(std::string_view piece, std::string_view what, std::string_view key) {
  int value = 0;
  if (!lenient::ParseInt(piece, value)) {
    throw LevelReadError(std::string(what) + " " + format::Quoted(piece) + " of cell key " + format::Quoted(key) +
                         " is not an integer");
  }
  return value;
}

// ReadString knows only the key, so the section's path is put in front of its message here.
Index CellAt(const std::string& section, const std::string& key) {
  try {
    return ReadJson::ReadString(key);
  } catch (const LevelReadError& error) {
    throw LevelReadError(format::MemberPath(section, key) + ": " + error.what());
  }
}

P_SpawnTable ReadSpawnEntry(const Json& entry) {
  // The percent is not scaled here, and `data` stays 0 unless the entry has that member.
  P_SpawnTable record{TextAt(entry, "type"), FloatAt(entry, "percent"), 0};
  if (lenient::Has(entry, "data")) record.data = IntAt(entry, "data");
  return record;
}

std::vector<P_SpawnTable> ReadSpawnTable(const Json& entries) {
  std::vector<P_SpawnTable> table;
  for (const Json& entry : entries) table.push_back(ReadSpawnEntry(entry));
  return table;
}

std::vector<P_ForcedSpawnQueue> ReadForcedQueue(const Json& entries) {
  std::vector<P_ForcedSpawnQueue> queue;
  // The braces fill the record in declaration order, so the colour lands in
  // value_ForcedSpawnQueue. Swapping the two texts would still compile.
  for (const Json& entry : entries) queue.push_back({TextAt(entry, "type"), TextAt(entry, "color")});
  return queue;
}

// The member name is the colour and its value the weight: {"red": 2} gives one record with "red"
// and 2.
std::vector<P_Color> ReadColors(const Json& weights) {
  std::vector<P_Color> colors;
  for (const auto& [name, weight] : weights.items()) colors.push_back({name, lenient::ToFloat(weight)});
  return colors;
}

P_Goal_Object ReadGoal(const Json& entry) {
  P_Goal_Object goal;
  // A goal that is not an object still yields a record with default values, so the goal list stays
  // as long as the file's array.
  if (!entry.is_object()) return goal;
  for (const auto& [key, value] : entry.items()) {
    if (key == "type") goal.type_Goal_Object = lenient::ToText(value);
    else if (key == "object_type") goal.object_type_Goal_Object = lenient::ToText(value);
    else if (key == "color") goal.color_Goal_Object = lenient::ToText(value);
    else if (key == "value") goal.value_Goal_Object = lenient::ToInt(value);
  }
  return goal;
}

// Cell-keyed layer entries share one shape; the record is appended as soon as
// it is read so that an error further on keeps it.
template <typename Record, typename MakeRecord>
void ReadCells(const Json& section, const std::string& path, std::vector<Record>& into, MakeRecord make) {
  for (const auto& [key, entry] : section.items()) {
    // The key is decoded first, so a bad key stops the section before a record is made for its
    // entry.
    const Index cell = CellAt(path, key);
    into.push_back(make(cell, entry));
  }
}

// Fills the store it refers to, which must outlive it. Lists follow two rules: some are left
// untouched when the file has no entries for them, others are emplaced regardless and end up
// present but empty. Code that tests a list for presence depends on which rule applies.
class LevelReader {
 public:
  explicit LevelReader(Contance& store) : store_(store) {}

  void Read(const Json& level) {
    store_.width = IntAt(level, "width");
    store_.height = IntAt(level, "height");
    store_.TITLE = TextAt(level, "title");
    // Without entries the store's list stays as it was before this call, which is why ReadMapData
    // empties the lists beforehand.
    if (const Json& table = format::ArrayAt(level, "spawn_table"); !table.empty()) {
      store_.LIST_SPAWNTABLE = ReadSpawnTable(table);
    }
    if (const Json& queue = format::ArrayAt(level, "forced_spawn_queue"); !queue.empty()) {
      store_.LIST_FORCEDSPAWNQUEUE = ReadForcedQueue(queue);
    }
    // The store holds a single boss script, so of several entries the last one wins.
    for (const Json& script : format::ArrayAt(level, "bossScripts")) store_.bossScripts = ReadBossScript(script);
    // A bad cell key throws from here. The members above are then already stored, while scores,
    // goals, mode and layers are not reached.
    ReadObjects(format::ObjectAt(level, "objects"));
    ReadScores(format::ArrayAt(level, "scores"));
    if (const Json& colors = format::ObjectAt(level, "colors"); !colors.empty()) {
      store_.LIST_COLOR = ReadColors(colors);
    }
    const Json& limit = format::ArrayAt(level, "limit");
    // Only the first limit entry counts; with none the limit is 0.
    store_.LIMIT = limit.empty() ? 0 : IntAt(limit[0], "value");
    if (const Json& goals = format::ArrayAt(level, "goals"); !goals.empty()) {
      // Emplacing drops any earlier list, so the goals of two reads never mix.
      store_.LIST_GOAL_OBJECT.emplace();
      for (const Json& goal : goals) store_.LIST_GOAL_OBJECT->push_back(ReadGoal(goal));
    }
    store_.bossMaxHealth = static_cast<float>(IntAt(level, "bossMaxHealth"));
    store_.MODE = TextAt(level, "mode");
    store_.EPISODE = IntAt(level, "episode");
    store_.LIST_CONVEYOR_BELT.emplace();
    for (const Json& belt : format::ArrayAt(level, "data")) {
      // The record declares each `to` before its `from`. All four are integers, so a wrong order
      // would compile and swap the belt's ends.
      store_.LIST_CONVEYOR_BELT->push_back({TextAt(belt, "type"), IntAt(belt, "to_column"), IntAt(belt, "from_column"),
                                            IntAt(belt, "to_row"), IntAt(belt, "from_row")});
    }
    ReadLayers(format::ObjectAt(level, "layers"));
  }

 private:
  static P_BossScripts ReadBossScript(const Json& script) {
    return {IntAt(script, "quantity"), IntAt(script, "data"),       TextAt(script, "object_type"),
            IntAt(script, "delay"),    TextAt(script, "type"),      IntAt(script, "spawn_time"),
            TextAt(script, "color")};
  }

  // The modifier is passed in because only entries of "objects" have it read from the file; the
  // layers pass an empty text.
  static P_Object ReadCellObject(const Index& cell, const Json& entry, std::string modifier) {
    return {TextAt(entry, "type"), TextAt(entry, "color"), IntAt(entry, "data"), std::move(modifier), cell.row,
            cell.col};
  }

  void ReadObjects(const Json& objects) {
    store_.LIST_OBJECT.emplace();
    ReadCells(objects, "objects", *store_.LIST_OBJECT, [](const Index& cell, const Json& entry) {
      return ReadCellObject(cell, entry, TextAt(entry, "modifierType"));
    });
  }

  void ReadScores(const Json& scores) {
    for (std::size_t i = 0; i < scores.size(); ++i) {
      // Tested before the write, so the scores that fit are stored before the surplus one throws.
      // Slots beyond a shorter list are left untouched.
      if (i >= format::SCORE_SLOTS) {
        throw LevelReadError(format::ElementPath("scores", i) + ": " + std::string(format::TOO_MANY_SCORES));
      }
      store_.SCORES[i] = lenient::ToInt(scores[i]);
    }
  }

  void ReadLayers(const Json& layers) {
    // The spelled-out return type keeps this a reference; plain deduction would copy the whole
    // layer.
    const auto layer = [&layers](std::string_view number) -> const Json& { return format::ObjectAt(layers, number); };
    const auto path = [](std::string_view number) { return format::MemberPath("layers", number); };

    store_.LIST_OBJECT_CONVEYOR.emplace();
    ReadCells(layer(format::LAYER_CONVEYOR), path(format::LAYER_CONVEYOR), *store_.LIST_OBJECT_CONVEYOR,
              [](const Index& cell, const Json& entry) {
                return P_Conveyor{cell.row, cell.col, TextAt(entry, "data"), TextAt(entry, "type")};
              });

    store_.LIST_OBJECT_GRID_COLOR.emplace();
    ReadCells(layer(format::LAYER_COLOR_GRID), path(format::LAYER_COLOR_GRID), *store_.LIST_OBJECT_GRID_COLOR,
              [](const Index& cell, const Json& entry) {
                return P_Color_Grid{cell.row, cell.col, TextAt(entry, "color")};
              });

    store_.LIST_POPSICLE.emplace();
    ReadCells(layer(format::LAYER_POPSICLE), path(format::LAYER_POPSICLE), *store_.LIST_POPSICLE,
              [](const Index& cell, const Json& entry) {
                // P_Popsicle declares its column first, unlike the conveyor and colour grid
                // records above.
                return P_Popsicle{cell.col, cell.row, TextAt(entry, "data"), TextAt(entry, "type")};
              });
    // Set only once the whole layer is read: five entries give 5, while a bad key leaves the
    // earlier count.
    store_.popsiclesToCollect = static_cast<int>(store_.LIST_POPSICLE->size());

    const auto layer_object = [](const Index& cell, const Json& entry) { return ReadCellObject(cell, entry, {}); };
    store_.LIST_OBJECT_ICE.emplace();
    ReadCells(layer(format::LAYER_ICE), path(format::LAYER_ICE), *store_.LIST_OBJECT_ICE, layer_object);

    store_.LIST_OBJECT_CRACKER.emplace();
    ReadCells(layer(format::LAYER_CRACKER), path(format::LAYER_CRACKER), *store_.LIST_OBJECT_CRACKER,
              [this, &layer_object](const Index& cell, const Json& entry) {
                P_Object cracker = layer_object(cell, entry);
                // Adds to what CRACK already holds, so strengths 1, 2 and 3 raise it by 6. It runs
                // before the record is appended.
                AddCrack(cracker.data_Object);
                return cracker;
              });

    store_.LIST_OBJECT_HONEY.emplace();
    ReadCells(layer(format::LAYER_HONEY), path(format::LAYER_HONEY), *store_.LIST_OBJECT_HONEY, layer_object);

    if (const Json& blockers = layer(format::LAYER_BLOCKER); !blockers.empty()) {
      store_.LIST_INDEX_BLOCKER.emplace();
      // Only the key matters for a blocker; the entry's content is ignored.
      ReadCells(blockers, path(format::LAYER_BLOCKER), *store_.LIST_INDEX_BLOCKER,
                [](const Index& cell, const Json&) { return cell; });
    }

    if (const Json& fittings = layer(format::LAYER_SPAWNER_PORTAL); !fittings.empty()) {
      ReadSpawnersAndPortals(fittings, path(format::LAYER_SPAWNER_PORTAL));
    }
  }

  // The total must not overflow whatever strengths a file gives.
  void AddCrack(int strength) {
    // Widened before adding: 2147483647 plus 5 becomes 2147483652 as a long long and is clamped
    // back to 2147483647.
    const long long total = static_cast<long long>(store_.CRACK) + strength;
    store_.CRACK = static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
  }

  void ReadSpawnersAndPortals(const Json& fittings, const std::string& path) {
    // Both lists become present as soon as the layer has one entry, even if it holds only spawners
    // or only portals.
    auto& spawners = store_.LIST_OBJECT_18.emplace();
    auto& portals = store_.LIST_PORTAL_INFO_18.emplace();
    for (const auto& [key, entry] : fittings.items()) {
      const Index cell = CellAt(path, key);
      const std::string type = TextAt(entry, "type");
      // Any other type, an empty one included, is stored as a portal. "data" differs with the
      // kind: settings for a spawner, an integer for a portal.
      if (type == GameConstants::SPAWNER_NAME) {
        spawners.push_back(ReadSpawner(cell, type, lenient::Member(entry, "data")));
      } else {
        portals.push_back({cell.row, cell.col, IntAt(entry, "data"), type});
      }
    }
  }

  static std::shared_ptr<P_Object_18> ReadSpawner(const Index& cell, const std::string& type, const Json& data) {
    auto spawner = std::make_shared<P_Object_18>();
    spawner->row = cell.row;
    spawner->column = cell.col;
    spawner->type = type;
    // Such a spawner keeps all three lists absent, even if its data contains some.
    if (TextAt(data, "name") == format::SPAWNER_WITHOUT_SETTINGS) return spawner;
    // An empty list is treated like a missing one, so a list that is present has at least one
    // entry when read.
    if (const Json& queue = format::ArrayAt(data, "forced_spawn_queue"); !queue.empty()) {
      spawner->listForcedSpawn = ReadForcedQueue(queue);
    }
    if (const Json& table = format::ArrayAt(data, "spawn_table"); !table.empty()) {
      spawner->listSpawnTable = ReadSpawnTable(table);
    }
    if (const Json& colors = format::ObjectAt(data, "colors"); !colors.empty()) spawner->listColor = ReadColors(colors);
    return spawner;
  }

  Contance& store_;
};

}  // namespace

std::string LevelResourceName(int number) { return "MapBlendo" + std::to_string(number); }

Index ReadJson::ReadString(std::optional<std::string_view> key) {
  if (!key) return {};
  const std::string_view text = *key;
  const std::size_t first = text.find('_');
  if (first == std::string_view::npos) {
    throw LevelReadError("cell key " + format::Quoted(text) + " has no '_' between column and row");
  }
  const std::size_t second = text.find('_', first + 1);
  const std::string_view column = text.substr(0, first);
  // Without a second '_' the row runs to the end of the key. For "3_0_7" the marks are at 1 and 3,
  // so the row is 3 - 1 - 1 = 1 character long: "0".
  const std::string_view row =
      text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
  // Set by name because Index declares the row first while the key gives the column first: "3_0"
  // is column 3, row 0.
  Index cell;
  cell.col = CellPiece(column, "column", text);
  cell.row = CellPiece(row, "row", text);
  return cell;
}

void ReadJson::ReadInto(Contance& store, std::string_view json, int numberlevel) {
  // Comes before parsing, so text that is not valid JSON still leaves the store reset.
  store.ResetData();
  const Json document = Json::parse(json);
  LevelReader(store).Read(format::LevelObjectAt(document, numberlevel));
}

void ReadJson::ReadDataJson(std::string_view json, int numberlevel) {
  try {
    // LevelReadError and the parser's errors both derive from std::exception, so either ends in
    // the log. The function then returns normally, and the caller gets no sign of the failure.
    ReadInto(session_.contance, json, numberlevel);
  } catch (const std::exception& error) {
    session_.log.LogError(std::string("Got Errors...") + error.what());
  }
}

void ReadJson::ReadMapData(std::string_view json) {
  // Needed because the reader leaves some lists alone when the file has no entries for them; a
  // level without a spawn table would otherwise keep the previous level's.
  session_.contance.EmptyLists();
  ReadDataJson(json, format::LEVEL_INDEX);
}

}  // namespace orchard
