// `orchard sim`, as the built executable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/lenient_json.h"
#include "support/orchard_process.h"

namespace orchard::sim {
namespace {

// Runs two levels of five games through the executable and reads the report back from stdout. Most
// figures are checked for type or for how they relate to each other, not for exact values, so a
// change in how the bot plays does not break the test.
TEST(SimCli, JsonHasEveryFigureOfEveryLevel) {
  const ProcessOutput run =
      RunOrchard("sim " + ShippedLevelPath(1) + " " + ShippedLevelPath(3) + " --games 5 --threads 2 --seed 4 --json" +
                 " --max-seconds 120");
  // Stops here on failure, since there would be no report to parse; the process's stderr says why.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "") << "no progress bar unless stderr is a terminal";
  const Json report = Json::parse(run.out);
  EXPECT_EQ(report["bot"], "greedy");
  EXPECT_EQ(report["seed"], 4);
  EXPECT_EQ(report["games"], 5);
  ASSERT_EQ(report["levels"].size(), 2u);
  for (const Json& level : report["levels"]) {
    EXPECT_EQ(level["games"], 5);
    // Each game falls under exactly one star count, lost games included, so the four counts add up
    // to the games played.
    int starred = 0;
    for (const char* stars : {"0", "1", "2", "3"}) starred += level["stars"][stars].get<int>();
    EXPECT_EQ(starred, 5);
    for (const char* figure : {"movesUsed", "movesLeft"}) {
      EXPECT_TRUE(level[figure]["mean"].is_number()) << figure;
      EXPECT_TRUE(level[figure]["best5"].is_number()) << figure;
    }
    EXPECT_LE(level["score"]["p10"].get<int>(), level["score"]["p50"].get<int>());
    EXPECT_LE(level["score"]["p50"].get<int>(), level["score"]["p90"].get<int>());
    EXPECT_TRUE(level["winRate"].is_number());
    EXPECT_TRUE(level["wins"].is_number());
    EXPECT_TRUE(level["difficulty"].is_string());
    EXPECT_TRUE(level["cutOff"].is_number());
    EXPECT_TRUE(level["cutOffBy"].is_object());
  }
  // Levels are reported in the order they were named on the command line, under the path as it was
  // given.
  EXPECT_EQ(report["levels"][0]["file"], ShippedLevelPath(1));
}

// One run writes both forms: the table people read goes to stdout, the CSV to the named file.
TEST(SimCli, TableOnStdoutAndCsvInTheFile) {
  // The process id keeps test processes running at the same time from writing to each other's
  // file.
  const std::string csv = ::testing::TempDir() + "orchard_sim_" + std::to_string(getpid()) + ".csv";
  const ProcessOutput run = RunOrchard("sim " + ShippedLevelPath(2) + " --games 3 --bot random --csv " + csv);
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream table(run.out);
  std::string header;
  std::string row;
  std::getline(table, header);
  std::getline(table, row);
  // A find from the back limited to position 0 matches only at the very start, so this asks
  // whether the header begins with the word.
  EXPECT_EQ(header.rfind("level", 0), 0u) << header;
  EXPECT_NE(header.find("win %"), std::string::npos);
  EXPECT_NE(row.find(ShippedLevelPath(2)), std::string::npos);
  EXPECT_NE(run.out.find("bot random"), std::string::npos);
  std::istringstream lines(ReadWholeFile(csv));
  std::getline(lines, header);
  std::getline(lines, row);
  EXPECT_EQ(header.rfind("file,games,wins,win_rate,stars_0", 0), 0u) << header;
  // The games column comes right after the file, so the row starts with the path and then 3.
  EXPECT_EQ(row.rfind(ShippedLevelPath(2) + ",3,", 0), 0u) << row;
  std::remove(csv.c_str());
}

// Status 2 means the command line itself was wrong, status 1 that a well-formed command named a
// file that could not be read. In both cases the message goes to stderr and stdout stays empty, so
// a script reading the output never takes an error for a report.
TEST(SimCli, BadArgumentsAndFilesSayWhatIsWrong) {
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  const std::vector<Case> cases{
      {"", 2, "orchard sim: at least one level FILE"},
      {ShippedLevelPath(1) + " --games 0", 2, "--games: expected a number of games above 0, got '0'"},
      {ShippedLevelPath(1) + " --bot oracle", 2, "--bot: expected random or greedy, got 'oracle'"},
      {ShippedLevelPath(1) + " --threads", 2, "--threads: needs a value"},
      {ShippedLevelPath(1) + " --fast", 2, "--fast: unknown option"},
      {"/no/such/level.json", 1, "/no/such/level.json: file: no such file"},
  };
  for (const Case& c : cases) {
    const ProcessOutput run = RunOrchard("sim " + c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    // Only part of stderr is matched, which leaves room for other text around the message.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.arguments;
  }
}

// Three seconds of game time are too few to finish this level, so both games are cut off. That is
// a finding about the level and not a failure of the command, hence status 0.
TEST(SimCli, ALevelThatCannotEndInItsBoundsIsReportedCutOff) {
  const ProcessOutput run = RunOrchard("sim " + ShippedLevelPath(2) + " --games 2 --max-seconds 3 --json");
  ASSERT_EQ(run.status, 0) << run.err;
  // Held by value because the parsed report is a temporary that is gone after this statement.
  const Json level = Json::parse(run.out)["levels"][0];
  EXPECT_EQ(level["cutOff"], 2);
  // Compares the whole object, so a reason that stopped no game must be absent and not listed with
  // 0.
  EXPECT_EQ(level["cutOffBy"], Json::parse(R"({"virtual time": 2})"));
  // Two of two games cut off is more than half, which outranks any win rate.
  EXPECT_EQ(level["difficulty"], "broken");
}

}  // namespace
}  // namespace orchard::sim
