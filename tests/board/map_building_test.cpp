// Building the board from a level file: its shape, the record lookup, layers,
// colour marks, spawners, the outline, the piece pool, and the starting-board
// re-roll over the shipped levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/map_utilities.h"
#include "board/tile_names.h"
#include "board/tile_overlay_picture.h"
#include "board/tile_pictures.h"
#include "level/game_constants.h"
#include "level/level_text.h"
#include "level_board.h"
#include "support/test_files.h"
#include "turn/i_map_condition_checker.h"

namespace orchard {
namespace {

using testing::LevelBoard;
using testing::PictureLevel;
using Picture = std::vector<std::string>;
using Layer = GridData::GridDynamicType;
using BorderType = BorderData::BorderType;

// The level object inside a shipped document, as LevelBoard takes it.
std::string LevelObjectOf(const std::string& document) {
  // Only the first entry of the level list is taken, and it is written out as text again because
  // LevelBoard wraps a bare level object into a document itself.
  const Json level = Json::parse(document)["data"]["level"][0];
  return level.dump();
}

// A match anywhere: a run of three across or up, or a 2x2 square.
bool HasMatch(LevelBoard& board) {
  // Cells off the board and holes both come back as null, so the scan below can look past the
  // edges without range checks of its own.
  const auto piece = [&](int column, int row) -> const Tile* {
    if (column < 0 || row < 0 || column >= board.Width() || row >= board.Height()) return nullptr;
    const Grid& grid = board.At(column, row);
    return grid.IsHole() ? nullptr : grid.tile;
  };
  // Each cell is tried as the left or lower end of a run and as the lower left corner of a square.
  // Looking right and up is therefore enough, and a longer run is found by its first three cells.
  for (int row = 0; row < board.Height(); ++row) {
    for (int column = 0; column < board.Width(); ++column) {
      const Tile* a = piece(column, row);
      if (Tile::CheckSameHit(a, piece(column + 1, row), piece(column + 2, row))) return true;
      if (Tile::CheckSameHit(a, piece(column, row + 1), piece(column, row + 2))) return true;
      if (Tile::CheckSameHit(a, piece(column + 1, row), piece(column, row + 1), piece(column + 1, row + 1))) return true;
    }
  }
  return false;
}

// Some swap of two swappable neighbours makes a match.
bool HasMove(LevelBoard& board) {
  const auto swappable = [](const Grid& grid) {
    return !grid.IsHole() && grid.tile != nullptr && grid.tile->isSwappable;
  };
  for (int row = 0; row < board.Height(); ++row) {
    for (int column = 0; column < board.Width(); ++column) {
      // Swapping two cells is the same from either side, so trying the right and the upper
      // neighbour covers each pair once.
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        if (column + dx >= board.Width() || row + dy >= board.Height()) continue;
        Grid& a = board.At(column, row);
        Grid& b = board.At(column + dx, row + dy);
        if (!swappable(a) || !swappable(b)) continue;
        // Exchanges only the cells' pointers and leaves each piece's own link to its cell alone.
        // HasMatch reads pieces through the cells, so that is enough, provided the exchange is
        // undone before anything else looks at the board. That is why the result is kept and
        // returned after the second swap.
        std::swap(a.tile, b.tile);
        const bool matches = HasMatch(board);
        std::swap(a.tile, b.tile);
        if (matches) return true;
      }
    }
  }
  return false;
}

std::vector<TileData> Kinds(LevelBoard& board) {
  std::vector<TileData> kinds;
  for (const auto& grid : board.scene.mapController.gridList) {
    // An empty cell or a hole adds a blank entry instead of being left out, so equal positions in
    // two lists always mean the same cell.
    kinds.push_back(grid->tile != nullptr ? grid->tile->tileData : TileData{});
  }
  return kinds;
}

// Level texts by resource name.
class LevelResources : public IResources {
 public:
  std::optional<std::string> LoadText(std::string_view name) const override {
    // Knows level 3 only. Every other name yields no text, which is how the test below gets a
    // level whose resource is missing.
    if (name == "MapBlendo3") return ShippedLevelText(3);
    return std::nullopt;
  }
};

TEST(LevelScene, ReadsTheLevelOfTheLevelNumberFromItsResource) {
  const LevelResources resources;
  // Level 3 gives its own width of 8. Level 4 has no text here, so its board is built at the full
  // width of 9.
  for (const auto& [number, width] : {std::pair{3, 8}, std::pair{4, 9}}) {
    Session session(SessionOptions{.resources = &resources});
    session.contance.NUMBER_LEVEL = number;
    GamePlayScene scene(session);
    scene.Start();
    EXPECT_EQ(scene.mapBuilding.level, number);
    EXPECT_EQ(scene.mapBuilding.BoardWidth(), width);
    // A level without its resource stays empty, and says so.
    EXPECT_EQ(session.log.Contains("MapBuilding: no level resource MapBlendo4"), number == 4);
  }
}

TEST(BoardShape, CellsAreCentredCheckeredAndLinkedBothWays) {
  struct Case {
    int width, height, builtWidth, builtHeight;
  };
  // Each side is settled by itself: more than 9 columns or 8 rows is cut to that limit, and zero
  // or less becomes the limit. So 5 x 9 is built as 5 x 8, and -3 x 4 as 9 x 4.
  const std::vector<Case> cases{{9, 8, 9, 8}, {3, 2, 3, 2}, {1, 1, 1, 1}, {12, 8, 9, 8},
                                {0, 0, 9, 8}, {5, 9, 5, 8}, {-3, 4, 9, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    LevelBoard board("{\"width\": " + std::to_string(c.width) + ", \"height\": " + std::to_string(c.height) + "}");
    ASSERT_EQ(board.Width(), c.builtWidth);
    ASSERT_EQ(board.Height(), c.builtHeight);
    const auto& gridList = board.scene.mapController.gridList;
    ASSERT_EQ(gridList.size(), static_cast<std::size_t>(c.builtWidth * c.builtHeight));
    for (std::size_t index = 0; index < gridList.size(); ++index) {
      const Grid& grid = *gridList[index];
      // Cells are stored row by row from the bottom, so index = row * width + column. With a width
      // of 9, index 12 is column 3 of row 1.
      const int column = static_cast<int>(index) % c.builtWidth;
      const int row = static_cast<int>(index) / c.builtWidth;
      EXPECT_EQ(grid.gridPosition, (GridPosition{row, column}));
      // The board is centred on the container's origin with cells one unit apart. Nine columns run
      // from -4 to 4, and an even count of two sits at -0.5 and 0.5.
      EXPECT_EQ(grid.node.localPosition(), (Vec3{column - (c.builtWidth - 1) * 0.5f, row - (c.builtHeight - 1) * 0.5f, 0}));
      EXPECT_EQ(grid.node.parent(), &board.scene.mapBuilding.gridContainer);
      EXPECT_EQ(grid.mainRender->sprite, (row + column) % 2 == 0 ? "grid_background_0" : "grid_background_1");
      // Slot 0 belongs to no direction and stays empty, so the loop starts at 1. The centre is one
      // of the directions checked and has to link the cell to itself.
      EXPECT_EQ(grid.connectedList[0], nullptr);
      for (int dir = 1; dir < Grid::DIR_NUM; ++dir) {
        const Vec3 step = Grid::GetMapStepWithDirection(static_cast<Direction>(dir));
        const int x = column + static_cast<int>(step.x);
        const int y = row + static_cast<int>(step.y);
        const bool inside = x >= 0 && y >= 0 && x < c.builtWidth && y < c.builtHeight;
        // The step is tested on column and row before an index is formed. Otherwise the right
        // neighbour of the last column would turn into the first cell of the next row.
        const Grid* expected = inside ? gridList[static_cast<std::size_t>(y * c.builtWidth + x)].get() : nullptr;
        EXPECT_EQ(grid.connectedList[static_cast<std::size_t>(dir)], expected) << "direction " << dir;
      }
    }
  }
}

TEST(RecordLookup, CellsOutsideTheBoardAreIgnoredAndLoggedNotAliased) {
  // On a 9 x 2 board "9_0" would alias cell 0,1 and "-1_1" cell 8,0.
  struct Case {
    std::string section;
    std::string members;
  };
  // Four ways to miss the board. Column 9 and column -1 give an index inside the list but on
  // another row, while "3_-1" gives -6 and "0_2" gives 18, both outside the 18 cells. "T" and "C"
  // are filled in for each layer below.
  const std::string outside = R"("9_0": {"type": "T", "data": 2, "color": "C"}, "-1_1": {"type": "T", "data": 2, "color": "C"},
                                 "3_-1": {"type": "T", "data": 2, "color": "C"}, "0_2": {"type": "T", "data": 2, "color": "C"})";
  const auto layer = [&](const std::string& key, const std::string& type) {
    std::string entries = outside;
    // Searching on from the same position is fine, as the text put in never contains the quoted
    // mark that is being looked for.
    for (std::size_t at = entries.find("\"T\""); at != std::string::npos; at = entries.find("\"T\"", at)) {
      entries.replace(at, 3, "\"" + type + "\"");
    }
    for (std::size_t at = entries.find("\"C\""); at != std::string::npos; at = entries.find("\"C\"", at)) {
      entries.replace(at, 3, "\"red\"");
    }
    return R"("layers": {")" + key + "\": {" + entries + "}}";
  };
  const std::vector<Case> cases{
      {"layers[\"8\"]", layer("8", "ice")},       {"layers[\"10\"]", layer("10", "cracker")},
      {"layers[\"12\"]", layer("12", "honey")},   {"layers[\"19\"]", layer("19", "any")},
      {"layers[\"18\"]", layer("18", "spawner")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    LevelBoard board(PictureLevel({"r........", "........."}, c.members));
    for (const auto& grid : board.scene.mapController.gridList) {
      EXPECT_EQ(grid->gridData.gridDynamicType, Layer::NORMAL_GRID);
      EXPECT_EQ(grid->gridData.gridColorType, GridData::GridColorType::NONE);
    }
    EXPECT_TRUE(board.scene.mapBuilding.listColorGrid.empty());
    // Each refused record has to be named in the log by its section and key, so that a level's
    // maker can find it.
    for (const std::string key : {"9_0", "-1_1", "3_-1", "0_2"}) {
      EXPECT_TRUE(board.session.log.Contains(c.section + "[\"" + key + "\"]: ")) << key;
    }
    if (c.section == "layers[\"18\"]") {
      // Spawner records exist, so no cell falls back to the default spawner row.
      for (const auto& grid : board.scene.mapController.gridList) {
        EXPECT_NE(grid->gridData.gridStaticType, GridData::GridStaticType::SPAWNER_GRID);
      }
    }
  }
}

TEST(RecordLookup, ObjectsOutsideTheBoardLeaveTheCellsTheyWouldAlias) {
  // Writes an objects list of its own after the picture's, since a picture cannot name cells
  // outside itself.
  LevelBoard board(PictureLevel({"r........", "g........"}, R"("objects": {"0_1": {"type": "match_object", "color": "red"},
      "0_0": {"type": "match_object", "color": "green"}, "9_0": {"type": "empty"}, "-1_1": {"type": "empty"},
      "3_-1": {"type": "empty"}, "0_2": {"type": "empty"}})"));
  // If the keys were turned into an index unchecked, "9_0" would punch a hole at the left of the
  // top row and "-1_1" one at the right of the bottom row. Both would show as '#' in this picture.
  EXPECT_EQ(board.Picture(), (Picture{"r........", "g........"}));
  EXPECT_TRUE(board.session.log.Contains("objects[\"9_0\"]: cell 9,0 is outside the 9x2 board; ignored"));
  EXPECT_TRUE(board.session.log.Contains("objects[\"-1_1\"]: "));
  EXPECT_TRUE(board.session.log.Contains("objects[\"0_2\"]: "));
}

TEST(RecordLookup, AWideLevelIsLookedUpOnTheNineColumnsBuilt) {
  LevelBoard board(R"({"width": 12, "height": 2, "colors": {"red": 1},
      "objects": {"3_1": {"type": "match_object", "color": "green"}, "10_0": {"type": "empty"}}})");
  ASSERT_EQ(board.Width(), 9);
  // On the nine columns built, "3_1" is index 3 + 9 = 12. Reckoned with the file's width it would
  // be 15, which is column 6 of row 1, and this cell would stay empty.
  ASSERT_NE(board.PieceAt(3, 1), nullptr);
  EXPECT_EQ(board.PieceAt(3, 1)->tileData.tileColor, TileData::TileColor::green);
  EXPECT_FALSE(board.At(1, 1).IsHole());  // 10 + 12 x 0 would have been (1, 1) on 9 columns
  EXPECT_TRUE(board.session.log.Contains("objects[\"10_0\"]: "));
}

