/*
 * Tests the path from level text to the records in the session's store. ReadString splits cell
 * keys, ReadDataJson reads one chosen level of a document, and ReadMapData reads the first level
 * as a new one, emptying lists left by the level before. Loose values are converted or replaced by
 * defaults without complaint. A few errors stop the reading midway, and these appear as lines in
 * the session's log, with everything read so far kept in the store. Many tests depend on the order
 * in which sections are read, which is not the order of the text.
 */
#include "level/read_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "level_text.h"
#include "platform/session.h"

namespace orchard {
namespace {

using testing::LevelDocument;

// Copies out the texts of the error lines in log order and skips other levels. The log belongs to
// the session, so after several reads the result covers them all.
std::vector<std::string> ErrorLines(const Session& session) {
  std::vector<std::string> lines;
  for (const LogLine& line : session.log.lines()) {
    if (line.level == LogLevel::Error) lines.push_back(line.text);
  }
  return lines;
}

TEST(ReadString, ColumnComesFirstAndExtraPiecesAreIgnored) {
  struct Case {
    std::optional<std::string_view> key;
    int col;
    int row;
  };
  // Key "12_7_x" gives column 12 and row 7, with the third piece dropped. Blanks before a number
  // are accepted, as are negative numbers, because the board's size plays no part here. An absent
  // key gives 0,0 and does not throw.
  const Case cases[] = {
      {"3_0", 3, 0},        {"0_3", 0, 3},   {"8_7", 8, 7},          {"12_7_x", 12, 7},
      {" 4_ 5", 4, 5},      {"-1_2", -1, 2}, {"2147483647_0", 2147483647, 0},
      {std::nullopt, 0, 0},
  };
  for (const Case& c : cases) {
    const Index cell = ReadJson::ReadString(c.key);
    EXPECT_EQ(cell.col, c.col) << c.key.value_or("(absent)");
    EXPECT_EQ(cell.row, c.row) << c.key.value_or("(absent)");
  }
}

TEST(ReadString, KeysThatAreNotTwoIntegersThrow) {
  // An empty key throws, unlike an absent one. Each piece must be an integer to its last
  // character, so "3x" and "1.5" fail, and it must fit an int: 2147483648 is one too large.
  for (const char* key : {"30", "", "a_1", "1_", "_1", "1.5_2", "99999999999_0", "1_2147483648", "3x_0"}) {
    EXPECT_THROW(ReadJson::ReadString(key), LevelReadError) << key;
  }
}

TEST(LevelResource, NameIsMapBlendoAndThePlainNumber) {
  EXPECT_EQ(LevelResourceName(1), "MapBlendo1");
  EXPECT_EQ(LevelResourceName(57), "MapBlendo57");
}

// gtest builds a new fixture for each test, so each starts with a fresh session. Within a test the
// session lives on between calls to Read, which is how the tests play one level after another.
class ReadLevel : public ::testing::Test {
 protected:
  Contance& store() { return session.contance; }
  // The reader is a temporary. What lasts from one call to the next is in the session, not in the
  // reader.
  void Read(const std::string& level_object) { ReadJson(session).ReadMapData(LevelDocument(level_object)); }

