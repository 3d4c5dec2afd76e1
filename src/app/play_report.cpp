/*
 * Gathers what the first finger did during a run and turns it, with the final state of the level,
 * into one JSON object. RecordTouches appends to touches_ while the run goes on, and ToJson reads
 * that list together with the HUD and pieces as they stand when it is called.
 */
#include "app/play_report.h"

#include <algorithm>
#include <cmath>

namespace orchard::app {
namespace {

// The touch reader's names for the phases: a finger held still counts as moving.
const char* PhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "BEGIN";
    case TouchPhase::Moved:
    case TouchPhase::Stationary: return "MOVE";
    case TouchPhase::Ended: return "END";
    case TouchPhase::Canceled: return "CANCEL";
  }
  return "";
}

// Rounds to three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
double Milliseconds(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

}  // namespace

void PlayReport::RecordTouches(const IInput& input, const LevelPlay& play, double time) {
  if (input.touchCount() == 0) return;
  const Touch& touch = input.GetTouch(0);
  // A finger held still adds no record, so a long press does not fill the report with one entry a
  // frame.
  if (touch.phase == TouchPhase::Stationary) return;
  touches_.push_back({time, touch.phase, play.CellAt(touch.position)});
}

Json PlayReport::ToJson(const LevelPlay& play, int frames, double seconds) const {
  const HudState hud = play.Hud();
  Json report;
  report["level"] = hud.level;
  report["title"] = hud.title;
  report["frames"] = frames;
  report["seconds"] = Milliseconds(seconds);
  report["moves"] = hud.moves;
  report["score"] = hud.score;
  report["stars"] = std::count(hud.stars.begin(), hud.stars.end(), true);
  report["interfaceScale"] = play.InterfaceScale();
  Json touches = Json::array();
  for (const TouchRecord& touch : touches_) {
    Json entry;
    entry["time"] = Milliseconds(touch.time);
    entry["phase"] = PhaseName(touch.phase);
    // A touch off the grid is written as null.
    entry["cell"] = touch.cell ? Json::array({touch.cell->column, touch.cell->row}) : Json();
    touches.push_back(entry);
  }
  report["touches"] = touches;
  // Row 0 first, as in the level files.
  const std::vector<std::string> pieces = play.Pieces();
  Json board = Json::array();
  for (int row = 0; row < play.rows(); ++row) {
    Json line = Json::array();
    for (int column = 0; column < play.columns(); ++column) {
      // Pieces is one flat list, row after row: with 9 columns, column 3 of row 2 is at 2 * 9 + 3
      // = 21.
      line.push_back(pieces[static_cast<std::size_t>(row * play.columns() + column)]);
    }
    board.push_back(line);
  }
  report["board"] = board;
  return report;
}

}  // namespace orchard::app
