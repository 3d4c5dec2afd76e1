// Arbitrary bytes through the level reader, the checker and the store's JSON
// view. Beyond not crashing, the reader and the checker must agree on whether
// the reading stops: the checker exists to predict exactly that.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "level/level_check.h"
#include "level/level_json.h"
#include "level/read_json.h"
#include "platform/session.h"

namespace {

bool CheckerSaysReadingStops(const std::vector<orchard::LevelProblem>& problems) {
  for (const orchard::LevelProblem& problem : problems) {
    if (problem.what.find("the game stops reading the level here") != std::string::npos ||
        problem.what.rfind("not valid JSON", 0) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  orchard::Session session;
  orchard::ReadJson(session).ReadMapData(text);
  bool reader_stopped = false;
  for (const orchard::LogLine& line : session.log.lines()) {
    reader_stopped = reader_stopped || line.level == orchard::LogLevel::Error;
  }
  const std::string shown = orchard::LevelStoreToJson(session.contance).dump(-1, ' ', false,
                                                                             orchard::Json::error_handler_t::replace);

  const auto problems = orchard::CheckLevel(text);
  std::size_t report_size = 0;
  for (const orchard::LevelProblem& problem : problems) report_size += orchard::FormatProblem("f", problem).size();

  if (reader_stopped != CheckerSaysReadingStops(problems)) {
    std::fprintf(stderr, "reader stopped: %d, checker says it stops: %d\n", reader_stopped ? 1 : 0,
                 reader_stopped ? 0 : 1);
    std::abort();
  }
  return shown.empty() || report_size > text.size() * 1000 + 100000 ? 1 : 0;
}
