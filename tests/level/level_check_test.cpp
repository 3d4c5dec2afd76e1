/*
 * Tests the level checker by making one small change at a time to a clean level and comparing the
 * full list of problems. The same table of cases is then run through ReadJson, which ties the
 * checker's claims about where the game stops reading to what the reader really does. Further
 * tests cover text that is not JSON, files without a level, the format of report lines, and the
 * levels that ship with the game.
 */
#include "level/level_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "level/read_json.h"
#include "level_text.h"
#include "platform/directory_resources.h"
#include "platform/lenient_json.h"
#include "platform/session.h"

namespace orchard {

// gtest finds this by argument-dependent lookup when it prints a failed comparison. That lookup
// does not see into the unnamed namespace below, so the function has to stay out here.
void PrintTo(const LevelProblem& problem, std::ostream* out) { *out << problem.where << ": " << problem.what; }

namespace {

// Marks the problems at which the reader gives up. The agreement test searches for this exact
// text, so it must match the checker's wording, including the leading space.
constexpr const char* STOPS = " (the game stops reading the level here)";

// A 3x1 board with a fruit, a bee and a hole, and no problems. The cases rely on these details:
// 3_0 is the first cell off the board, 2_0 is a hole, and the scores already number three. A
// change here can alter the expected problems of many cases.
Json CleanLevel() {
  return Json::parse(R"({
    "width": 3, "height": 1,
    "objects": {"0_0": {"type": "match_object", "color": "any"}, "1_0": {"type": "bee", "data": 1},
                "2_0": {"type": "empty"}},
    "scores": [100, 200, 300], "colors": {"red": 1, "blue": 1}, "limit": [{"value": 20}],
    "goals": [{"type": "collect", "object_type": "match_object", "color": "red", "value": 5}],
    "mode": "order_fulfillment"})");
}

// Wraps the level as the single element of data.level, the place where both the checker and the
// reader look for it.
std::string Document(const Json& level) {
  Json document;
  document["data"]["level"] = Json::array({level});
  return document.dump();
}

// The change is applied to a fresh clean level, and problems is the complete expected list in
// report order. An empty list means the changed level must still pass.
struct Case {
  const char* name;
  std::function<void(Json&)> change;
  std::vector<LevelProblem> problems;
};

// Built once on first use and shared by the two tests that walk it. The changes edit the level
// passed to them, not the table, so the order of the tests does not matter.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a clean level", [](Json&) {}, {}},
      {"a fourth score", [](Json& l) { l["scores"].push_back(400); },
       {{"scores[3]", std::string("\"scores\" has more than three entries") + STOPS}}},
      {"a cell key without '_'", [](Json& l) { l["objects"]["20"] = Json::object(); },
       {{"objects[\"20\"]", std::string("cell key \"20\" has no '_' between column and row") + STOPS}}},
      {"a cell key with a word", [](Json& l) { l["layers"]["8"]["x_0"] = {{"type", "ice"}}; },
       {{"layers[\"8\"][\"x_0\"]", std::string("column \"x\" of cell key \"x_0\" is not an integer") + STOPS}}},
      {"a cell key too big for an int", [](Json& l) { l["objects"]["0_99999999999"] = Json::object(); },
       {{"objects[\"0_99999999999\"]",
         std::string("row \"99999999999\" of cell key \"0_99999999999\" is not an integer") + STOPS}}},
      {"a cell off the board", [](Json& l) { l["objects"]["3_0"] = {{"type", "bee"}}; },
       {{"objects[\"3_0\"]", "cell 3,0 is outside the 3x1 board (columns 0-2, rows 0-0)"}}},
      {"a negative cell", [](Json& l) { l["layers"]["12"]["-1_0"] = {{"type", "honey"}}; },
       {{"layers[\"12\"][\"-1_0\"]", "cell -1,0 is outside the 3x1 board (columns 0-2, rows 0-0)"}}},
      {"a key with a third piece",
       [](Json& l) {
         // The key 1_0 goes first, because the new key still counts as cell 1,0 and the cell would
         // otherwise be listed under two keys. That it counts also explains why no missing entry
         // is expected.
         l["objects"].erase("1_0");
         l["objects"]["1_0_b"] = {{"type", "bee"}};
       },
       {{"objects[\"1_0_b\"]", "cell key is not of the form \"C_R\" (column_row)"}}},
      {"one cell under two keys", [](Json& l) { l["objects"]["01_0"] = {{"type", "bee"}}; },
       {{"objects[\"01_0\"]", "cell 1,0 is listed twice in this section"}}},
      {"a cell without an entry", [](Json& l) { l["objects"].erase("2_0"); },
       {{"objects", "cell 2,0 has no entry (a hole is {\"type\": \"empty\"})"}}},
      {"a board too wide", [](Json& l) { l["width"] = 10; }, {{"width", "10 is outside 1..9"}}},
      {"a board without rows", [](Json& l) { l["height"] = 0; }, {{"height", "0 is outside 1..8"}}},
      {"a height past 8", [](Json& l) { l["height"] = "9"; }, {{"height", "9 is outside 1..8"}}},
      {"a width in words", [](Json& l) { l["width"] = "three"; },
       {{"width", "\"three\" is not an integer; the game reads 0"}}},
      {"no width", [](Json& l) { l.erase("width"); }, {{"width", "missing: the board needs 1 to 9 columns"}}},
      {"unknown names in a cell",
       [](Json& l) {
         // One cell with four bad fields must give four problems, so the checker does not stop at
         // the first bad field of a cell.
         l["objects"]["0_0"] = {{"type", "dragon"}, {"color", "pink"}, {"modifierType", "ice"}, {"data", "many"}};
       },
       {{"objects[\"0_0\"].type", "unknown tile type \"dragon\""},
        {"objects[\"0_0\"].color", "unknown colour \"pink\""},
        {"objects[\"0_0\"].modifierType", "unknown modifier \"ice\""},
        {"objects[\"0_0\"].data", "\"many\" is not an integer; the game reads 0"}}},
      {"a kind only combinations make", [](Json& l) { l["objects"]["0_0"]["type"] = "x_rainbow"; },
       {{"objects[\"0_0\"].type", "unknown tile type \"x_rainbow\""}}},
      {"random colour groups and caged fruit are fine",
       [](Json& l) {
         l["objects"]["0_0"] = {{"type", "match_object"}, {"color", "random7"}, {"modifierType", "ice_cage"}};
       },
       {}},
      {"an unknown mode", [](Json& l) { l["mode"] = "arcade"; },
       {{"mode", "unknown mode \"arcade\" (one of order_fulfillment, boss_battle, popsicle, clear_juice)"}}},
      {"no mode", [](Json& l) { l.erase("mode"); },
       {{"mode", "missing: one of order_fulfillment, boss_battle, popsicle, clear_juice"}}},
      {"no limit", [](Json& l) { l.erase("limit"); },
       {{"limit", "missing: the level needs a move allowance, [{\"value\": N}]"}}},
      {"a limit of zero", [](Json& l) { l["limit"][0]["value"] = 0; },
       {{"limit[0].value", "a move allowance of 0 gives no moves"}}},
      {"no scores", [](Json& l) { l.erase("scores"); }, {{"scores", "missing: the level needs three star thresholds"}}},
      {"two scores", [](Json& l) { l["scores"] = {1, 2}; },
       {{"scores", "has 2 entries; the level needs three star thresholds"}}},
      {"no colours", [](Json& l) { l.erase("colors"); },
       {{"colors", "missing or empty: random pieces have no colours to draw from"}}},
      {"an unknown colour weight", [](Json& l) { l["colors"]["any"] = 1; },
       {{"colors[\"any\"]", "unknown colour (one of blue, green, orange, purple, red, yellow)"}}},
      {"an order level without goals", [](Json& l) { l.erase("goals"); },
       {{"goals", "empty: the order_fulfillment mode cannot be won without goals"}}},
      {"an unknown goal item", [](Json& l) { l["goals"][0]["object_type"] = "bee"; },
       {{"goals[0].object_type", "unknown goal item \"bee\""}}},
      {"a fruit goal without a colour", [](Json& l) { l["goals"][0].erase("color"); },
       {{"goals[0].color", "unknown fruit colour \"\""}}},
      {"an unknown key", [](Json& l) { l["limits"] = 3; }, {{"\"limits\"", "unknown key; the game ignores it"}}},
      {"an unknown layer", [](Json& l) { l["layers"]["5"] = Json::object(); },
       {{"layers[\"5\"]", "unknown layer (known: 2, 19, 4, 8, 10, 12, 16, 18)"}}},
      {"a layer entry of the wrong kind", [](Json& l) { l["layers"]["8"]["0_0"] = {{"type", "honey"}}; },
       {{"layers[\"8\"][\"0_0\"].type", "\"honey\" is not \"ice\"; the game ignores this entry"}}},
      {"a layer on a hole", [](Json& l) { l["layers"]["10"]["2_0"] = {{"type", "cracker"}, {"data", 1}}; },
       {{"layers[\"10\"][\"2_0\"]", "cell 2,0 is a hole; the game ignores this"}}},
      {"a spawner that spawns what cannot be spawned",
       [](Json& l) {
         // The innermost braces make one table entry and the pair around them makes the array,
         // which is why the expected path contains spawn_table[0].
         l["layers"]["18"]["0_0"] = {{"type", "spawner"},
                                     {"data", {{"spawn_table", {{{"type", "row_breaker"}, {"percent", 0.5}}}}}}};
       },
       {{"layers[\"18\"][\"0_0\"].data.spawn_table[0].type", "unknown spawnable tile type \"row_breaker\""}}},
      {"a portal without its outlet", [](Json& l) { l["layers"]["18"]["1_0"] = {{"type", "portal_inlet"}, {"data", 2}}; },
       {{"layers[\"18\"]", "portal 2 has no outlet"}}},
      {"a belt without conveyors",
       [](Json& l) { l["data"] = {{{"from_column", 0}, {"from_row", 0}, {"to_column", 1}, {"to_row", 0}}}; },
       {{"data[0]", "from cell 0,0 has no conveyor; the game ignores this belt"},
        {"data[0]", "to cell 1,0 has no conveyor; the game ignores this belt"}}},
      {"a clear-juice level without crackers", [](Json& l) { l["mode"] = "clear_juice"; },
       {{"layers[\"10\"]", "no crackers: a clear_juice level cannot be won"}}},
      {"a popsicle level without popsicles", [](Json& l) { l["mode"] = "popsicle"; },
       {{"layers[\"4\"]", "no popsicles: a popsicle level cannot be won"}}},
      {"a popsicle hanging off the board",
       [](Json& l) {
         // A 2x2 popsicle at 1,0 covers columns 1 to 2, which fit, and rows 0 to 1, of which row 1
         // does not exist on this board.
         l["mode"] = "popsicle";
         l["layers"]["4"]["1_0"] = {{"type", "popsicle"}, {"data", "set_2x2"}};
       },
       {{"layers[\"4\"][\"1_0\"]", "the popsicle reaches past the 3x1 board (columns 0-2, rows 0-0)"}}},
      {"a boss without health", [](Json& l) { l["mode"] = "boss_battle"; },
       {{"bossMaxHealth", "missing or below 1: the boss needs health"}}},
      {"objects that are not keyed by cell", [](Json& l) { l["objects"] = Json::array(); },
       {{"objects", "expected an object keyed by cell, found an array"}}},
  };
  return cases;
}

