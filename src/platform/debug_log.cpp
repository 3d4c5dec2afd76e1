/*
 * Hands each wanted line to the sink and the kept list, and searches that list.
 */
#include "platform/debug_log.h"

#include <cstdio>

namespace orchard {

void DebugLog::Keep(LogLevel level, std::string_view text) {
  LogLine line{level, std::string(text)};
  // The sink goes first because the push moves the line away. With keeping off, Contains cannot
  // find the line later.
  if (sink_) sink_(line);
  if (keep_lines_) lines_.push_back(std::move(line));
}

bool DebugLog::Contains(std::string_view fragment) const {
  for (const auto& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

DebugLog::Sink DebugLog::StderrSink() {
  return [](const LogLine& line) {
    const char* prefix = line.level == LogLevel::Error ? "error: " : line.level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
  };
}

}  // namespace orchard
