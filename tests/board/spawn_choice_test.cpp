// What a spawner produces: forced queues, spawn tables with their chances,
// colour weights, per-spawner settings, and the random colour groups of the
// starting board.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/grid.h"
#include "board/tile_manager_match3.h"
#include "board/tile_spawner.h"
#include "platform/session.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;
using Kind = std::pair<TileType, TileColor>;

// With 8000 draws the standard deviation of a share is at most sqrt(0.25 / 8000), about 0.0056, so
// the 0.02 tolerance is more than three and a half deviations wide. Lowering the draw count means
// widening the tolerance as well.
constexpr int kDraws = 8000;
constexpr double kTolerance = 0.02;

// Shared set-up: one session, a manager on it and two cells, one of which lies where
// AddSpawnerRecord puts its spawner. A test writes its lists into session.contance, calls
// manager.InitData() and then draws. The session is declared before the manager and the cells
// because members are built in declaration order and those take it in their constructors.
class SpawnChoice : public ::testing::Test {
 protected:
  SpawnChoice() {
    // Row 5, column 2 must stay equal to the record's position in AddSpawnerRecord; the plain cell
    // differs in its column, so the record does not apply to it.
    spawnerCell.SetGridPosition({5, 2});
    plainCell.SetGridPosition({5, 3});
    // Default weights 1 and 3 add up to 4, which gives the shares 0.25 red and 0.75 blue expected
    // wherever a test sets no colours of its own.
    session.contance.LIST_COLOR = std::vector<P_Color>{{"red", 1.0f}, {"blue", 3.0f}};
  }

  // Replaces the level's whole list with one fresh record. The list shares ownership, so the
  // returned reference stays good after the local pointer goes, but another call drops that record
  // and leaves an earlier reference dangling.
  P_Object_18& AddSpawnerRecord() {
    auto record = std::make_shared<P_Object_18>();
    record->row = 5;
    record->column = 2;
    record->type = "spawner";
    session.contance.LIST_OBJECT_18 = std::vector<std::shared_ptr<P_Object_18>>{record};
    return *record;
  }

  // Pieces are kept in draw order, which the queue tests depend on. Drawing has a lasting effect:
  // forced entries taken here are gone for later calls.
  std::vector<TileData> Draw(const Grid& cell, int count) {
    std::vector<TileData> pieces;
    for (int i = 0; i < count; ++i) pieces.push_back(manager.GetTileData(cell));
    return pieces;
  }

  // Share of each (type, colour) among `kDraws` pieces of the cell.
  std::map<Kind, double> Shares(const Grid& cell) {
    // Each piece adds 1/8000 to its kind, so the shares sum to about 1. A kind that was never
    // drawn has no entry, not a zero.
    std::map<Kind, double> shares;
    for (const TileData& piece : Draw(cell, kDraws)) shares[{piece.tileType, piece.tileColor}] += 1.0 / kDraws;
    return shares;
  }

  Session session{SessionOptions{.seed = 7}};
  TileManagerMatch3 manager{session};
  Grid spawnerCell{session};
  Grid plainCell{session};
};

// Checks both ways. The first loop rejects a kind that should not occur even if its share is below
// the tolerance; the second counts an expected kind that never came up as a share of 0.
void ExpectShares(const std::map<Kind, double>& shares, const std::map<Kind, double>& expected) {
  for (const auto& [kind, share] : shares) {
    EXPECT_TRUE(expected.count(kind)) << "unexpected kind " << static_cast<int>(kind.first) << " colour "
                                      << static_cast<int>(kind.second);
  }
  for (const auto& [kind, share] : expected) {
    const auto found = shares.find(kind);
    EXPECT_NEAR(found != shares.end() ? found->second : 0.0, share, kTolerance)
        << "kind " << static_cast<int>(kind.first) << " colour " << static_cast<int>(kind.second);
  }
}

TEST_F(SpawnChoice, ColourWeightsAreDrawnInHundredths) {
  struct Case {
    std::vector<P_Color> weights;
    std::map<Kind, double> expected;
  };
  const Kind red{TileType::match_object, TileColor::red};
  const Kind blue{TileType::match_object, TileColor::blue};
  const Kind green{TileType::match_object, TileColor::green};
  const Kind yellow{TileType::match_object, TileColor::yellow};
  // In hundredths, weights 0.5 and 1.5 become 50 and 150 of 200, hence 0.25 and 0.75.
  const std::vector<Case> cases{
      {{{"red", 1}, {"blue", 3}}, {{red, 0.25}, {blue, 0.75}}},
      {{{"yellow", 2}, {"green", 1}, {"red", 1}}, {{yellow, 0.5}, {green, 0.25}, {red, 0.25}}},
      // Weights as written in files: "0.5" is half of a 1.
      {{{"green", 0.5f}, {"red", 1.5f}}, {{green, 0.25}, {red, 0.75}}},
      // Below a hundredth in all, or nothing at all: blue.
      {{{"red", 0.004f}}, {{blue, 1.0}}},
      {{}, {{blue, 1.0}}},
  };
  for (const Case& c : cases) {
    std::map<Kind, double> shares;
    // The colour draw is called directly, so no queue or table takes part and InitData is not
    // needed. The fixed match_object only makes the result fit ExpectShares.
    for (int i = 0; i < kDraws; ++i) shares[{TileType::match_object, manager.GetTileColorFromSpawnTable(c.weights)}] +=
        1.0 / kDraws;
    ExpectShares(shares, c.expected);
  }
}