  Session session;
};

TEST_F(ReadLevel, EverySectionLandsInItsRecords) {
  ReadJson(session).ReadMapData(testing::ReadFixture("every_section.json"));
  // The front() in the message is evaluated only when the assertion fails, and then the list has
  // at least one line.
  ASSERT_TRUE(ErrorLines(session).empty()) << ErrorLines(session).front();
  const Contance& s = store();
  EXPECT_EQ(s.width, 4);
  EXPECT_EQ(s.height, 4);
  EXPECT_EQ(s.TITLE, "Every Section");
  EXPECT_EQ(*s.LIST_SPAWNTABLE,
            (std::vector<P_SpawnTable>{{"match_object", 1.0f, 0}, {"bee", 0.25f, 2}}));
  EXPECT_EQ(*s.LIST_FORCEDSPAWNQUEUE, (std::vector<P_ForcedSpawnQueue>{{"match_object", "red"}, {"muffin", ""}}));
  EXPECT_EQ(s.bossScripts, (P_BossScripts{2, 1, "sugar", 0, "drop", 3, ""}));
  // One record per cell of the 4x4 board. The fixture lists them row by row, so index 4 is row 1,
  // column 0, and index 8 is row 2, column 0. The records end with row and then column, the
  // reverse of the order in the cell keys.
  ASSERT_EQ(s.LIST_OBJECT->size(), 16u);
  EXPECT_EQ(s.LIST_OBJECT->at(4), (P_Object{"match_object", "red", 0, "ice_cage", 1, 0}));
  EXPECT_EQ(s.LIST_OBJECT->at(8), (P_Object{"muffin", "", 2, "", 2, 0})) << "data given as a numeric text";
  EXPECT_EQ(s.LIST_OBJECT->back(), (P_Object{"empty", "", 0, "", 3, 3}));
  EXPECT_EQ(s.SCORES, (std::array<int, 3>{100, 200, 300}));
  EXPECT_EQ(*s.LIST_COLOR, (std::vector<P_Color>{{"red", 1}, {"green", 1.5f}, {"blue", 2}, {"yellow", 1}}));
  EXPECT_EQ(s.LIMIT, 25);
  EXPECT_EQ(*s.LIST_GOAL_OBJECT, (std::vector<P_Goal_Object>{{10, "boss", "match_object", "red"},
                                                              {5, "boss", "honey", ""}}));
  EXPECT_FLOAT_EQ(s.bossMaxHealth, 120.0f);
  EXPECT_EQ(s.MODE, "boss_battle");
  EXPECT_EQ(s.EPISODE, 2);
  EXPECT_EQ(*s.LIST_CONVEYOR_BELT, (std::vector<P_Conveyor_Belt>{{"conveyor_belt", 0, 2, 0, 0}}));
  EXPECT_EQ(*s.LIST_OBJECT_CONVEYOR, (std::vector<P_Conveyor>{{0, 0, "right", "conveyor_belt"},
                                                               {0, 1, "right", "conveyor_belt"},
                                                               {0, 2, "right", "conveyor_belt"}}));
  EXPECT_EQ(*s.LIST_OBJECT_GRID_COLOR, (std::vector<P_Color_Grid>{{0, 1, "red"}}));
  EXPECT_EQ(*s.LIST_POPSICLE, (std::vector<P_Popsicle>{{2, 2, "set_1x2", "popsicle"}}));
  EXPECT_EQ(s.popsiclesToCollect, 1);
  EXPECT_EQ(*s.LIST_OBJECT_ICE, (std::vector<P_Object>{{"ice", "", 1, "", 1, 2}, {"ice", "", 2, "", 2, 2}}));
  EXPECT_EQ(*s.LIST_OBJECT_CRACKER,
            (std::vector<P_Object>{{"cracker", "", 2, "", 1, 0}, {"cracker", "", 3, "", 1, 1}}));
  // The sum of the two cracker strengths just above, 2 + 3.
  EXPECT_EQ(s.CRACK, 5);
  EXPECT_EQ(*s.LIST_OBJECT_HONEY, (std::vector<P_Object>{{"honey", "", 0, "", 1, 3}}));
  EXPECT_EQ(*s.LIST_INDEX_BLOCKER, (std::vector<Index>{{2, 1}, {3, 0}}));

  ASSERT_EQ(s.LIST_OBJECT_18->size(), 3u);
  // Dereferenced twice, because the list holds shared pointers to the spawner records.
  const P_Object_18& own = *s.LIST_OBJECT_18->at(0);
  EXPECT_EQ(own.row, 3);
  EXPECT_EQ(own.column, 0);
  EXPECT_EQ(own.type, "spawner");
  // The spawner's own lists are optional. Comparing one with a vector is true only if the list
  // exists and has the same entries.
  EXPECT_EQ(own.listForcedSpawn, (std::vector<P_ForcedSpawnQueue>{{"bee", ""}}));
  EXPECT_EQ(own.listSpawnTable, (std::vector<P_SpawnTable>{{"ice_cube", 0.5f, 0}}));
  EXPECT_EQ(own.listColor, (std::vector<P_Color>{{"green", 3}}));
  for (std::size_t i : {1u, 2u}) {
    const P_Object_18& plain = *s.LIST_OBJECT_18->at(i);
    EXPECT_FALSE(plain.listForcedSpawn || plain.listSpawnTable || plain.listColor)
        << "spawner " << i << ": a spawner named \"empty\" or without data has no own lists";
  }
  // The shared number 7 is what ties the inlet to its outlet.
  EXPECT_EQ(*s.LIST_PORTAL_INFO_18, (std::vector<P_Portal>{{2, 1, 7, "portal_inlet"}, {2, 3, 7, "portal_outlet"}}));
}

TEST_F(ReadLevel, SectionsWithoutEntriesLeaveTheirListsAbsentOrEmptyAsTheyShould) {
  // Only the objects section has an entry, so any other list found afterwards was made by the
  // reader and not by the data.
  Read(R"({"width": 2, "height": 1, "objects": {"0_0": {"type": "match_object"}}})");
  const Contance& s = store();
  // These are replaced whether or not the section has entries.
  EXPECT_EQ(s.LIST_OBJECT->size(), 1u);
  // Each flag needs the list to exist and to be empty. Existence is tested first, so an absent
  // list gives false and is not dereferenced.
  for (bool present : {s.LIST_CONVEYOR_BELT && s.LIST_CONVEYOR_BELT->empty(),
                       s.LIST_OBJECT_CONVEYOR && s.LIST_OBJECT_CONVEYOR->empty(),
                       s.LIST_OBJECT_GRID_COLOR && s.LIST_OBJECT_GRID_COLOR->empty(),
                       s.LIST_POPSICLE && s.LIST_POPSICLE->empty(), s.LIST_OBJECT_ICE && s.LIST_OBJECT_ICE->empty(),
                       s.LIST_OBJECT_CRACKER && s.LIST_OBJECT_CRACKER->empty(),
                       s.LIST_OBJECT_HONEY && s.LIST_OBJECT_HONEY->empty()}) {
    EXPECT_TRUE(present);
  }
  // These are only made for a section with entries; never made in this session, they stay absent.
  EXPECT_FALSE(s.LIST_SPAWNTABLE);
  EXPECT_FALSE(s.LIST_FORCEDSPAWNQUEUE);
  EXPECT_FALSE(s.LIST_COLOR);
  EXPECT_FALSE(s.LIST_GOAL_OBJECT);
  EXPECT_FALSE(s.LIST_INDEX_BLOCKER);
  EXPECT_FALSE(s.LIST_OBJECT_18);
  EXPECT_FALSE(s.LIST_PORTAL_INFO_18);
  EXPECT_EQ(s.popsiclesToCollect, 0);
  EXPECT_EQ(s.SCORES, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(s.LIMIT, 0);
}

TEST_F(ReadLevel, TheSecondLevelKeepsNothingOfTheFirst) {
  // Fills lists, texts and numbers across the store, so that anything surviving the second read
  // can be noticed.
  Read(R"({"width": 3, "height": 3, "title": "A", "mode": "boss_battle", "bossMaxHealth": 50,
           "spawn_table": [{"type": "bee", "percent": 0.1}], "forced_spawn_queue": [{"type": "bee"}],
           "bossScripts": [{"quantity": 3, "spawn_time": 2}],
           "objects": {"0_0": {"type": "match_object"}, "1_0": {"type": "bee"}},
           "scores": [1, 2, 3], "colors": {"red": 1}, "limit": [{"value": 20}],
           "goals": [{"object_type": "honey", "value": 3}], "data": [{"from_column": 1}],
           "layers": {"2": {"0_0": {"type": "conveyor_belt"}}, "8": {"0_0": {"type": "ice", "data": 1}},
                      "10": {"1_0": {"type": "cracker", "data": 2}}, "16": {"1_1": {}},
                      "18": {"2_2": {"type": "spawner"}, "0_2": {"type": "portal_inlet", "data": 1}}}})");
  // Set between the two reads, because these fields belong to the running game and the second read
  // must leave them as they are.
  store().GAME_WIN = true;
  store().NUMBER_LEVEL = 4;
  // Names only the size and one cell. All other expected values below are therefore reset values,
  // not values from this text.
  Read(R"({"width": 2, "height": 2, "objects": {"1_1": {"type": "match_object", "color": "red"}}})");

  const Contance& s = store();
  EXPECT_EQ(s.width, 2);
  EXPECT_EQ(s.TITLE, "");
  EXPECT_EQ(s.MODE, "");
  EXPECT_EQ(s.bossMaxHealth, 0.0f);
  EXPECT_EQ(s.bossScripts, P_BossScripts{});
  EXPECT_EQ(s.SCORES, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(s.LIMIT, 0);
  EXPECT_EQ(s.CRACK, 0);
  EXPECT_EQ(*s.LIST_OBJECT, (std::vector<P_Object>{{"match_object", "red", 0, "", 1, 1}}));
  // Lists the first level created are there, emptied, for the second.
  for (bool emptied : {s.LIST_SPAWNTABLE && s.LIST_SPAWNTABLE->empty(),
                       s.LIST_FORCEDSPAWNQUEUE && s.LIST_FORCEDSPAWNQUEUE->empty(),
                       s.LIST_COLOR && s.LIST_COLOR->empty(), s.LIST_GOAL_OBJECT && s.LIST_GOAL_OBJECT->empty(),
                       s.LIST_INDEX_BLOCKER && s.LIST_INDEX_BLOCKER->empty(),
                       s.LIST_OBJECT_18 && s.LIST_OBJECT_18->empty(),
                       s.LIST_PORTAL_INFO_18 && s.LIST_PORTAL_INFO_18->empty(),
                       s.LIST_CONVEYOR_BELT->empty(), s.LIST_OBJECT_CONVEYOR->empty(), s.LIST_OBJECT_ICE->empty(),
                       s.LIST_OBJECT_CRACKER->empty()}) {
    EXPECT_TRUE(emptied);
  }
  EXPECT_TRUE(s.GAME_WIN) << "the flags belong to the end popup";
  EXPECT_EQ(s.NUMBER_LEVEL, 4);
}

TEST_F(ReadLevel, ValuesAreReadLeniently) {
  // Numbers in quotes count as numbers, and fractions are cut where an int is wanted: 200.5
  // becomes 200 and 99.9 becomes 99. Text that is no number gives 0. A number or true given for a
  // text field becomes its spelling, so the title 12 reads as "12".
  Read(R"({"width": "7", "height": 6.0, "Height": 2, "title": 12, "mode": true, "episode": "x",
           "bossMaxHealth": 99.9, "scores": ["100", 200.5],
           "spawn_table": [{"type": "bee", "percent": "0.25"}, {"type": "bee", "percent": 1, "data": "2"}, 5],
           "colors": {"red": "1.5", "blue": "lots"}, "limit": [{"value": "25"}, {"value": 99}],
           "goals": [{"value": 4, "color": "red", "junk": 1, "object_type": "match_object", "type": "t"}, "x"],
           "bossScripts": [{"quantity": 1, "color": "red"}, {"quantity": "2", "object_type": "sugar"}]})");
  const Contance& s = store();
  EXPECT_EQ(s.width, 7);
  EXPECT_EQ(s.height, 6) << "keys are case-sensitive";
  EXPECT_EQ(s.TITLE, "12");
  EXPECT_EQ(s.MODE, "true");
  EXPECT_EQ(s.EPISODE, 0);
  EXPECT_EQ(s.bossMaxHealth, 99.0f) << "read as an int, stored as a float";
  EXPECT_EQ(s.SCORES, (std::array<int, 3>{100, 200, 0}));
  // The bare 5 is not skipped. It becomes a record of default values, so the list keeps one record
  // per entry of the array.
  EXPECT_EQ(*s.LIST_SPAWNTABLE, (std::vector<P_SpawnTable>{{"bee", 0.25f, 0}, {"bee", 1, 2}, {"", 0, 0}}));
  EXPECT_EQ(*s.LIST_COLOR, (std::vector<P_Color>{{"red", 1.5f}, {"blue", 0}}));
  // Just the first entry of the limit array counts; the 99 in the second is ignored.
  EXPECT_EQ(s.LIMIT, 25);
  EXPECT_EQ(*s.LIST_GOAL_OBJECT,
            (std::vector<P_Goal_Object>{{4, "t", "match_object", "red"}, {0, "", "", ""}}));
  // The entries do not merge: the colour "red" from the first is gone, because the second names no
  // colour.
  EXPECT_EQ(s.bossScripts, (P_BossScripts{2, 0, "sugar", 0, "", 0, ""})) << "the last entry replaces the record";
}

TEST_F(ReadLevel, LayerEighteenSortsSpawnersFromPortals) {
  // The first spawner has a filled table but is named "empty", the second has a name but only
  // empty sections, and the third has no name at all. Of these, only the third ends up with a list
  // of its own.
  Read(R"({"layers": {"18": {
      "0_1": {"type": "spawner", "data": {"name": "empty", "spawn_table": [{"type": "bee", "percent": 1}]}},
      "1_1": {"type": "spawner", "data": {"name": "x", "spawn_table": [], "colors": {}, "forced_spawn_queue": []}},
      "2_1": {"type": "spawner", "data": {"spawn_table": [{"type": "bee", "percent": 1}]}},
      "3_1": {"type": " spawner", "data": 3},
      "4_1": {"type": "portal_outlet", "data": "9"}}}})");
  const Contance& s = store();
  ASSERT_EQ(s.LIST_OBJECT_18->size(), 3u);
  EXPECT_FALSE(s.LIST_OBJECT_18->at(0)->listSpawnTable) << "name \"empty\" switches the own lists off";
  EXPECT_FALSE(s.LIST_OBJECT_18->at(1)->listSpawnTable || s.LIST_OBJECT_18->at(1)->listColor ||
               s.LIST_OBJECT_18->at(1)->listForcedSpawn)
      << "empty own sections make no lists";
  EXPECT_EQ(s.LIST_OBJECT_18->at(2)->listSpawnTable, (std::vector<P_SpawnTable>{{"bee", 1, 0}}));
  // The type is compared without trimming, so " spawner" with its leading blank lands among the
  // portals. Its key "3_1" becomes row 1, column 3.
  EXPECT_EQ(*s.LIST_PORTAL_INFO_18, (std::vector<P_Portal>{{1, 3, 3, " spawner"}, {1, 4, 9, "portal_outlet"}}))
      << "only the exact type \"spawner\" makes a spawner";
}