TEST(LevelCheck, FindsEachProblemAndNothingElse) {
  for (const Case& c : Cases()) {
    Json level = CleanLevel();
    c.change(level);
    // Comparing whole lists makes an extra, missing or reordered problem fail just as a wrong text
    // does.
    EXPECT_EQ(CheckLevel(Document(level)), c.problems) << c.name;
  }
}

// The checker's "stops reading" lines must be exactly the reader's errors.
TEST(LevelCheck, AgreesWithTheReaderOnWhereReadingStops) {
  for (const Case& c : Cases()) {
    Json level = CleanLevel();
    c.change(level);
    const std::string text = Document(level);
    // A new session for each case keeps log lines of an earlier level out of this one's result.
    Session session;
    ReadJson(session).ReadMapData(text);
    bool reader_stopped = false;
    for (const LogLine& line : session.log.lines()) reader_stopped = reader_stopped || line.level == LogLevel::Error;
    bool checker_stops = false;
    for (const LevelProblem& problem : CheckLevel(text)) {
      checker_stops = checker_stops || problem.what.find(STOPS) != std::string::npos;
    }
    // Agreement is needed in both directions. A fourth score must stop both, while a width of
    // "three" is a problem to the checker but is read as 0 without an error, so it must not carry
    // the marker.
    EXPECT_EQ(reader_stopped, checker_stops) << c.name;
  }
}