TEST(RecordLookup, AMalformedKeyStopsTheReadingButNotTheBuild) {
  LevelBoard board(R"({"width": 2, "height": 1, "objects": {"0_0": {"type": "match_object", "color": "red"},
      "a_b": {"type": "match_object", "color": "red"}, "1_0": {"type": "match_object", "color": "red"}}})");
  EXPECT_TRUE(board.session.log.Contains("Got Errors..."));
  // The record for "1_0" is sound but comes after the bad key, so it is not read and its cell
  // stays empty. The record before the bad key keeps its effect.
  EXPECT_EQ(board.Picture(), (Picture{"r."}));
}

TEST(Layers, LayersTakeTheirStrengthAndPicture) {
  struct Case {
    std::string key, entry;
    Layer layer;
    int strength;
    std::string sprite;
  };
  // Ice with strength 0 is raised to 1, and spaces around a type name are ignored. Honey has no
  // strength: its 3 is dropped and the field stays at -1.
  const std::vector<Case> cases{
      {"8", R"({"type": "ice", "data": 0})", Layer::ICE_GRID, 1, "ice_1"},
      {"8", R"({"type": " ice ", "data": 2})", Layer::ICE_GRID, 2, "ice_2"},
      {"10", R"({"type": "cracker", "data": 3})", Layer::CRACKER_GRID, 3, "cracker_3"},
      // No picture exists beyond three.
      {"10", R"({"type": "cracker", "data": 5})", Layer::CRACKER_GRID, 5, ""},
      {"12", R"({"type": "honey", "data": 3})", Layer::HONEY_GRID, -1, "honey"},
      // A record of another list's kind is not laid.
      {"8", R"({"type": "cracker", "data": 2})", Layer::NORMAL_GRID, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + c.entry);
    // The same record is given to a playable cell and to the hole beside it, so each case also
    // shows that the hole refuses it.
    LevelBoard board(PictureLevel({"r#"}, R"("layers": {")" + c.key + R"(": {"0_0": )" + c.entry + R"(, "1_0": )" +
                                              c.entry + "}}"));
    const Grid& grid = board.At(0, 0);
    EXPECT_EQ(grid.gridData.gridDynamicType, c.layer);
    EXPECT_EQ(grid.gridData.gridDynamicData, c.strength);
    EXPECT_EQ(grid.dynamicRender->sprite, c.sprite);
    // Holes take no layer.
    EXPECT_EQ(board.At(1, 0).gridData.gridDynamicType, Layer::NORMAL_GRID);
  }
}

