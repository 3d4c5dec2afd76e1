// `orchard run --trace` on a level with a row breaker that a swap sets off:
// the trace shows the blast, its cell, the cells it hit and when.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/lenient_json.h"
#include "support/orchard_process.h"

namespace orchard {
namespace {

// Top row first. The swap of 2,0 with 2,1 lines up three reds with the breaker.
constexpr const char* kLevel = R"({"data": {"level": [{"width": 5, "height": 3,
  "colors": {"red": 1, "green": 1, "blue": 1, "yellow": 1, "purple": 1}, "limit": [{"value": 20}],
  "objects": {
    "0_2": {"type": "match_object", "color": "green"}, "1_2": {"type": "match_object", "color": "yellow"},
    "2_2": {"type": "match_object", "color": "purple"}, "3_2": {"type": "match_object", "color": "green"},
    "4_2": {"type": "match_object", "color": "yellow"},
    "0_1": {"type": "match_object", "color": "yellow"}, "1_1": {"type": "match_object", "color": "purple"},
    "2_1": {"type": "match_object", "color": "red"}, "3_1": {"type": "match_object", "color": "purple"},
    "4_1": {"type": "match_object", "color": "green"},
    "0_0": {"type": "row_breaker", "color": "red"}, "1_0": {"type": "match_object", "color": "red"},
    "2_0": {"type": "match_object", "color": "blue"}, "3_0": {"type": "match_object", "color": "yellow"},
    "4_0": {"type": "match_object", "color": "red"}}}]}})";

std::vector<Json> TraceOfRun(const std::string& arguments) {
  const std::string level = ::testing::TempDir() + "specials_run_" + std::to_string(getpid()) + ".json";
  std::ofstream(level) << kLevel;
  const ProcessOutput run = RunOrchard("run " + level + " " + arguments);
  std::remove(level.c_str());
  EXPECT_EQ(run.status, 0) << run.err;
  return TraceLines(run.err);
}

TEST(SpecialRunTrace, ShowsTheBlastItsCellTheCellsItHitAndWhen) {
  const std::vector<Json> lines = TraceOfRun("--swap 2,0:2,1 --trace");
  std::vector<Json> fired;
  double swapTime = -1.0;
  for (const Json& line : lines) {
    if (line["event"] == "swap" && swapTime < 0.0) swapTime = line["t"].get<double>();
    if (line["event"] == "special_fired") fired.push_back(line);
  }
  ASSERT_GE(swapTime, 0.0);
  ASSERT_FALSE(fired.empty());
  const Json& blast = fired.front();
  EXPECT_EQ(blast["type"], "row_breaker");
  EXPECT_EQ(blast["color"], "red");
  EXPECT_EQ(blast["cell"], Json::array({0, 0}));
  EXPECT_EQ(blast["cells"], Json::array({Json::array({1, 0}), Json::array({2, 0}), Json::array({3, 0}),
                                        Json::array({4, 0})}));
  // The pieces change cells for 0.19 s before the match is resolved.
  const double firedAt = blast["t"].get<double>();
  EXPECT_NEAR(firedAt - swapTime, 0.19, 0.02);
  // The last cell of the row leaves 0.3 s later.
  bool cornerCleared = false;
  for (const Json& line : lines) {
    if (line["event"] == "cleared" && line["cell"] == Json::array({4, 0}) && line["t"].get<double>() < firedAt + 0.5) {
      EXPECT_NEAR(line["t"].get<double>() - firedAt, 0.3, 0.02);
      cornerCleared = true;
    }
  }
  EXPECT_TRUE(cornerCleared);
}

}  // namespace
}  // namespace orchard
