/*
 * Checks a level text section by section and returns what it finds as pairs of place and message.
 * Text that does not parse, or that holds no level object, ends the check at once; after that a
 * bad entry is reported and the check usually moves on to its neighbours. Early sections leave
 * facts behind for later ones: the board size, which cells are holes, where conveyors lie, the
 * mode and a few totals. The order of the calls in Check therefore matters. FormatProblem turns
 * one finding into the text of a report line.
 */
#include "level/level_check.h"

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "level/contance.h"
#include "level/game_constants.h"
#include "level/json_syntax_error.h"
#include "level/level_format.h"
#include "level/level_problem_report.h"
#include "level/read_json.h"
#include "platform/lenient_json.h"
#include "platform/text.h"

namespace orchard {
namespace {

namespace format = level_format;
using level_check::Contains;
using level_check::Describe;
using level_check::Field;
using level_check::FieldPath;
using level_check::List;
using level_check::Names;

constexpr std::string_view STOPS_READING = " (the game stops reading the level here)";

// Kinds a spawner can produce; any other name spawns an ordinary piece.
constexpr std::array<std::string_view, 9> SPAWNABLE_TYPE_NAMES{
    "match_object", "bee", "ice_cube", "coconut_1", "coconut_2", "muffin", "muffins", "muff", "muffs"};
// Names in the tile vocabulary that a level cannot place in a cell.
constexpr std::array<std::string_view, 3> UNPLACEABLE_TYPE_NAMES{"ice_cage", "x_rainbow", "bomb_rainbow"};
constexpr std::array<std::string_view, 6> GOAL_ITEM_NAMES{"match_object", Contance::HONEY, Contance::MUFFIN,
                                                          Contance::COW,  Contance::COCONUT, Contance::YOGURT};
constexpr std::array<std::string_view, 4> BOSS_THROW_NAMES{"sugar", "muffin", "yogurt", "ice_cage"};
// Fruit colours are the leading entries of TILE_COLOR_NAMES, so the order of that table matters
// here: moving a name in or out of the first six changes what goals, the colour grid and colour
// weights accept.
constexpr std::size_t FRUIT_COLOR_COUNT = 6;

Names FruitColors() { return Names(GameConstants::TILE_COLOR_NAMES).first(FRUIT_COLOR_COUNT); }

// Wider than FruitColors: empty text passes, and so does a name that begins with "random",
// whatever follows the prefix.
bool IsPieceColor(std::string_view name) {
  return name.empty() || Contains(GameConstants::TILE_COLOR_NAMES, name) || name.starts_with("random");
}

bool IsHoleType(std::string_view type) {
  type = TrimBlanks(type);
  return type.empty() || type == "empty" || type == "invisible_brick";
}

// One leading minus is allowed, so "-1" passes while "-" and "" do not. A key such as "-1_0" thus
// counts as well formed; whether the cell lies on the board is a separate question, settled in
// CheckCell.
bool IsDigits(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Exactly "C_R" with plain decimal numbers; the reader is more lenient.
bool IsPlainCellKey(std::string_view key) {
  // Splitting at the first underscore is enough to refuse extra parts: "3_0_1" leaves "0_1" as the
  // second half, and IsDigits rejects its underscore.
  const std::size_t separator = key.find('_');
  return separator != std::string_view::npos && IsDigits(key.substr(0, separator)) &&
         IsDigits(key.substr(separator + 1));
}

// Prints the column first, as cell keys do, whereas Index is brace-initialised row first: Index{2,
// 5} prints as "5,2".
std::string CellText(const Index& cell) { return std::to_string(cell.col) + "," + std::to_string(cell.row); }

// A size that passed the range check. Cells count from 0, so a board 9 wide and 8 high has columns
// 0-8 and rows 0-7.
struct Board {
  int width = 0;
  int height = 0;
  bool Contains(const Index& cell) const {
    return cell.col >= 0 && cell.col < width && cell.row >= 0 && cell.row < height;
  }
  std::string Text() const {
    return std::to_string(width) + "x" + std::to_string(height) + " board (columns 0-" + std::to_string(width - 1) +
           ", rows 0-" + std::to_string(height - 1) + ")";
  }
};

// Holds the state of one check. The sets and totals are not reset, so a checker serves a single
// text and CheckLevel makes a new one per call. Reports gather in the base class until
// TakeProblems hands them over.
class LevelChecker : private level_check::LevelProblemReport {
 public:
  std::vector<LevelProblem> Check(std::string_view text) {
    Json document;
    if (!Parse(text, document)) return TakeProblems();
    const Json& level = format::LevelObjectAt(document, format::LEVEL_INDEX);
    if (!level.is_object()) {
      Report("data.level[0]", "missing: a level file is {\"data\": {\"level\": [LEVEL]}}");
      return TakeProblems();
    }
    // Points into the local document, so it is good just for the rest of this call. Member and the
    // section checks read the level through it and must not run earlier.
    level_ = &level;
    if (const std::size_t levels = lenient::Member(lenient::Member(document, "data"), "level").size(); levels > 1) {
      Report("data.level", "holds " + std::to_string(levels) + " levels; the game reads only the first");
    }
    // CheckBoardSize comes before the sections keyed by cell, CheckObjects before CheckLayers
    // (which asks holes_), and CheckLayers before CheckBelts (which asks conveyors_).
    // CheckModeCanBeWon is last because it draws on the mode, the goal count and the layer totals.
    // Run too early, a check would compare with empty state and give false reports or lose real
    // ones.
    CheckUnknownKeys();
    CheckBoardSize();
    CheckText("title");
    CheckMode();
    CheckSpawnTable("spawn_table", Member("spawn_table"));
    CheckForcedQueue("forced_spawn_queue", Member("forced_spawn_queue"));
    CheckBossScripts();
    CheckObjects();
    CheckScores();
    CheckColorWeights("colors", Member("colors"), true);
    CheckLimit();
    CheckGoals();
    CheckOptionalInt("bossMaxHealth");
    CheckOptionalInt("episode");
    CheckLayers();
    CheckBelts();
    CheckModeCanBeWon();
    return TakeProblems();
  }

 private:
  const Json* Member(std::string_view key) const { return Field(*level_, key); }

  bool Parse(std::string_view text, Json& document) {
    try {
      document = Json::parse(text);
      return true;
    } catch (const Json::exception& error) {
      if (const auto syntax = FindJsonSyntaxError(text)) {
        Report("line " + std::to_string(syntax->line) + ", column " + std::to_string(syntax->column),
               "not valid JSON: " + syntax->reason);
      } else {
        Report("line 1, column 1", std::string("not valid JSON: ") + error.what());
      }
      return false;
    }
  }

  void CheckOptionalInt(std::string_view key) {
    if (const Json* value = Member(key)) CheckInt(std::string(key), *value);
  }

  void CheckText(std::string_view key) {
    if (const Json* value = Member(key)) CheckIsText(std::string(key), *value);
  }

  // Cell keys: a key the reader cannot read stops the reading; one it reads
  // but that names no cell of the board is ignored by the board builder.
  std::optional<Index> CheckCell(const std::string& where, std::string_view key, std::set<std::pair<int, int>>& seen) {
    // A returned cell is readable, on the board if the size is known, and new to this section.
    // When nothing is returned, the reason has been reported already. A readable key in an odd
    // spelling is reported too, but its cell is still used.
    Index cell;
    try {
      cell = ReadJson::ReadString(key);
    } catch (const LevelReadError& error) {
      Report(where, error.what() + std::string(STOPS_READING));
      return std::nullopt;
    }
    if (!IsPlainCellKey(key)) Report(where, "cell key is not of the form \"C_R\" (column_row)");
    // Without a valid board size there is nothing to compare with, so the test is skipped. On a
    // board 9 wide, "9_0" is refused because the columns end at 8.
    if (board_ && !board_->Contains(cell)) {
      Report(where, "cell " + CellText(cell) + " is outside the " + board_->Text());
      return std::nullopt;
    }
    // The set holds the cell as read, not the spelling of its key, so two different keys for one
    // cell are caught. The parsed object cannot hold the very same key twice.
    if (!seen.insert({cell.col, cell.row}).second) {
      Report(where, "cell " + CellText(cell) + " is listed twice in this section");
      return std::nullopt;
    }
    return cell;
  }

  // Layer entries on a hole are ignored by the board builder.
  void CheckNotHole(const std::string& where, const Index& cell) {
    const auto it = holes_.find({cell.col, cell.row});
    if (it != holes_.end() && it->second) Report(where, "cell " + CellText(cell) + " is a hole; the game ignores this");
  }

  // Sections.

  void CheckUnknownKeys() {
    for (const auto& [key, value] : level_->items()) {
      if (!Contains(format::LEVEL_KEYS, key)) Report(format::Quoted(key), "unknown key; the game ignores it");
    }
  }

  void CheckBoardSize() {
    const auto size = [this](std::string_view key, int largest, std::string_view what) -> std::optional<int> {
      const Json* value = Member(key);
      const std::string where(key);
      if (value == nullptr) {
        Report(where, "missing: the board needs 1 to " + std::to_string(largest) + " " + std::string(what));
        return std::nullopt;
      }
      if (!CheckInt(where, *value)) return std::nullopt;
      const int number = lenient::ToInt(*value);
      if (number < 1 || number > largest) {
        Report(where, std::to_string(number) + " is outside 1.." + std::to_string(largest));
        return std::nullopt;
      }
      return number;
    };
    const auto width = size("width", GameConstants::MAP_WIDTH, "columns");
    const auto height = size("height", GameConstants::MAP_HEIGHT, "rows");
    // One bad dimension leaves board_ unset, and the checks that need it then stay silent instead
    // of measuring cells against a wrong size.
    if (width && height) board_ = Board{*width, *height};
  }

  void CheckMode() {
    const Json* value = Member("mode");
    if (value == nullptr) {
      Report("mode", "missing: one of " + List(GameConstants::GAMEMODE_NAMES));
      return;
    }
    if (!CheckIsText("mode", *value)) return;
    mode_ = lenient::ToText(*value);
    if (!Contains(GameConstants::GAMEMODE_NAMES, mode_)) {
      Report("mode", "unknown mode " + format::Quoted(mode_) + " (one of " + List(GameConstants::GAMEMODE_NAMES) + ")");
    }
  }

  void CheckSpawnTable(const std::string& where, const Json* table) {
    if (table == nullptr || !CheckIsArray(where, *table)) return;
    for (std::size_t i = 0; i < table->size(); ++i) {
      const std::string entry_path = format::ElementPath(where, i);
      const Json& entry = (*table)[i];
      if (!CheckIsObject(entry_path, entry)) continue;
      CheckNameField(entry_path, entry, "type", "spawnable tile type",
                     [](std::string_view name) { return Contains(SPAWNABLE_TYPE_NAMES, name); });
      if (const Json* percent = Field(entry, "percent")) {
        // The value is read as a number just after CheckFloat accepts it. A percent of 0 or -0.5
        // lists a kind that cannot be drawn and is reported; 0.2 passes.
        if (CheckFloat(FieldPath(entry_path, "percent"), *percent) && lenient::ToFloat(*percent) <= 0) {
          Report(FieldPath(entry_path, "percent"), "a chance of " + Describe(*percent) + " never spawns this kind");
        }
      } else {
        Report(FieldPath(entry_path, "percent"), "missing: the chance (0 to 1) of spawning this kind");
      }
      CheckIntField(entry_path, entry, "data");
    }
  }

  void CheckForcedQueue(const std::string& where, const Json* queue) {
    if (queue == nullptr || !CheckIsArray(where, *queue)) return;
    for (std::size_t i = 0; i < queue->size(); ++i) {
      const std::string entry_path = format::ElementPath(where, i);
      const Json& entry = (*queue)[i];
      if (!CheckIsObject(entry_path, entry)) continue;
      CheckNameField(entry_path, entry, "type", "spawnable tile type",
                     [](std::string_view name) { return Contains(SPAWNABLE_TYPE_NAMES, name); });
      CheckNameField(entry_path, entry, "color", "colour", IsPieceColor);
    }
  }

  void CheckColorWeights(const std::string& where, const Json* weights, bool required) {
    // An absent object and an empty one are the same case: reported for the level's own colours,
    // accepted in silence for a spawner, whose caller passes false. Further down, a weight of 0
    // passes and a negative one is reported.
    if (weights == nullptr || (weights->is_object() && weights->empty())) {
      if (required) Report(where, "missing or empty: random pieces have no colours to draw from");
      return;
    }
    if (!CheckIsObject(where, *weights, "an object of colour weights")) return;
    for (const auto& [name, weight] : weights->items()) {
      const std::string entry_path = format::MemberPath(where, name);
      if (!Contains(FruitColors(), name)) Report(entry_path, "unknown colour (one of " + List(FruitColors()) + ")");
      if (CheckFloat(entry_path, weight) && lenient::ToFloat(weight) < 0) Report(entry_path, "a weight below 0");
    }
  }

  void CheckBossScripts() {
    const Json* scripts = Member("bossScripts");
    if (scripts == nullptr || !CheckIsArray("bossScripts", *scripts)) return;
    if (scripts->size() > 1) Report("bossScripts", "has several entries; the game keeps only the last");
    for (std::size_t i = 0; i < scripts->size(); ++i) {
      const std::string entry_path = format::ElementPath("bossScripts", i);
      const Json& entry = (*scripts)[i];
      if (!CheckIsObject(entry_path, entry)) continue;
      for (const std::string_view field : {"quantity", "data", "delay", "spawn_time"}) {
        CheckIntField(entry_path, entry, field);
      }
      CheckNameField(entry_path, entry, "object_type", "thrown blocker",
                     [](std::string_view name) { return Contains(BOSS_THROW_NAMES, name); });
      // Takes two fields together: quantity 2 with spawn_time 0 asks for throws that never come,
      // while with quantity 0 the spawn time does not matter and nothing is said.
      if (lenient::IntAt(entry, "quantity") >= 1 && lenient::IntAt(entry, "spawn_time") < 1) {
        Report(FieldPath(entry_path, "spawn_time"), "below 1: the boss never throws");
      }
    }
  }

  void CheckObjects() {
    const Json* objects = Member("objects");
    if (objects == nullptr) {
      Report("objects", "missing: the board has no cells");
      return;
    }
    if (!CheckIsObject("objects", *objects, "an object keyed by cell")) return;
    std::set<std::pair<int, int>> seen;
    for (const auto& [key, entry] : objects->items()) {
      const std::string where = format::MemberPath("objects", key);
      // The entry's own fields are checked even when its key was refused, so both problems come
      // out in one run. Just the hole record at the end needs the cell.
      const auto cell = CheckCell(where, key, seen);
      if (!CheckIsObject(where, entry)) continue;
      CheckNameField(where, entry, "type", "tile type", [](std::string_view name) {
        return name.empty() || (Contains(GameConstants::TILE_TYPE_NAMES, name) &&
                                !Contains(UNPLACEABLE_TYPE_NAMES, name));
      });
      CheckNameField(where, entry, "color", "colour", IsPieceColor);
      CheckNameField(where, entry, "modifierType", "modifier", [](std::string_view name) {
        return name.empty() || Contains(GameConstants::TILE_MODIFIER_NAMES, name);
      });
      CheckIntField(where, entry, "data");
      // Being in the map means the cell is listed; the value says whether it is a hole. An entry
      // that is not an object does not get this far, so its cell also counts as unlisted in the
      // sweep below.
      if (cell) holes_[{cell->col, cell->row}] = IsHoleType(lenient::TextAt(entry, "type"));
    }
    if (!board_) return;
    for (int row = 0; row < board_->height; ++row) {
      for (int column = 0; column < board_->width; ++column) {
        if (holes_.count({column, row}) == 0) {
          Report("objects", "cell " + CellText({row, column}) + " has no entry (a hole is {\"type\": \"empty\"})");
        }
      }
    }
  }

  void CheckScores() {
    const Json* scores = Member("scores");
    if (scores == nullptr) {
      Report("scores", "missing: the level needs three star thresholds");
      return;
    }
    if (!CheckIsArray("scores", *scores)) return;
    for (std::size_t i = 0; i < scores->size(); ++i) {
      // The fourth entry ends the check, as it ends the game's reading. With five entries, 0 to 2
      // are checked, index 3 is reported and index 4 is not visited.
      if (i >= format::SCORE_SLOTS) {
        Report(format::ElementPath("scores", i), std::string(format::TOO_MANY_SCORES) + std::string(STOPS_READING));
        return;
      }
      CheckInt(format::ElementPath("scores", i), (*scores)[i]);
    }
    if (scores->size() < format::SCORE_SLOTS) {
      Report("scores", "has " + std::to_string(scores->size()) + " entries; the level needs three star thresholds");
    }
  }

  void CheckLimit() {
    const Json* limit = Member("limit");
    if (limit == nullptr) {
      Report("limit", "missing: the level needs a move allowance, [{\"value\": N}]");
      return;
    }
    // The tests must stay in this order: element 0 may be taken just from an array that has one.
    // Later elements are not looked at.
    if (!limit->is_array() || limit->empty() || !(*limit)[0].is_object()) {
      Report("limit", "expected [{\"value\": N}], found " + Describe(*limit));
      return;
    }
    const Json* value = Field((*limit)[0], "value");
    if (value == nullptr) {
      Report("limit[0].value", "missing: the move allowance");
    } else if (CheckInt("limit[0].value", *value) && lenient::ToInt(*value) < 1) {
      Report("limit[0].value", "a move allowance of " + Describe(*value) + " gives no moves");
    }
  }

  void CheckGoals() {
    const Json* goals = Member("goals");
    // Set before the early return, so a missing or misshapen "goals" counts as 0 for
    // CheckModeCanBeWon. Entries count whether or not their fields are valid.
    goal_count_ = goals != nullptr && goals->is_array() ? goals->size() : 0;
    if (goals == nullptr || !CheckIsArray("goals", *goals)) return;
    for (std::size_t i = 0; i < goals->size(); ++i) {
      const std::string entry_path = format::ElementPath("goals", i);
      const Json& entry = (*goals)[i];
      if (!CheckIsObject(entry_path, entry)) continue;
      CheckNameField(entry_path, entry, "object_type", "goal item",
                     [](std::string_view name) { return Contains(GOAL_ITEM_NAMES, name); });
      if (lenient::TextAt(entry, "object_type") == "match_object") {
        CheckNameField(entry_path, entry, "color", "fruit colour",
                       [](std::string_view name) { return Contains(FruitColors(), name); });
      }
      const Json* value = Field(entry, "value");
      if (value == nullptr) {
        Report(FieldPath(entry_path, "value"), "missing: the quantity wanted");
      } else if (CheckInt(FieldPath(entry_path, "value"), *value) && lenient::ToInt(*value) < 1) {
        Report(FieldPath(entry_path, "value"), "below 1");
      }
    }
  }

  // Each layer is an object keyed by cell; `check_entry` checks one record
  // (the boss-target layer needs only its keys).
  template <typename CheckEntry>
  void CheckLayer(const Json& layers, std::string_view number, CheckEntry check_entry, bool keys_only = false) {
    const Json* layer = Field(layers, number);
    if (layer == nullptr) return;
    const std::string where = format::MemberPath("layers", number);
    if (!CheckIsObject(where, *layer, "an object keyed by cell")) return;
    // One set per layer: a cell may appear in several layers, but just once within each.
    std::set<std::pair<int, int>> seen;
    for (const auto& [key, entry] : layer->items()) {
      const std::string entry_path = format::MemberPath(where, key);
      const auto cell = CheckCell(entry_path, key, seen);
      if (cell) CheckNotHole(entry_path, *cell);
      // After a refused key check_entry still runs, with an empty cell, so a callback must test
      // the cell before using it. With keys_only the entry's value is not looked at, whatever its
      // kind.
      if (keys_only || !CheckIsObject(entry_path, entry)) continue;
      check_entry(entry_path, entry, cell);
    }
  }

  // The type text a layer's entries must carry; the builder ignores others.
  void CheckLayerType(const std::string& entry_path, const Json& entry, std::string_view expected) {
    const Json* value = Field(entry, "type");
    const std::string where = FieldPath(entry_path, "type");
    if (value != nullptr && !CheckIsText(where, *value)) return;
    // A missing type is compared as empty text and so is reported below like a wrong one. Blanks
    // around the right name are forgiven, though the message quotes the text untrimmed.
    const std::string type = value == nullptr ? std::string() : lenient::ToText(*value);
    if (TrimBlanks(type) != expected) {
      Report(where, format::Quoted(type) + " is not " + format::Quoted(expected) + "; the game ignores this entry");
    }
  }

  void CheckLayers() {
    const Json* layers = Member("layers");
    if (layers == nullptr || !CheckIsObject("layers", *layers, "an object keyed by layer number")) return;
    for (const auto& [number, layer] : layers->items()) {
      if (!Contains(format::LAYER_ORDER, number)) {
        Report(format::MemberPath("layers", number), "unknown layer (known: " + List(format::LAYER_ORDER) + ")");
      }
    }
    CheckLayer(*layers, format::LAYER_CONVEYOR, [this](const std::string& path, const Json& entry, auto cell) {
      CheckLayerType(path, entry, GameConstants::CONVEYOR_BELT_NAME);
      CheckNameField(path, entry, "data", "conveyor direction",
                     [](std::string_view name) { return Contains(GameConstants::CONVEYOR_DIRECTION_NAMES, TrimBlanks(name)); });
      // Remembered for CheckBelts, whose belt ends must land on one of these cells.
      if (cell) conveyors_.insert({cell->col, cell->row});
    });
    CheckLayer(*layers, format::LAYER_COLOR_GRID, [this](const std::string& path, const Json& entry, auto) {
      CheckNameField(path, entry, "color", "fruit colour",
                     [](std::string_view name) { return Contains(FruitColors(), name); });
    });
    CheckLayer(*layers, format::LAYER_POPSICLE, [this](const std::string& path, const Json& entry, auto cell) {
      ++popsicle_count_;
      CheckLayerType(path, entry, GameConstants::POPSICLE_NAME);
      CheckNameField(path, entry, "data", "popsicle set",
                     [](std::string_view name) { return Contains(GameConstants::POPSICLE_SET_NAMES, TrimBlanks(name)); });
      if (cell) CheckPopsicleInside(path, *cell, lenient::TextAt(entry, "data"));
    });
    // Makes the callback shared by the ice, cracker and honey layers, which differ here in their
    // type name. The callback outlives the call that makes it, so it keeps its own copy of `type`.
    const auto strength_layer = [this](std::string_view type) {
      return [this, type](const std::string& path, const Json& entry, auto) {
        CheckLayerType(path, entry, type);
        CheckNameField(path, entry, "color", "colour", IsPieceColor);
        CheckIntField(path, entry, "data");
      };
    };
    CheckLayer(*layers, format::LAYER_ICE, strength_layer(GameConstants::ICE_LAYER_NAME));
    CheckLayer(*layers, format::LAYER_CRACKER, [this, &strength_layer](const std::string& path, const Json& entry,
                                                                      auto cell) {
      strength_layer(GameConstants::CRACKER_LAYER_NAME)(path, entry, cell);
      // The sum of the strengths, not the number of entries, tells whether there is anything to
      // crack: data of 1 and 2 give 3, while entries with data 0 add nothing.
      crack_total_ += lenient::IntAt(entry, "data");
    });
    CheckLayer(*layers, format::LAYER_HONEY, strength_layer(GameConstants::HONEY_LAYER_NAME));
    // With keys_only set the empty callback is not reached, but range, repeats and holes are still
    // checked from the keys.
    CheckLayer(
        *layers, format::LAYER_BLOCKER, [](const std::string&, const Json&, auto) {}, true);
    CheckSpawnersAndPortals(*layers);
  }

  // A popsicle hangs down and right from its cell; it must stay on the board.
  void CheckPopsicleInside(const std::string& where, const Index& top_left, std::string_view data) {
    if (!board_) return;
    const std::string_view set = TrimBlanks(data);
    int width = 1;
    int height = 1;
    // The size is the part between the first and second underscore, split at "x": "a_2x3_b" gives
    // 2 wide and 3 high. Without an underscore, or without an "x" in that part, the popsicle stays
    // 1x1.
    if (const std::size_t separator = set.find('_'); separator != std::string_view::npos) {
      std::string_view size = set.substr(separator + 1);
      size = size.substr(0, size.find('_'));
      if (const std::size_t cross = size.find('x'); cross != std::string_view::npos) {
        const std::string_view rest = size.substr(cross + 1);
        lenient::ParseInt(size.substr(0, cross), width);
        lenient::ParseInt(rest.substr(0, rest.find('x')), height);
      }
    }
    if (width < 1 || height < 1) {
      Report(where, "a popsicle of " + std::to_string(width) + "x" + std::to_string(height) + " cells");
      return;
    }
    // Rows count upwards, so hanging down lowers the row: height 3 from row 1 reaches row -1 and
    // is reported, while width 2 from column 7 reaches column 8 and fits a board 9 wide. The sums
    // use long long because a huge size in the file could overflow an int.
    const long long right = static_cast<long long>(top_left.col) + width - 1;
    const long long bottom = static_cast<long long>(top_left.row) - height + 1;
    if (right >= board_->width || bottom < 0) {
      Report(where, "the popsicle reaches past the " + board_->Text());
    }
  }

  void CheckSpawnersAndPortals(const Json& layers) {
    std::map<int, std::pair<int, int>> portal_ends;  // pair number -> (inlets, outlets)
    CheckLayer(layers, format::LAYER_SPAWNER_PORTAL, [&](const std::string& path, const Json& entry, auto) {
      const std::string type = lenient::TextAt(entry, "type");
      if (type == GameConstants::SPAWNER_NAME) {
        CheckSpawnerSettings(path, entry);
        return;
      }
      if (type != GameConstants::PORTAL_INLET_NAME && type != GameConstants::PORTAL_OUTLET_NAME) {
        Report(FieldPath(path, "type"),
               "unknown type " + format::Quoted(type) + " (spawner, portal_inlet or portal_outlet); the game ignores it");
        return;
      }
      const Json* data = Field(entry, "data");
      if (data == nullptr) {
        Report(FieldPath(path, "data"), "missing: the number pairing the portal's inlet and outlet");
        return;
      }
      if (!CheckInt(FieldPath(path, "data"), *data)) return;
      // A pair number met for the first time starts at no inlets and no outlets. An inlet numbered
      // 3 without a partner ends as (1, 0) and gives "portal 3 has no outlet". A pair exists just
      // because one end was counted, so both sides cannot be 0 and the message needs to name one.
      auto& ends = portal_ends[lenient::ToInt(*data)];
      ++(type == GameConstants::PORTAL_INLET_NAME ? ends.first : ends.second);
    });
    for (const auto& [pair, ends] : portal_ends) {
      if (ends.first == 0 || ends.second == 0) {
        Report(format::MemberPath("layers", format::LAYER_SPAWNER_PORTAL),
               "portal " + std::to_string(pair) + " has " + (ends.first == 0 ? "no inlet" : "no outlet"));
      }
    }
  }

  void CheckSpawnerSettings(const std::string& path, const Json& entry) {
    const Json* data = Field(entry, "data");
    if (data == nullptr) return;
    const std::string where = FieldPath(path, "data");
    if (!CheckIsObject(where, *data)) return;
    // A spawner with this name has its own settings switched off, so they are not checked.
    // Otherwise the level-wide checks are reused with a longer path, and colours become optional.
    if (lenient::TextAt(*data, "name") == format::SPAWNER_WITHOUT_SETTINGS) return;
    CheckForcedQueue(FieldPath(where, "forced_spawn_queue"), Field(*data, "forced_spawn_queue"));
    CheckSpawnTable(FieldPath(where, "spawn_table"), Field(*data, "spawn_table"));
    CheckColorWeights(FieldPath(where, "colors"), Field(*data, "colors"), false);
  }

  void CheckBelts() {
    const Json* belts = Member("data");
    if (belts == nullptr || !CheckIsArray("data", *belts)) return;
    for (std::size_t i = 0; i < belts->size(); ++i) {
      const std::string entry_path = format::ElementPath("data", i);
      const Json& entry = (*belts)[i];
      if (!CheckIsObject(entry_path, entry)) continue;
      for (const std::string_view end : {"from", "to"}) {
        const std::string column = std::string(end) + "_column";
        const std::string row = std::string(end) + "_row";
        CheckIntField(entry_path, entry, column);
        CheckIntField(entry_path, entry, row);
        const Index cell{lenient::IntAt(entry, row), lenient::IntAt(entry, column)};
        // Relies on CheckLayers having filled conveyors_. The two ends are tested separately, so a
        // belt with neither end on a conveyor gives two reports.
        if (conveyors_.count({cell.col, cell.row}) == 0) {
          Report(entry_path, std::string(end) + " cell " + CellText(cell) + " has no conveyor; the game ignores this belt");
        }
      }
    }
  }

  void CheckModeCanBeWon() {
    // These rules span sections: an empty goal list is acceptable in itself and becomes a problem
    // just in the modes that are won through goals.
    const bool needs_goals = mode_ == GameConstants::GAMEMODE_OREDER || mode_ == GameConstants::GAMEMODE_BOSS;
    if (needs_goals && goal_count_ == 0) Report("goals", "empty: the " + mode_ + " mode cannot be won without goals");
    if (mode_ == GameConstants::GAMEMODE_BOSS && lenient::IntAt(*level_, "bossMaxHealth") < 1) {
      Report("bossMaxHealth", "missing or below 1: the boss needs health");
    }
    if (mode_ == GameConstants::GAMEMODE_CLEAR_JUICE && crack_total_ < 1) {
      Report(format::MemberPath("layers", format::LAYER_CRACKER), "no crackers: a clear_juice level cannot be won");
    }
    if (mode_ == GameConstants::GAMEMODE_POSICLE && popsicle_count_ == 0) {
      Report(format::MemberPath("layers", format::LAYER_POPSICLE), "no popsicles: a popsicle level cannot be won");
    }
  }

  const Json* level_ = nullptr;
  std::optional<Board> board_;
  std::map<std::pair<int, int>, bool> holes_;  // cells listed in "objects" -> is a hole
  // Pairs are column first, as in holes_ and the `seen` sets. Swapping the order in one place
  // would compile and quietly look up the wrong cells.
  std::set<std::pair<int, int>> conveyors_;
  std::string mode_;
  std::size_t goal_count_ = 0;
  std::size_t popsicle_count_ = 0;
  long long crack_total_ = 0;
};

// Report lines are one line of plain text whatever the file holds.
std::string Printable(std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    // Plain char may be signed, and a byte such as 0xC3 would then be negative, giving wrong
    // comparisons and a negative index into HEX. As unsigned it splits into 0xc and 0x3 and prints
    // as \xc3; a line feed prints as \x0a.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += HEX[byte >> 4];
      out += HEX[byte & 0xf];
    }
  }
  return out;
}

}  // namespace

std::vector<LevelProblem> CheckLevel(std::string_view text) { return LevelChecker().Check(text); }

std::string FormatProblem(std::string_view file, const LevelProblem& problem) {
  return std::string(file) + ": " + Printable(problem.where) + ": " + Printable(problem.what);
}

}  // namespace orchard