TEST(Layers, ColourMarksAreListedOncePerCell) {
  // Two members of one JSON object should not share a name, so the second record for cell 0,0 gets
  // an extra part in its key, which the reader ignores. The later colour, purple, replaces the
  // red.
  LevelBoard board(PictureLevel({"rrr#"}, R"("layers": {"19": {"0_0": {"color": "red"}, "0_0_again": {"color": "purple"},
      "1_0": {"color": "pink"}, "2_0": {"color": ""}, "3_0": {"color": "red"}}})"));
  const std::vector<Grid*>& marked = board.scene.mapBuilding.listColorGrid;
  // Four cells have records but only two are listed: the one with an empty colour and the hole are
  // left out.
  ASSERT_EQ(marked.size(), 2u);
  EXPECT_EQ(marked[0], &board.At(0, 0));
  EXPECT_EQ(board.At(0, 0).gridData.gridColorType, GridData::GridColorType::PURPLE_GRID);
  EXPECT_EQ(board.At(0, 0).staticRender->sprite, "grid_color_purple");
  // An unknown colour marks nothing but the cell is still listed.
  EXPECT_EQ(marked[1], &board.At(1, 0));
  EXPECT_EQ(board.At(1, 0).gridData.gridColorType, GridData::GridColorType::NONE);
  EXPECT_EQ(board.At(2, 0).gridData.gridColorType, GridData::GridColorType::NONE);
}