TEST_F(ReadLevel, LayersAreReadInTheirOwnOrderNotTheDocuments) {
  // Layer 8 stops the reading; layer 2 comes later in the text but is read first.
  Read(R"({"layers": {"8": {"0_0": {"type": "ice"}, "bad": {}}, "2": {"1_0": {"type": "conveyor_belt"}},
                      "12": {"0_0": {"type": "honey"}}}})");
  const Contance& s = store();
  // Had the layers been read in text order, the bad key in layer 8 would have ended the reading
  // before this conveyor was stored.
  EXPECT_EQ(s.LIST_OBJECT_CONVEYOR->size(), 1u);
  EXPECT_EQ(s.LIST_OBJECT_ICE->size(), 1u) << "entries before the error stay";
  // Absent rather than empty, which shows that a layer's list is made when its turn comes and not
  // up front.
  EXPECT_FALSE(s.LIST_OBJECT_CRACKER) << "never reached";
  EXPECT_FALSE(s.LIST_OBJECT_HONEY) << "never reached";
}

TEST_F(ReadLevel, CrackerStrengthsAddUpWithoutOverflowing) {
  Read(R"({"layers": {"10": {"0_0": {"type": "cracker", "data": 2}, "1_0": {"type": "cracker", "data": 3}}}})");
  EXPECT_EQ(store().CRACK, 5);
  Read(R"({"layers": {"10": {"0_0": {"data": 2147483647}, "1_0": {"data": 5}, "2_0": {"data": -7}}}})");
  // The total is capped at each addition, not once at the end: the largest int plus 5 stays at the
  // largest int, and then -7 is taken off. Capping only the final sum would give the largest int
  // minus 2.
  EXPECT_EQ(store().CRACK, std::numeric_limits<int>::max() - 7);
}

