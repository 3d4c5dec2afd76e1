// Runs the built `orchard` executable for the level tools.
#include <gtest/gtest.h>

#include <string>

#include "level_text.h"
#include "platform/lenient_json.h"
#include "support/orchard_process.h"

namespace orchard {
namespace {

// The whole output is compared, so the order of the lines matters as well. The fourth score would
// stop the game's reader, yet the checker goes on and still reports the limit and the layer that
// come after it.
TEST(LevelCli, CheckListsEachProblemAndFailsTheRun) {
  const std::string file = testing::FixturePath("broken.json");
  const ProcessOutput result = RunOrchard("level check " + file);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            file + ": mode: unknown mode \"arcade\" (one of order_fulfillment, boss_battle, popsicle, clear_juice)\n" +
                file + ": objects[\"0_0\"].color: unknown colour \"pink\"\n" +
                file + ": objects[\"1_0\"].type: unknown tile type \"dragon\"\n" +
                file + ": objects[\"2_0\"]: cell 2,0 is outside the 2x1 board (columns 0-1, rows 0-0)\n" +
                file + ": scores[3]: \"scores\" has more than three entries (the game stops reading the level here)\n" +
                file + ": limit: missing: the level needs a move allowance, [{\"value\": N}]\n" +
                file + ": layers[\"5\"]: unknown layer (known: 2, 19, 4, 8, 10, 12, 16, 18)\n");
}

TEST(LevelCli, CheckPassesCleanFilesSilently) {
  // Two paths in one run, both clean: success is shown by status 0 alone, with nothing printed.
  const ProcessOutput result = RunOrchard("level check " + testing::FixturePath("every_section.json") + " " +
                            ShippedLevelPath(1));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
}

TEST(LevelCli, CheckReportsFilesItCannotReadAndGoesOn) {
  const std::string clean = testing::FixturePath("every_section.json");
  // A missing file, a directory and a clean file in one run. The two unreadable paths each get a
  // line, the clean one adds none, and the run as a whole still fails with 1.
  const ProcessOutput result =
      RunOrchard("level check /nonexistent/level.json " + std::string(ORCHARD_TEST_LEVELS) + " " + clean);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "/nonexistent/level.json: file: no such file\n" + std::string(ORCHARD_TEST_LEVELS) +
                            ": file: is a directory, not a level file\n");
  EXPECT_EQ(RunOrchard("level check /dev/zero").out, "/dev/zero: file: is not a regular file\n")
      << "an endless device is refused, not read";
}

TEST(LevelCli, ShowPrintsTheStoreWithRecordFieldNames) {
  const ProcessOutput result = RunOrchard("level show " + testing::FixturePath("every_section.json"));
  // Stops here on failure, since parsing output that is not JSON would throw and hide the message
  // in err.
  ASSERT_EQ(result.status, 0) << result.err;
  const Json shown = Json::parse(result.out);
  // Joining the keys into one string checks their names and their order in a single comparison.
  // Each key is followed by a space, hence the space at the end of the expected text.
  std::string keys;
  for (const auto& [key, value] : shown.items()) keys += key + " ";
  EXPECT_EQ(keys,
            "width height LIST_SPAWNTABLE LIST_FORCEDSPAWNQUEUE LIST_OBJECT LIST_GOAL_OBJECT LIST_CONVEYOR_BELT "
            "LIST_OBJECT_CONVEYOR LIST_OBJECT_GRID_COLOR LIST_POPSICLE LIST_OBJECT_ICE LIST_OBJECT_CRACKER "
            "LIST_OBJECT_HONEY LIST_INDEX_BLOCKER LIST_COLOR LIST_OBJECT_18 LIST_PORTAL_INFO_18 SCORES SCORE TITLE "
            "MODE bossScripts bossMaxHealth popsiclesToCollect LIMIT EPISODE CRACK NUMBER_LEVEL GAME_PAUSE GAME_WIN "
            "GAME_LOSE ");
  EXPECT_EQ(shown["LIST_SPAWNTABLE"][1], Json::parse(R"({"type_SpawnTable": "bee", "value_SpawnTable": 0.25,
                                                         "data": 2})"));
  EXPECT_EQ(shown["LIST_OBJECT"][4], Json::parse(R"({"type_Object": "match_object", "color_Object": "red",
      "data_Object": 0, "modifierType_Object": "ice_cage", "row_Object": 1, "col_Object": 0})"));
  EXPECT_EQ(shown["LIST_PORTAL_INFO_18"][0], Json::parse(R"({"row": 2, "colum": 1, "data": 7,
                                                             "type": "portal_inlet"})"));
  EXPECT_EQ(shown["LIST_OBJECT_18"][1]["listSpawnTable"], nullptr) << "absent lists show as null";
  EXPECT_EQ(shown["LIST_OBJECT_18"][0]["listColor"], Json::parse(R"([{"color": "green", "value": 3.0}])"));
  EXPECT_EQ(shown["LIST_COLOR"][1]["value"], 1.5);
  EXPECT_EQ(shown["bossScripts"]["spawn_time_B"], 3);
  EXPECT_EQ(shown["SCORES"], Json::parse("[100, 200, 300]"));
  EXPECT_EQ(shown["CRACK"], 5);
  // 57 is the value a new store starts with, and showing a file by path leaves it alone.
  EXPECT_EQ(shown["NUMBER_LEVEL"], 57);
}

TEST(LevelCli, ShowStillPrintsWhatWasReadWhenReadingStops) {
  const ProcessOutput result = RunOrchard("level show " + testing::FixturePath("broken.json"));
  EXPECT_EQ(result.status, 1);
  // The error stream carries the file name and the reader's own log line, which keeps the JSON on
  // the output stream parseable.
  EXPECT_EQ(result.err, testing::FixturePath("broken.json") +
                            ": Got Errors...scores[3]: \"scores\" has more than three entries\n");
  const Json shown = Json::parse(result.out);
  // The first three scores were stored before the fourth one raised the error, so they are still
  // shown.
  EXPECT_EQ(shown["SCORES"], Json::parse("[100, 200, 300]"));
  EXPECT_EQ(shown["LIST_COLOR"], nullptr) << "read after the error";
}

TEST(LevelCli, BadCommandLinesGiveUsageAndStatusTwo) {
  // Covers a missing subcommand, too few or too many files, and unknown names at both levels.
  // Status 2 sets a wrong command line apart from status 1, which the tests above expect for bad
  // level files, and usage goes to the error stream only.
  for (const char* arguments : {"level", "level show", "level show a b", "level check", "level frob x", "frob"}) {
    const ProcessOutput result = RunOrchard(arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_NE(result.err.find("usage"), std::string::npos) << arguments;
    EXPECT_EQ(result.out, "") << arguments;
  }
}

}  // namespace
}  // namespace orchard