TEST(Spawners, EachColumnFillsFromItsTopPlayableCellUnlessSpawnersAreListed) {
  struct Case {
    std::string name;
    std::string members;
    std::vector<std::pair<int, int>> spawners;
  };
  // Column 0 is playable in its lower two rows only, so its topmost playable cell is row 1. Column
  // 1 is open up to row 3, and column 2 is all holes and can have no spawner.
  const Picture picture{"#.#", "#.#", "..#", "..#"};
  const std::vector<Case> cases{
      {"default", "", {{0, 1}, {1, 3}}},
      {"listed", R"("layers": {"18": {"0_0": {"type": "spawner", "data": {"name": "empty"}},
          "2_3": {"type": "spawner", "data": {"name": "empty"}}, "1_1": {"type": "spawner"}}})",
       {{0, 0}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the listed case only the cells named become spawners. The record at "2_3" falls on a hole
    // and is dropped, and column 1 fills from row 1 because its top cell is no longer chosen by
    // default.
    LevelBoard board(PictureLevel(picture, c.members));
    std::vector<std::pair<int, int>> spawners;
    for (const auto& grid : board.scene.mapController.gridList) {
      if (grid->gridData.gridStaticType == GridData::GridStaticType::SPAWNER_GRID) {
        spawners.emplace_back(grid->gridPosition.column, grid->gridPosition.row);
      }
    }
    // Cells are walked row by row, while the expected pairs are ordered by column first.
    std::sort(spawners.begin(), spawners.end());
    EXPECT_EQ(spawners, c.spawners);
  }
}

