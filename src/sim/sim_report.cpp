/*
 * Turns a finished SimReport into JSON, CSV or an aligned text table. The three writers only
 * format figures that are already worked out, and share small helpers for rounding, padding and
 * quoting. They differ in precision: a win rate of one in three is 0.33 in the JSON, 0.3333 in the
 * CSV and 33.3 in the table.
 */
#include "sim/sim_report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace orchard::sim {
namespace {

std::string Fixed(double value, int decimals) {
  // Room for 31 characters and the terminator; snprintf cuts longer text rather than writing past
  // the end.
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  return text.data();
}

// Two decimals are all a mean of moves needs, and keep the output stable.
double Rounded(double value) { return std::stod(Fixed(value, 2)); }

Json MeanAndBestJson(const MeanAndBest& figure) {
  return Json{{"mean", Rounded(figure.mean)}, {"best5", Rounded(figure.best5)}};
}

// Why games were cut off, by reason, the reasons that happened only.
Json CutOffJson(const LevelStats& stats) {
  // Starts as an empty object, so the field keeps its type when no game was cut off.
  Json reasons = Json::object();
  // Starts at 1 to pass over CutOff::None, which is no reason.
  for (int reason = 1; reason < CUT_OFF_COUNT; ++reason) {
    const int count = stats.cutOffBy[static_cast<std::size_t>(reason)];
    if (count > 0) reasons[std::string(CutOffName(static_cast<CutOff>(reason)))] = count;
  }
  return reasons;
}

std::string Pad(const std::string& text, std::size_t width, bool left = false) {
  // Text at or over the width comes back whole, never cut. Width counts bytes, and `left` puts the
  // text first and the spaces after it.
  if (text.size() >= width) return text;
  const std::string fill(width - text.size(), ' ');
  return left ? text + fill : fill + text;
}

// A CSV field: quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text) {
  // Plain text passes through unchanged. Otherwise the field is wrapped in quotes and each inner
  // quote doubled, so a"b,c becomes "a""b,c".
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

Json ReportJson(const SimReport& report) {
  Json levels = Json::array();
  for (const LevelReport& level : report.levels) {
    const LevelStats& s = level.stats;
    levels.push_back(Json{
        {"file", level.file},
        {"games", s.games},
        {"wins", s.wins},
        {"winRate", Rounded(s.winRate)},
        {"stars", Json{{"0", s.stars[0]}, {"1", s.stars[1]}, {"2", s.stars[2]}, {"3", s.stars[3]}}},
        {"movesUsed", MeanAndBestJson(s.movesUsed)},
        {"movesLeft", MeanAndBestJson(s.movesLeft)},
        {"score", Json{{"p10", s.scoreP10}, {"p50", s.scoreP50}, {"p90", s.scoreP90}}},
        {"difficulty", std::string(s.difficulty)},
        {"cutOff", s.cutOff},
        {"cutOffBy", CutOffJson(s)},
    });
  }
  // A `dt` of 0 is how a reader of the JSON tells the event-driven clock, whatever `report.dt`
  // holds.
  return Json{{"bot", report.bot},
              {"seed", report.seed},
              {"games", report.gamesPerLevel},
              {"dt", report.eventDriven ? 0.0f : report.dt},
              {"levels", levels}};
}

std::string ReportCsv(const SimReport& report) {
  std::ostringstream out;
  // These names must stay in the order the loop below writes its values, star counts included,
  // since nothing else ties a column to its title.
  out << "file,games,wins,win_rate,stars_0,stars_1,stars_2,stars_3,moves_used_mean,moves_used_best5,"
         "moves_left_mean,moves_left_best5,score_p10,score_p50,score_p90,difficulty,cut_off\n";
  for (const LevelReport& level : report.levels) {
    const LevelStats& s = level.stats;
    out << CsvField(level.file) << ',' << s.games << ',' << s.wins << ',' << Fixed(s.winRate, 4);
    for (const int count : s.stars) out << ',' << count;
    out << ',' << Fixed(s.movesUsed.mean, 2) << ',' << Fixed(s.movesUsed.best5, 2) << ','
        << Fixed(s.movesLeft.mean, 2) << ',' << Fixed(s.movesLeft.best5, 2) << ',' << s.scoreP10 << ','
        << s.scoreP50 << ',' << s.scoreP90 << ',' << CsvField(std::string(s.difficulty)) << ',' << s.cutOff
        << '\n';
  }
  return out.str();
}

std::string ReportTable(const SimReport& report) {
  const std::vector<std::string> header{"level",      "games",       "win %",       "stars 0/1/2/3",
                                        "moves used", "moves left",  "score p10/50/90", "difficulty",
                                        "cut off"};
  // The header is an ordinary row, so its titles count towards the column widths and are padded
  // like the rest.
  std::vector<std::vector<std::string>> rows{header};
  for (const LevelReport& level : report.levels) {
    const LevelStats& s = level.stats;
    rows.push_back({level.file, std::to_string(s.games), Fixed(100.0 * s.winRate, 1),
                    std::to_string(s.stars[0]) + "/" + std::to_string(s.stars[1]) + "/" + std::to_string(s.stars[2]) +
                        "/" + std::to_string(s.stars[3]),
                    Fixed(s.movesUsed.mean, 1) + " (" + Fixed(s.movesUsed.best5, 1) + ")",
                    Fixed(s.movesLeft.mean, 1) + " (" + Fixed(s.movesLeft.best5, 1) + ")",
                    std::to_string(s.scoreP10) + "/" + std::to_string(s.scoreP50) + "/" + std::to_string(s.scoreP90),
                    std::string(s.difficulty), std::to_string(s.cutOff)});
  }
  // Each column becomes as wide as its longest cell. `widths` has one entry per header title, so a
  // row must not have more cells than the header.
  std::vector<std::size_t> widths(header.size(), 0);
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::ostringstream out;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Names and words to the left, figures to the right.
      const bool left = i == 0 || i == 7;
      out << (i == 0 ? "" : "  ") << Pad(row[i], widths[i], left);
    }
    out << '\n';
  }
  // The closing line names what is needed to repeat the run. A fixed step shows four decimals, so
  // 1/60 reads as 0.0167 s.
  out << "bot " << report.bot << ", seed " << report.seed << ", "
      << (report.eventDriven ? std::string("event-driven clock") : "fixed step " + Fixed(report.dt, 4) + " s")
      << "; moves as mean (best 5 % of games)\n";
  return out.str();
}

}  // namespace orchard::sim
