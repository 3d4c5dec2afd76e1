// `orchard run`, as the built executable: a shipped level played headless
// through the touch path, its report and its trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/lenient_json.h"
#include "support/orchard_process.h"

namespace orchard {
namespace {

// Level 1's hint is 3,1 with 4,1; 3,1 with 3,2 forms nothing; 0,0 and 5,5 are no neighbours.
const std::string kSwaps = " --swap 3,1:4,1 --swap 3,1:3,2 --swap 0,0:5,5";

TEST(RunCommand, ReportsTheLevelAfterEachSwapAndTheBoardItSettledOn) {
  const ProcessOutput run = RunOrchard("run " + ShippedLevelPath(1) + kSwaps);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Json report = Json::parse(run.out);
  EXPECT_EQ(report["level"], 1);
  EXPECT_EQ(report["state"], "playing");
  EXPECT_EQ(report["cut_off"], false);
  EXPECT_EQ(report["moves_left"], 21 - 1);
  EXPECT_GT(report["score"].get<int>(), 0);
  EXPECT_EQ(report["stars"], 0);
  std::vector<std::string> results;
  for (const Json& swap : report["swaps"]) results.push_back(swap["result"]);
  EXPECT_EQ(results, (std::vector<std::string>{"swapped", "bounced", "ignored"}));
  EXPECT_EQ(report["swaps"][0]["from"], Json::array({3, 1}));
  const Json& board = report["board"];
  EXPECT_EQ(board["width"], 9);
  EXPECT_EQ(board["height"], 8);
  ASSERT_EQ(board["cells"].size(), 72u);
  const Json& corner = board["cells"][0];
  EXPECT_EQ(corner["c"], 0);
  EXPECT_EQ(corner["r"], 0);
  EXPECT_EQ(corner["hole"], false);
  EXPECT_EQ(corner["tile"]["type"], "match_object");
  EXPECT_TRUE(corner["tile"].contains("color") && corner["tile"].contains("modifier") && corner["tile"].contains("data"));
  EXPECT_FALSE(corner.contains("layer")) << "level 1 has no layers";
}

TEST(RunCommand, TheSameLevelSeedSwapsAndFrameTimeGiveTheSameReportAndTrace) {
  for (const char* dt : {"1/60", "1/240", "0"}) {
    SCOPED_TRACE(dt);
    // Level 6's hint at seed 5 is 2,0 with 2,1; then a swap of what the board holds by then.
    const std::string arguments = ShippedLevelPath(6) + " --seed 5 --swap 2,0:2,1 --swap 4,4:4,5 --trace --dt " + dt;
    const ProcessOutput first = RunOrchard("run " + arguments);
    ASSERT_EQ(first.status, 0);
    const ProcessOutput second = RunOrchard("run " + arguments);
    EXPECT_EQ(second.out, first.out);
    EXPECT_EQ(second.err, first.err);
    const std::vector<Json> lines = TraceLines(first.err);
    ASSERT_FALSE(lines.empty());
    double last = 0.0;
    std::vector<std::string> seen;
    for (const Json& line : lines) {
      ASSERT_TRUE(line.contains("t") && line.contains("event")) << line.dump();
      EXPECT_GE(line["t"].get<double>(), last) << "in time order";
      last = line["t"].get<double>();
      seen.push_back(line["event"]);
    }
    for (const char* event : {"playing", "swap", "move", "phase_opened", "cleared", "score", "spawned", "pause",
                              "drop", "cascade", "phase_closed", "state_check"}) {
      EXPECT_NE(std::find(seen.begin(), seen.end(), event), seen.end()) << event;
    }
  }
}

TEST(RunCommand, RunsForTheSecondsAskedWithTheHintOnTheIdleBoard) {
  for (const char* dt : {"1/60", "0"}) {
    SCOPED_TRACE(dt);
    const ProcessOutput run = RunOrchard("run " + ShippedLevelPath(1) + " --seconds 12 --trace --dt " + dt);
    ASSERT_EQ(run.status, 0);
    const Json report = Json::parse(run.out);
    EXPECT_NEAR(report["time"].get<double>(), 12.0, 1.0 / 60.0);
    EXPECT_EQ(report["cut_off"], false);
    int hints = 0;
    for (const Json& line : TraceLines(run.err)) hints += line["event"] == "hint" ? 1 : 0;
    EXPECT_EQ(hints, 1) << "10 s after the opening's turn ended";
  }
}

// Event-driven, the clock jumps from event to event: the game is the one a
// fine fixed step plays, ending a little sooner.
TEST(RunCommand, EventDrivenPlaysTheGameOfAFineFixedStep) {
  const std::string arguments = "run " + ShippedLevelPath(6) + " --seed 5 --swap 2,0:2,1 --swap 4,4:4,5 --dt ";
  const ProcessOutput events = RunOrchard(arguments + "0");
  const ProcessOutput fixed = RunOrchard(arguments + "1/1000");
  ASSERT_EQ(events.status, 0);
  ASSERT_EQ(fixed.status, 0);
  Json eventReport = Json::parse(events.out);
  Json fixedReport = Json::parse(fixed.out);
  EXPECT_LE(eventReport["time"].get<double>(), fixedReport["time"].get<double>());
  EXPECT_GT(eventReport["time"].get<double>(), fixedReport["time"].get<double>() - 0.1);
  for (Json* report : {&eventReport, &fixedReport}) {
    report->erase("dt");
    report->erase("time");
    // Dialog times are stamped by the clock as well.
    for (Json& dialog : (*report)["dialogs"]) dialog.erase("t");
  }
  EXPECT_EQ(eventReport, fixedReport);
  EXPECT_EQ(eventReport["swaps"][0]["result"], "swapped");
}

TEST(RunCommand, BadArgumentsAndFilesFailWithOneLine) {
  const struct {
    std::string arguments;
    int status;
    std::string first;  // the first line of standard error
  } cases[] = {
      {"", 2, "orchard run: a level FILE comes first"},
      {ShippedLevelPath(1) + " --dt 2", 2,
       "orchard run: --dt: expected 0 (event-driven) or a frame time above 0 and at most 1 second, got '2'"},
      {ShippedLevelPath(1) + " --swap 3,1", 2, "orchard run: --swap: expected two cells as C,R:C,R, got '3,1'"},
      {ShippedLevelPath(1) + " --seed", 2, "orchard run: --seed: needs a value"},
      {ShippedLevelPath(1) + " --fast 1", 2, "orchard run: --fast: unknown option"},
      {"/no/such/level.json", 1, "/no/such/level.json: file: no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProcessOutput run = RunOrchard("run " + c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.first);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace orchard
