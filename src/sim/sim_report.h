#pragma once
// What `orchard sim` reports: per level, the figures of LevelStats, as a
// table for people, JSON and CSV for scripts. Nothing here depends on the
// number of threads or the machine, so the same run gives the same text.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lenient_json.h"
#include "sim/level_stats.h"

namespace orchard::sim {

struct LevelReport {
  std::string file;
  LevelStats stats;
};

struct SimReport {
  std::string bot;
  std::uint64_t seed = 0;
  int gamesPerLevel = 0;
  bool eventDriven = true;
  float dt = 0.0f;  // the fixed step when not event-driven
  std::vector<LevelReport> levels;
};

std::string ReportTable(const SimReport& report);
Json ReportJson(const SimReport& report);
// A header line, then one line per level.
std::string ReportCsv(const SimReport& report);

}  // namespace orchard::sim