// A chance of 0.1 gives 10% bees, and the other 0.9 is split by the level's weights: 0.9 * 0.25 =
// 0.225 red and 0.9 * 0.75 = 0.675 blue. A chance of 2.0 acts like certainty, and an entry's data
// of 0 comes out as 1.
TEST_F(SpawnChoice, SpawnTablePercentIsTheChanceOfTheEntrysKind) {
  struct Case {
    P_SpawnTable entry;
    std::map<Kind, double> expected;
    TileType kind;  // the table's pieces, with their data
    int data;
  };
  const Kind red{TileType::match_object, TileColor::red};
  const Kind blue{TileType::match_object, TileColor::blue};
  const std::vector<Case> cases{
      // The table's kind keeps the record's blue; the rest are coloured by weight.
      {{"bee", 0.1f, 1}, {{{TileType::bee, TileColor::blue}, 0.1}, {red, 0.225}, {blue, 0.675}}, TileType::bee, 1},
      {{"bee", 1.0f, 0}, {{{TileType::bee, TileColor::blue}, 1.0}}, TileType::bee, 1},
      {{"muffs", 2.0f, 3}, {{{TileType::muffin, TileColor::blue}, 1.0}}, TileType::muffin, 3},
      {{"ice_cube", 0.0f, 4}, {{red, 0.25}, {blue, 0.75}}, TileType::ice_cube, 4},
      // Specials cannot be spawned: the entry makes a blue ordinary piece.
      {{"row_breaker", 1.0f, 0}, {{blue, 1.0}}, TileType::match_object, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.type_SpawnTable);
    session.contance.LIST_SPAWNTABLE = std::vector<P_SpawnTable>{c.entry};
    manager.InitData();
    ExpectShares(Shares(plainCell), c.expected);
    // A second, smaller sample for the data alone, with pieces of other kinds skipped. For the
    // ice_cube entry with chance 0 no piece matches, so its data value goes unchecked.
    for (const TileData& piece : Draw(plainCell, 200)) {
      if (piece.tileType == c.kind) {
        EXPECT_EQ(piece.data, c.data);
      }
    }
  }
}

TEST_F(SpawnChoice, LevelForcedQueueComesFirstInOrderAndIsUsedUp) {
  session.contance.LIST_FORCEDSPAWNQUEUE =
      std::vector<P_ForcedSpawnQueue>{{"match_object", "red"}, {"muffin", ""}, {"coconut_1", "green"}};
  // The table would win each draw with its chance of 1.0, so the first three pieces show that the
  // queue goes before it.
  session.contance.LIST_SPAWNTABLE = std::vector<P_SpawnTable>{{"bee", 1.0f, 2}};
  session.contance.LIST_COLOR = std::vector<P_Color>{{"yellow", 1.0f}};
  manager.InitData();
  // Five draws cover the three queued entries and then two pieces from the table.
  const std::vector<TileData> pieces = Draw(plainCell, 5);
  EXPECT_EQ(pieces[0], TileData(TileType::match_object, TileColor::red));
  // An entry without a colour is coloured by the level's weights.
  EXPECT_EQ(pieces[1], TileData(TileType::muffin, TileColor::yellow));
  EXPECT_EQ(pieces[2], TileData(TileType::coconut_1, TileColor::green));
  // Yellow is the sole weight here, yet the table's bee is blue: the weights do not colour a piece
  // of the table's kind.
  EXPECT_EQ(pieces[3], TileData(TileType::bee, TileData::TileModifierType::none, TileColor::blue, 2));
  EXPECT_EQ(pieces[4].tileType, TileType::bee);
  EXPECT_TRUE(manager.forcedSpawnQueueList->empty());
}

// Each source holds something different, so a piece tells where it came from: green coconut_2 from
// the spawner's queue, red bee from the level's queue, purple from the spawner's colours.
TEST_F(SpawnChoice, SpawnerRecordsOwnQueueThenLevelQueueThenOwnTableAndColours) {
  P_Object_18& spawner = AddSpawnerRecord();
  spawner.listForcedSpawn = std::vector<P_ForcedSpawnQueue>{{"coconut_2", "green"}};
  spawner.listSpawnTable = std::vector<P_SpawnTable>{{"ice_cube", 0.0f, 0}};
  spawner.listColor = std::vector<P_Color>{{"purple", 1.0f}};
  session.contance.LIST_FORCEDSPAWNQUEUE = std::vector<P_ForcedSpawnQueue>{{"bee", "red"}};
  manager.InitData();

  // The spawner cell has to be drawn first. The level's queue is shared between cells, so drawing
  // from the plain cell before this would use up the red bee expected as the second piece.
  const std::vector<TileData> pieces = Draw(spawnerCell, 4);
  EXPECT_EQ(pieces[0], TileData(TileType::coconut_2, TileColor::green));
  EXPECT_EQ(pieces[1], TileData(TileType::bee, TileColor::red));
  // The table entry never wins, and its ordinary pieces take the spawner's colours.
  EXPECT_EQ(pieces[2], TileData(TileType::match_object, TileColor::purple));
  EXPECT_EQ(pieces[3], TileData(TileType::match_object, TileColor::purple));
  // The spawner's queue is used up in the level store's own record.
  EXPECT_TRUE(session.contance.LIST_OBJECT_18->front()->listForcedSpawn->empty());
  // Other cells follow the level's rules: its queue is used up, its weights are red and blue.
  ExpectShares(Shares(plainCell), {{{TileType::match_object, TileColor::red}, 0.25},
                                   {{TileType::match_object, TileColor::blue}, 0.75}});
}