TEST(Outline, CornersAndEdgesWhereTheBoardEnds) {
  const auto types = [](const Grid& grid) {
    std::vector<BorderType> found;
    for (const SceneNode* child : grid.borders->children()) {
      for (int type = 0; type < BorderData::BORDER_TYPE_COUNT; ++type) {
        // A border node does not carry its type, so the type is found again from the picture that
        // the painter uses for it.
        if (child->sprite == BorderPainter{}.borderSprite[static_cast<std::size_t>(type)]) {
          found.push_back(static_cast<BorderType>(type));
        }
      }
    }
    // Puts the types in the order of the enumeration, which the expected lists follow, so the
    // order of drawing does not matter here.
    std::sort(found.begin(), found.end());
    return found;
  };
  // A lone cell has nothing on any side, so it draws all four outer corners and all four edges.
  LevelBoard single(PictureLevel({"r"}));
  EXPECT_EQ(types(single.At(0, 0)),
            (std::vector<BorderType>{BorderType::BORDER_CORNER_TOP_LEFT, BorderType::BORDER_CORNER_TOP_RIGHT,
                                     BorderType::BORDER_CORNER_BOTTOM_RIGHT, BorderType::BORDER_CORNER_BOTTOM_LEFT,
                                     BorderType::BORDER_TOP, BorderType::BORDER_RIGHT, BorderType::BORDER_BOTTOM,
                                     BorderType::BORDER_LEFT}));

  // A hole with playable cells all round draws only the inner corners. The straight edges around
  // it are drawn by the cells next to it.
  LevelBoard ring(PictureLevel({"rgb", "y#p", "bgr"}));
  EXPECT_EQ(types(ring.At(1, 1)),
            (std::vector<BorderType>{BorderType::INNER_CORNER_TOP_LEFT, BorderType::INNER_CORNER_TOP_RIGHT,
                                     BorderType::INNER_CORNER_BOTTOM_RIGHT, BorderType::INNER_CORNER_BOTTOM_LEFT}));
  // Below the hole: the edge towards it, no corner (its diagonal neighbours are there).
  EXPECT_EQ(types(ring.At(1, 0)), (std::vector<BorderType>{BorderType::BORDER_TOP, BorderType::BORDER_BOTTOM}));
  // The sides facing other cells get nothing: only the outer corner and the two outer edges
  // remain.
  EXPECT_EQ(types(ring.At(0, 0)), (std::vector<BorderType>{BorderType::BORDER_CORNER_BOTTOM_LEFT,
                                                           BorderType::BORDER_BOTTOM, BorderType::BORDER_LEFT}));
  // Corners come before edges among the children, so the first child is this cell's one corner. It
  // sits half a cell out from the centre on both axes, exactly on the cell's lower left point.
  const SceneNode& corner = *ring.At(0, 0).borders->children().front();
  EXPECT_EQ(corner.sortingOrder, BorderData::CORNER_LAYER);
  EXPECT_EQ(corner.localPosition(), (Vec3{-0.5f, -0.5f, 0.0f}));
}

TEST(PiecePool, StartingPiecesAreNewAndThePoolStocksAHundred) {
  LevelBoard board(PictureLevel({"rgb", "gbr"}));
  TilePool& pool = board.scene.poolingManager.tilePool;
  EXPECT_EQ(pool.tileList.size(), 100u);
  // The 100 in stock and the 6 on the board. Had the starting pieces been taken from the stock,
  // the total would be 100.
  EXPECT_EQ(pool.OwnedCount(), 106u);
  // A second stocking finds enough pieces.
  board.scene.poolingManager.InitPool();
  EXPECT_EQ(pool.tileList.size(), 100u);
  // 100 in stock and 150 handed in would make 250, but the list stops growing at 200.
  for (int i = 0; i < 150; ++i) board.scene.poolingManager.AddTileToPool(&pool.NewTile());
  EXPECT_EQ(pool.tileList.size(), 200u);
}