// Each error stops the reading where it happens: what came before stays, the
// sections after keep their reset values, and one line is logged.
TEST_F(ReadLevel, AnErrorStopsTheReadingAndKeepsWhatWasRead) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // The first two cases fail among the objects and the third at the scores. Its colours and limit
  // are valid but stay unread, because they come after the scores.
  const Case cases[] = {
      {"cell key without '_'",
       LevelDocument(R"({"width": 5, "objects": {"0_0": {"type": "bee"}, "10": {}}, "scores": [1, 2, 3]})"),
       "Got Errors...objects[\"10\"]: cell key \"10\" has no '_' between column and row"},
      {"non-numeric piece",
       LevelDocument(R"({"width": 5, "objects": {"0_0": {"type": "bee"}, "x_1": {}}, "scores": [1, 2, 3]})"),
       "Got Errors...objects[\"x_1\"]: column \"x\" of cell key \"x_1\" is not an integer"},
      {"fourth score",
       LevelDocument(R"({"width": 5, "objects": {"0_0": {"type": "bee"}}, "scores": [1, 2, 3, 4],
                         "colors": {"red": 1}, "limit": [{"value": 20}]})"),
       "Got Errors...scores[3]: \"scores\" has more than three entries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session fresh;
    ReadJson(fresh).ReadMapData(c.text);
    // Comparing the whole list also checks that an error is logged once and that nothing after it
    // adds another.
    EXPECT_EQ(ErrorLines(fresh), std::vector<std::string>{c.message});
    EXPECT_EQ(fresh.contance.width, 5);
    EXPECT_EQ(*fresh.contance.LIST_OBJECT, (std::vector<P_Object>{{"bee", "", 0, "", 0, 0}}));
    EXPECT_FALSE(fresh.contance.LIST_COLOR);
    EXPECT_EQ(fresh.contance.LIMIT, 0);
    EXPECT_FALSE(fresh.contance.LIST_OBJECT_ICE) << "the layers come after";
  }
  Session fresh;
  // Shows that scores are stored one by one as they are read, so the fourth entry fails after
  // three are already in place.
  ReadJson(fresh).ReadMapData(LevelDocument(R"({"scores": [1, 2, 3, 4]})"));
  EXPECT_EQ(fresh.contance.SCORES, (std::array<int, 3>{1, 2, 3}));
}