// Each list falls back to the level separately: own colours work without an own table, and an own
// table without colours uses the level's 1 to 3 weights. An empty list counts the same as a
// missing one.
TEST_F(SpawnChoice, SpawnerWithoutOwnListsFollowsTheLevel) {
  struct Case {
    std::string name;
    void (*configure)(P_Object_18&);
    std::map<Kind, double> expected;
  };
  const std::vector<Case> cases{
      {"own colours only", [](P_Object_18& s) { s.listColor = std::vector<P_Color>{{"green", 1.0f}}; },
       {{{TileType::match_object, TileColor::green}, 1.0}}},
      {"own table without own colours",
       [](P_Object_18& s) { s.listSpawnTable = std::vector<P_SpawnTable>{{"bee", 0.0f, 0}}; },
       {{{TileType::match_object, TileColor::red}, 0.25}, {{TileType::match_object, TileColor::blue}, 0.75}}},
      {"no lists", [](P_Object_18&) {},
       {{{TileType::match_object, TileColor::red}, 0.25}, {{TileType::match_object, TileColor::blue}, 0.75}}},
      {"empty lists", [](P_Object_18& s) { s.listColor = std::vector<P_Color>{}; },
       {{{TileType::match_object, TileColor::red}, 0.25}, {{TileType::match_object, TileColor::blue}, 0.75}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new record, so lists set by the previous case do not carry over. InitData
    // follows once the record is filled in.
    c.configure(AddSpawnerRecord());
    manager.InitData();
    ExpectShares(Shares(spawnerCell), c.expected);
  }
}

// Names are matched with their case, so "Bee" is not a bee. Unknown names, the empty name and
// kinds that exist but cannot be spawned, such as cow and rainbow, give match_object.
TEST(SpawnKinds, OnlyBlockersAndFruitCanBeSpawned) {
  const std::vector<std::pair<std::string, TileType>> cases{
      {"match_object", TileType::match_object}, {"bee", TileType::bee},
      {"ice_cube", TileType::ice_cube},         {"coconut_1", TileType::coconut_1},
      {"coconut_2", TileType::coconut_2},       {"muffin", TileType::muffin},
      {"muffins", TileType::muffin},            {"muff", TileType::muffin},
      {"muffs", TileType::muffin},              {"", TileType::match_object},
      {"cow", TileType::match_object},          {"rainbow", TileType::match_object},
      {"Bee", TileType::match_object},
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(TileManagerMatch3::GetTileType(name), type) << name;
}

// Two colours are shared out between three groups: the first two take one each and the third gets
// an empty string. Twenty seeds make it likely that either colour comes first, despite the 1 to 5
// weights.
TEST(RandomColourGroups, EachGroupDrawsOneColourOfItsOwnUntilTheColoursRunOut) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Session session{SessionOptions{.seed = seed}};
    session.contance.LIST_COLOR = std::vector<P_Color>{{"red", 1.0f}, {"green", 5.0f}};
    TileSpawner spawner(session);
    spawner.ResetRandomColors();
    const std::string first = spawner.GetRandomTileColor("random2");
    EXPECT_TRUE(first == "red" || first == "green") << first;
    // Asking again for the same group must repeat its colour, not draw a new one.
    EXPECT_EQ(spawner.GetRandomTileColor("random2"), first);
    // Surrounding spaces do not matter in a group's name, nor in the plain colour name below.
    const std::string second = spawner.GetRandomTileColor(" random3 ");
    EXPECT_NE(second, first);
    EXPECT_TRUE(second == "red" || second == "green") << second;
    EXPECT_EQ(spawner.GetRandomTileColor("random4"), "");
    // "any" is asked for after both colours are taken and still yields one, so it is not bound by
    // what the groups hold.
    const std::string any = spawner.GetRandomTileColor("any");
    EXPECT_TRUE(any == "red" || any == "green") << any;
    EXPECT_EQ(spawner.GetRandomTileColor(" purple "), "purple");
    // A new pass frees every colour again.
    spawner.ResetRandomColors();
    EXPECT_NE(spawner.GetRandomTileColor("random4"), "");
  }
}

}  // namespace
}  // namespace orchard
