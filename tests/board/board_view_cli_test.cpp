// `orchard level show FILE --board [--seed N]`, run as the built executable.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/lenient_json.h"
#include "support/orchard_process.h"

namespace orchard {
namespace {

TEST(BoardView, TheSameSeedShowsTheSameBoard) {
  const ProcessOutput first = RunOrchard("level show " + ShippedLevelPath(1) + " --board --seed 9");
  // A failed run ends the test here, before its output is compared or parsed.
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(first.err, "") << "a sound level has nothing to say";
  EXPECT_EQ(RunOrchard("level show " + ShippedLevelPath(1) + " --board --seed 9").out, first.out);
  // Guards against a seed that is accepted but ignored, which the repeat with seed 9 alone would
  // not notice.
  EXPECT_NE(RunOrchard("level show " + ShippedLevelPath(1) + " --board --seed 10").out, first.out);
  EXPECT_EQ(Json::parse(first.out)["seed"], 9);
}

TEST(BoardView, ShowsEveryCellTheHintAndTheMoves) {
  const ProcessOutput run = RunOrchard("level show " + ShippedLevelPath(2) + " --board");
  ASSERT_EQ(run.status, 0);
  const Json board = Json::parse(run.out);
  EXPECT_EQ(board["width"], 7);
  EXPECT_EQ(board["height"], 7);
  ASSERT_EQ(board["cells"].size(), 49u);
  int holes = 0;
  int muffins = 0;
  for (const Json& cell : board["cells"]) {
    if (cell["kind"] == "hole") {
      ++holes;
      EXPECT_TRUE(cell["piece"].is_null());
      // A hole has a null piece, so the checks on piece and cell fields below apply to playable
      // cells only.
      continue;
    }
    // Stops the test with the cell's JSON in the message before the piece's fields are looked up.
    ASSERT_TRUE(cell["piece"].is_object()) << cell.dump();
    if (cell["piece"]["type"] == "muffin") ++muffins;
    for (const char* key : {"type", "color", "modifier", "data"}) EXPECT_TRUE(cell["piece"].contains(key));
    for (const char* key : {"layer", "strength", "fitting", "conveyor", "color_mark"}) EXPECT_TRUE(cell.contains(key));
  }
  EXPECT_EQ(holes, 4);
  EXPECT_EQ(muffins, 4);
  // Each column spawns from its top playable cell: under the corner hole in the last one.
  EXPECT_EQ(board["cells"][47]["fitting"], "spawner");
  // Cells run row by row from row 0, the bottom one. Index 48 is 6 * 7 + 6, the corner at column 6
  // of row 6; index 41 is 5 * 7 + 6, the cell right below it.
  EXPECT_EQ(board["cells"][48]["kind"], "hole");
  EXPECT_EQ(board["cells"][41]["fitting"], "spawner");
  const Json& hint = board["hint"];
  ASSERT_EQ(hint.size(), 2u);
  // The steps between the hint's two cells, summed over both axes. Only orthogonal neighbours give
  // 1; a diagonal pair would give 2 and the same cell twice 0.
  const int distance = std::abs(hint[0][0].get<int>() - hint[1][0].get<int>()) +
                       std::abs(hint[0][1].get<int>() - hint[1][1].get<int>());
  EXPECT_EQ(distance, 1);
  EXPECT_GE(board["possible_moves"].get<int>(), 1);
}

TEST(BoardView, NotesRecordsOutsideTheBoard) {
  const std::string file = ::testing::TempDir() + "board_view_outside.json";
  // The temporary stream closes at the end of this statement, so the file is completely written
  // before the executable opens it. On a board of width 2 the columns are 0 and 1, which puts 2_0
  // just outside.
  std::ofstream(file) << R"({"data": {"level": [{"width": 2, "height": 1, "colors": {"red": 1},
      "objects": {"0_0": {"type": "match_object", "color": "red"}, "2_0": {"type": "empty"}}}]}})";
  const ProcessOutput notes = RunOrchard("level show " + file + " --board");
  EXPECT_EQ(notes.status, 0);
  EXPECT_NE(notes.err.find(file + ": objects[\"2_0\"]: cell 2,0 is outside the 2x1 board; ignored"),
            std::string::npos)
      << notes.err;
  std::remove(file.c_str());
}

TEST(BoardView, RejectsMalformedOptions) {
  // In order: a seed without a value, a seed that is no number, a stray argument after the seed,
  // and an unknown option.
  for (const std::string options : {"--board --seed", "--board --seed x", "--board --seed 3 4", "--board --colour 3"}) {
    EXPECT_EQ(RunOrchard("level show " + ShippedLevelPath(1) + " " + options).status, 2) << options;
  }
  // A level that cannot be read exits with 1, apart from the 2 of a malformed command line.
  EXPECT_EQ(RunOrchard("level show /nonexistent/level.json --board").status, 1);
}

}  // namespace
}  // namespace orchard