TEST_F(ReadLevel, TextThatIsNotJsonResetsTheScalarsOnly) {
  Read(R"({"width": 5, "title": "A", "objects": {"0_0": {}}})");
  // The text ends after "data":, so parsing fails before any section is read. ReadDataJson is
  // called directly here, since ReadMapData would also empty the lists and hide the difference.
  ReadJson(session).ReadDataJson("{\"data\": ", 0);
  ASSERT_EQ(ErrorLines(session).size(), 1u);
  // Only the prefix is fixed; the rest of the line is not compared.
  EXPECT_EQ(ErrorLines(session)[0].rfind("Got Errors...", 0), 0u);
  EXPECT_EQ(store().width, 0);
  EXPECT_EQ(store().TITLE, "");
  EXPECT_EQ(store().LIST_OBJECT->size(), 1u) << "ReadDataJson alone does not touch the lists";
}

TEST_F(ReadLevel, TheLevelIsTheElementAskedFor) {
  const std::string two = R"({"data": {"level": [{"width": 3}, {"width": 4}]}})";
  ReadJson reader(session);
  // The second argument is the index into data.level, counted from 0, so 1 picks the level of
  // width 4.
  reader.ReadDataJson(two, 1);
  EXPECT_EQ(store().width, 4);
  // An empty level array, a root that is an array, and a level given as an object instead of an
  // array all count as having no level.
  for (const std::string& empty : {std::string(R"({"data": {"level": []}})"), std::string("[1, 2]"),
                                   std::string(R"({"data": {"level": {"width": 3}}})")}) {
    reader.ReadDataJson(empty, 0);
    EXPECT_EQ(store().width, 0) << empty;
    // The list exists although there was no level, so the sections were still gone through as for
    // a level without entries.
    EXPECT_TRUE(store().LIST_OBJECT && store().LIST_OBJECT->empty()) << empty;
  }
  // An index past the end, 5 in an array of two, is treated the same way and is not an error.
  reader.ReadDataJson(two, 5);
  EXPECT_EQ(store().width, 0);
  EXPECT_TRUE(ErrorLines(session).empty()) << "a missing level reads as an empty one";
}