TEST(StartingBoard, ShippedLevelsStartWithoutAMatchAndWithAMove) {
  constexpr int kSeeds = 25;
  for (int number = 1; number <= 8; ++number) {
    const std::string level = LevelObjectOf(ShippedLevelText(number));
    int withinBound = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE("level " + std::to_string(number) + " seed " + std::to_string(seed));
      LevelBoard board(level, seed);
      // After the last re-roll the board is played as it is.
      if (board.scene.mapBuilding.RerollCount() > GameConstants::MAX_RESET) continue;
      ++withinBound;
      EXPECT_FALSE(HasMatch(board));
      EXPECT_TRUE(HasMove(board));
    }
    // A 9 x 8 board of five colours is fit for play in about one pass of sixty.
    EXPECT_GE(withinBound, kSeeds * 4 / 5) << "level " << number;
  }
}

TEST(StartingBoard, TheSameSeedGivesTheSameBoard) {
  const std::string level = LevelObjectOf(ShippedLevelText(6));
  // The board lives only until the end of the statement. Kinds returns copies of the data, so
  // nothing in the list points into it afterwards.
  const std::vector<TileData> first = Kinds(*std::make_unique<LevelBoard>(level, 42));
  EXPECT_EQ(Kinds(*std::make_unique<LevelBoard>(level, 42)), first);
  bool differs = false;
  // Stops at the first seed that deals another board. One difference is enough, since two seeds
  // may happen to agree.
  for (std::uint64_t seed = 1; seed <= 5 && !differs; ++seed) differs = Kinds(*std::make_unique<LevelBoard>(level, seed)) != first;
  EXPECT_TRUE(differs);
}

TEST(StartingBoard, FixedColoursStayAndABadBoardIsKeptAfterTheLastReroll) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    // The fixed run always matches, so every pass re-rolls.
    LevelBoard board(PictureLevel({"rrr", "...", "...."}, R"("objects": {"0_2": {"type": "match_object", "color": "red"},
        "1_2": {"type": "match_object", "color": "red"}, "2_2": {"type": "match_object", "color": "red"},
        "0_0": {"type": "match_object", "color": "random2"}, "1_0": {"type": "match_object", "color": "random3"},
        "2_0": {"type": "match_object", "color": "random2"}, "0_1": {"type": "match_object", "color": "random3"}},
        "colors": {"green": 1, "blue": 1, "yellow": 1})"),
                     seed);
    // The counter ends one above the limit, which is how a board that was given up on can be told
    // from one mended by the last allowed re-roll.
    EXPECT_EQ(board.scene.mapBuilding.RerollCount(), GameConstants::MAX_RESET + 1);
    EXPECT_EQ(board.Picture()[0], "rrr");
    // Cells that name the same random group have to share one colour, and the two groups must
    // differ. The grouping has to hold after every re-roll, not just after the first deal.
    const TileData::TileColor group2 = board.PieceAt(0, 0)->tileData.tileColor;
    const TileData::TileColor group3 = board.PieceAt(1, 0)->tileData.tileColor;
    EXPECT_EQ(board.PieceAt(2, 0)->tileData.tileColor, group2);
    EXPECT_EQ(board.PieceAt(0, 1)->tileData.tileColor, group3);
    EXPECT_NE(group2, group3);
  }
}