TEST(LevelCheck, ReportsJsonErrorsByLineAndColumn) {
  struct SyntaxCase {
    std::string text;
    std::string where;
  };
  // Positions count from 1, and text that ends too early is reported one past its last character,
  // so "{" gives column 2. Columns count characters, not bytes: in the row with two accented
  // letters the x is the 9th character but the 11th byte. The row with a NUL passes its length of
  // 10, since the string would otherwise end at the NUL.
  const SyntaxCase cases[] = {
      {"", "line 1, column 1"},
      {"{", "line 1, column 2"},
      {"{\n  \"data\": tru\n}", "line 2, column 14"},  // where the parser gives up
      {"{\"data\": {}}\n\n x", "line 3, column 2"},
      {"{\"\xc3\xa9t\xc3\xa9\": x}", "line 1, column 9"},
      {"{\"a\": 1e999}", "line 1, column 11"},
      {std::string("{\"a\": \"\0\"}", 10), "line 1, column 8"},
  };
  for (const SyntaxCase& c : cases) {
    const auto problems = CheckLevel(c.text);
    // Must stop the test on failure, because the next lines read element 0.
    ASSERT_EQ(problems.size(), 1u) << c.text;
    EXPECT_EQ(problems[0].where, c.where) << c.text;
    // rfind with position 0 is a starts-with test. The parser's own wording after the prefix is
    // left open.
    EXPECT_EQ(problems[0].what.rfind("not valid JSON: ", 0), 0u) << problems[0].what;
  }
}