TEST_F(ReadLevel, SectionsOfTheWrongShapeReadAsEmpty) {
  // Each section has a kind its reader does not expect, such as an array for the cell-keyed
  // objects or an object for the scores. Nothing is taken from inside them: the 3 in limit is not
  // used, and no error is logged.
  Read(R"({"objects": [{"type": "bee"}], "scores": {"a": 1}, "colors": ["red"], "goals": {"value": 1},
           "limit": {"value": 3}, "layers": {"8": [1, 2], "10": "x"}, "spawn_table": "bee"})");
  const Contance& s = store();
  EXPECT_TRUE(ErrorLines(session).empty());
  EXPECT_TRUE(s.LIST_OBJECT->empty());
  EXPECT_EQ(s.SCORES, (std::array<int, 3>{0, 0, 0}));
  // Sections that create their list only when they have entries leave it absent here, while the
  // objects and ice lists are created and stay empty.
  EXPECT_FALSE(s.LIST_COLOR);
  EXPECT_FALSE(s.LIST_GOAL_OBJECT);
  EXPECT_FALSE(s.LIST_SPAWNTABLE);
  EXPECT_EQ(s.LIMIT, 0);
  EXPECT_TRUE(s.LIST_OBJECT_ICE->empty());
}

}  // namespace
}  // namespace orchard