TEST(StartingBoard, ReRolledPiecesShowTheColourTheyKept) {
  // Fruit in and out of ice cages, muffins, sugar, cows and coconuts, whose records all draw colours.
  int rerolled = 0;
  for (const int number : {2, 3, 7}) {
    const std::string level = LevelObjectOf(ShippedLevelText(number));
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE("level " + std::to_string(number) + " seed " + std::to_string(seed));
      LevelBoard board(level, seed);
      // Adds 1 for each board that was re-rolled at least once, whatever the number of passes.
      rerolled += board.scene.mapBuilding.RerollCount() > 0;
      for (const auto& grid : board.scene.mapController.gridList) {
        Tile* piece = grid->tile;
        if (piece == nullptr) continue;
        // Copies what the piece shows now, then draws it afresh from its final data. If a re-roll
        // had changed the colour without redrawing, the two would differ.
        const std::string shown = piece->mainRender->sprite;
        const std::string overlay = piece->enhanceRender->sprite;
        // Drawing also settles whether a piece can match, so this flag has to survive the second
        // drawing unchanged as well.
        const bool hit = piece->isHit;
        SetTileMainRender(*piece);
        SetTileEnhanceRender(*piece);
        EXPECT_EQ(shown, piece->mainRender->sprite);
        EXPECT_EQ(overlay, piece->enhanceRender->sprite);
        EXPECT_EQ(hit, piece->isHit);
        if (piece->tileData.tileType == TileData::TileType::match_object) {
          EXPECT_EQ(shown, "match_object_" + std::string(TileColorName(piece->tileData.tileColor)));
        }
      }
    }
  }
  // Three levels with eight seeds make 24 boards. More than half must have been re-rolled, or the
  // comparisons above would have had little to catch.
  EXPECT_GT(rerolled, 12);
}

// A checker that finds nothing and counts how often it was asked for a move.
class NoMoves : public IMapConditionChecker {
 public:
  // The comma operator counts the call first and then answers false, so a shuffle never looks fit
  // for play and the loop runs to its limit.
  bool CheckAvailableMove() override { return ++asked, false; }
  bool CheckHitInGrid(Grid*) override { return false; }
  bool CheckSwappable(Grid*, Grid*) override { return false; }
  bool CheckSwapExecutable(Grid*, Grid*) override { return false; }
  bool CheckMatchSwap(Tile*, Grid*, Direction) override { return false; }
  int asked = 0;
};

TEST(Reshuffle, GivesUpAfterTwoHundredAndOneShuffles) {
  LevelBoard board(PictureLevel({"r"}));
  NoMoves runs;
  NoMoves squares;
  // Both checkers have to be replaced: a move found by either kind could end the shuffling early.
  board.scene.mapController.mapConditionChecker = &runs;
  board.scene.mapController.mapConditionCheckerMatch2x2 = &squares;
  EXPECT_FALSE(board.scene.tileSpawner.ResetBoard({&board.At(0, 0)}));
  EXPECT_EQ(runs.asked, 201);
  EXPECT_TRUE(board.session.log.Contains("ResetBoard:::::::: No any move"));
  // Giving up must not lose pieces: the cell still holds one after the last shuffle.
  EXPECT_NE(board.PieceAt(0, 0), nullptr);
}

TEST(Reshuffle, DealsTheSamePiecesAgainUntilTheBoardIsFitForPlay) {
  // No move: every column alternates, every row too.
  LevelBoard board(PictureLevel({"rgbr", "gbrg", "brgb", "rgbr"}));
  // The picture's colours are fixed, so re-rolls at the start cannot mend this board. Without this
  // check a board that already had a move would let the test pass for nothing.
  ASSERT_FALSE(HasMove(board));
  // Counts pieces by colour without regard to place. A shuffle may move them but must neither add,
  // drop nor recolour one.
  std::multiset<int> before;
  for (const auto& grid : board.scene.mapController.gridList) before.insert(static_cast<int>(grid->tile->tileData.tileColor));
  board.scene.mapBuilding.TestResetBoard();
  std::multiset<int> after;
  for (const auto& grid : board.scene.mapController.gridList) {
    ASSERT_NE(grid->tile, nullptr);
    // The link has to hold in both directions, and the piece must sit at the centre of its new
    // cell, as no move is played to bring it there.
    EXPECT_EQ(grid->tile->grid, grid.get());
    EXPECT_EQ(grid->tile->node.localPosition(), Vec3{});
    after.insert(static_cast<int>(grid->tile->tileData.tileColor));
  }
  EXPECT_EQ(after, before);
  EXPECT_FALSE(HasMatch(board));
  EXPECT_TRUE(HasMove(board));
}