TEST(LevelCheck, AFileThatHoldsNoLevelSaysSo) {
  // The wrong kind of root, a missing data key, an empty level array and a level that is not an
  // object all lead to the same message.
  for (const char* text : {"[]", "{}", "{\"data\": {\"level\": []}}", "{\"data\": {\"level\": [3]}}"}) {
    EXPECT_EQ(CheckLevel(text),
              (std::vector<LevelProblem>{{"data.level[0]", "missing: a level file is {\"data\": {\"level\": [LEVEL]}}"}}))
        << text;
  }
}

TEST(LevelCheck, OnlyTheFirstLevelOfAFileIsPlayed) {
  Json document;
  // Both levels are clean, so the message about the count is the only problem to expect.
  document["data"]["level"] = Json::array({CleanLevel(), CleanLevel()});
  EXPECT_EQ(CheckLevel(document.dump()),
            (std::vector<LevelProblem>{{"data.level", "holds 2 levels; the game reads only the first"}}));
}

TEST(LevelCheck, ReportLinesAreFileWhereWhatOnOneLine) {
  EXPECT_EQ(FormatProblem("levels/a.json", {"scores[3]", "too many"}), "levels/a.json: scores[3]: too many");
  // A newline or an invalid byte inside a message is written as a \x escape, here \x0a and \xff,
  // so that one problem stays on one line.
  EXPECT_EQ(FormatProblem("a.json", {"line 1, column 1", "bad\nbyte \xff"}), "a.json: line 1, column 1: bad\\x0abyte \\xff");
}

TEST(LevelCheck, EverySectionFixtureIsClean) {
  EXPECT_EQ(CheckLevel(testing::ReadFixture("every_section.json")), std::vector<LevelProblem>{});
}

TEST(ShippedLevels, EachLoadsByResourceNameReadsCleanlyAndPassesTheCheck) {
  const auto resources = DirectoryResources::ForAssetRoot(ORCHARD_ASSET_DIR);
  std::set<std::string> modes;
  int count = 0;
  // Numbers run upward from 1 until a resource is not found, so a gap in the numbering ends the
  // walk and later levels go unchecked.
  for (int number = 1;; ++number) {
    const auto text = resources.LoadText(LevelResourceName(number));
    if (!text) break;
    ++count;
    SCOPED_TRACE(LevelResourceName(number));
    EXPECT_EQ(CheckLevel(*text), std::vector<LevelProblem>{});
    Session session;
    ReadJson(session).ReadMapData(*text);
    // Stricter than looking for errors: a shipped level may not log a line of any kind.
    EXPECT_TRUE(session.log.lines().empty());
    EXPECT_GT(session.contance.LIMIT, 0);
    modes.insert(session.contance.MODE);
  }
  // Without a minimum count the test would pass when no level loads at all, since the loop would
  // end at once.
  EXPECT_GE(count, 6);
  // An exact match, so each of the four modes needs at least one shipped level and no other mode
  // text may occur.
  EXPECT_EQ(modes, (std::set<std::string>{"order_fulfillment", "boss_battle", "popsicle", "clear_juice"}));
}

}  // namespace
}  // namespace orchard