TEST(PiecePictures, PiecesShowTheirKindAndOverlay) {
  LevelBoard board(PictureLevel({"rG"}));
  EXPECT_EQ(board.PieceAt(0, 0)->mainRender->sprite, "match_object_red");
  EXPECT_EQ(board.PieceAt(0, 0)->enhanceRender->sprite, "");
  EXPECT_EQ(board.PieceAt(1, 0)->mainRender->sprite, "match_object_green");
  EXPECT_EQ(board.PieceAt(1, 0)->enhanceRender->sprite, "ice_cage");
  LevelBoard cow(R"({"width": 1, "height": 1, "objects": {"0_0": {"type": "cow"}}})");
  EXPECT_EQ(cow.PieceAt(0, 0)->mainRender->sprite, "cow");
  // The cow gets an overlay without any modifier in its record, unlike the fruit, whose overlay
  // comes from the ice cage.
  EXPECT_EQ(cow.PieceAt(0, 0)->enhanceRender->sprite, "cow_figure");
}

// Drawing a piece settles some of its rules (a sugar piece never matches, a
// bush shows stage 1 at least): a board no window shows, made without
// pictures, must come out the same as a drawn one.
TEST(PiecePictures, ABoardLeftUndrawnHasNoPictureNodesAndTheSameBoard) {
  // Mixes kinds whose rules are settled while drawing with an ice layer, honey, a colour mark, a
  // hole and a piece of any colour. The test expects even that randomly chosen colour to agree on
  // both boards.
  const std::string level = R"({"width": 4, "height": 2, "objects": {
      "0_0": {"type": "fountain", "color": "green", "data": 0}, "1_0": {"type": "sugar", "data": 2},
      "2_0": {"type": "sugar", "modifierType": "color", "data": 6}, "3_0": {"type": "muffin", "data": 0},
      "0_1": {"type": "cow"}, "1_1": {"type": "match_object", "color": "red", "modifierType": "ice_cage"},
      "2_1": {"type": "match_object", "color": "any"}, "3_1": {"type": "empty"}},
    "colors": {"red": 1, "green": 1, "blue": 1},
    "layers": {"8": {"0_1": {"type": "ice", "data": 2}}, "12": {"1_1": {"type": "honey"}},
               "19": {"2_1": {"color": "red"}}}})";
  LevelBoard drawn(level);
  Session session;
  GamePlayScene undrawn(session, testing::LevelDocument(level));
  // Has to come before Start, which builds the board and its pieces.
  undrawn.LeaveOutWindowPictures();
  undrawn.Start();

  for (int row = 0; row < drawn.Height(); ++row) {
    for (int column = 0; column < drawn.Width(); ++column) {
      SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
      const Grid& shown = drawn.At(column, row);
      const Grid& cell = *undrawn.mapController.gridList[static_cast<std::size_t>(row * drawn.Width() + column)];
      EXPECT_TRUE(cell.mainRender == nullptr && cell.borders == nullptr && cell.staticRender == nullptr &&
                  cell.dynamicRender == nullptr);
      EXPECT_EQ(cell.gridData.gridType, shown.gridData.gridType);
      EXPECT_EQ(cell.gridData.gridDynamicType, shown.gridData.gridDynamicType);
      EXPECT_EQ(cell.gridData.gridDynamicData, shown.gridData.gridDynamicData);
      EXPECT_EQ(cell.gridData.gridColorType, shown.gridData.gridColorType);
      // Ends the test on a mismatch, since the lines below read both pieces once one of them is
      // known to exist.
      ASSERT_EQ(cell.tile == nullptr, shown.tile == nullptr);
      if (cell.tile == nullptr) continue;
      EXPECT_TRUE(cell.tile->mainRender == nullptr && cell.tile->enhanceRender == nullptr);
      EXPECT_EQ(cell.tile->tileData, shown.tile->tileData);
      EXPECT_EQ(cell.tile->isHit, shown.tile->isHit);
      EXPECT_EQ(cell.tile->isSwappable, shown.tile->isSwappable);
      EXPECT_EQ(cell.tile->isDroppable, shown.tile->isDroppable);
    }
  }
  // The fountain's record says 0, and the sugar beside it may not match. These two checks show
  // that the level really contains pieces changed by the drawing rules, so that equality with the
  // undrawn board means something.
  EXPECT_EQ(drawn.PieceAt(0, 0)->tileData.data, 1) << "the fixture shows the rules drawing settles";
  EXPECT_FALSE(drawn.PieceAt(1, 0)->isHit);
  // The spare pieces in the pool have to come without pictures too, as they are the ones that
  // enter the board later.
  const Tile& spare = *undrawn.poolingManager.tilePool.tileList.front();
  EXPECT_TRUE(spare.mainRender == nullptr && spare.enhanceRender == nullptr);
}

}  // namespace
}  // namespace orchard
