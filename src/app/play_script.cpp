/*
 * Reads a script line by line into a list of timed events. ParsePlayScript drops the comment,
 * splits the rest into words and checks the time, then leaves the event word and its argument to
 * ReadEvent, which fills the event and returns an empty string or the problem. The first problem
 * stops the reading, and no partial script is returned.
 */
#include "app/play_script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace orchard::app {
namespace {

// Names match by exact case. The error text in ReadEvent repeats this list, so change both
// together.
constexpr std::array<std::pair<std::string_view, Key>, 5> kKeys{
    {{"N", Key::N}, {"R", Key::R}, {"F11", Key::F11}, {"F12", Key::F12}, {"Escape", Key::Escape}}};

// The words are views into the script's text, not copies. '\r' counts as a blank, so files with
// Windows line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    // The word is empty only when blanks ran to the end of the line.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

template <typename Number>
bool Parse(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

bool ParseFloat(std::string_view text, float& value) {
  double parsed = 0.0;
  // std::from_chars accepts "inf" and "nan" as numbers, hence the separate check.
  if (!Parse(text, parsed) || !std::isfinite(parsed)) return false;
  value = static_cast<float>(parsed);
  return true;
}

// "a<sep>b" into two parts.
bool SplitPair(std::string_view text, char separator, std::string_view& first, std::string_view& second) {
  // Cuts at the first separator: "3,2,1" gives "3" and "2,1", and the number parser then refuses
  // the second part.
  const std::size_t cut = text.find(separator);
  if (cut == std::string_view::npos) return false;
  first = text.substr(0, cut);
  second = text.substr(cut + 1);
  return true;
}

// The rest of the line after the event word; empty when it is fine.
std::string ReadPosition(std::string_view word, ScriptEvent& event) {
  // "270,480px" becomes "270,480" in pixels, and "3,2" stays in cells. A bare "px" is too short to
  // count as a suffix and fails below for want of a comma.
  event.pixels = word.size() > 2 && word.substr(word.size() - 2) == "px";
  if (event.pixels) word.remove_suffix(2);
  std::string_view x;
  std::string_view y;
  if (!SplitPair(word, ',', x, y) || !ParseFloat(x, event.x) || !ParseFloat(y, event.y)) {
    return "expected a position like 3,2 (cells) or 270,480px (pixels), got \"" + std::string(word) + "\"";
  }
  return {};
}

std::string ReadEvent(const std::vector<std::string_view>& words, ScriptEvent& event) {
  // A position must have no blank inside: "t=1 down 3, 2" makes four words and is refused.
  if (words.size() != 3) return "expected \"t=SECONDS EVENT ARGUMENT\"";
  const std::string_view what = words[1];
  const std::string_view argument = words[2];
  if (what == "down" || what == "move" || what == "up") {
    event.kind = what == "down" ? ScriptEvent::Kind::Down : what == "move" ? ScriptEvent::Kind::Move
                                                                            : ScriptEvent::Kind::Up;
    return ReadPosition(argument, event);
  }
  if (what == "key") {
    event.kind = ScriptEvent::Kind::Key;
    for (const auto& [name, key] : kKeys) {
      if (name == argument) {
        event.key = key;
        return {};
      }
    }
    return "unknown key \"" + std::string(argument) + "\" (N, R, F11, F12, Escape)";
  }
  if (what == "resize") {
    event.kind = ScriptEvent::Kind::Resize;
    std::string_view width;
    std::string_view height;
    if (!SplitPair(argument, 'x', width, height) || !Parse(width, event.width) || !Parse(height, event.height) ||
        event.width < 1 || event.height < 1) {
      return "expected a size like 360x640, got \"" + std::string(argument) + "\"";
    }
    return {};
  }
  return "unknown event \"" + std::string(what) + "\" (down, move, up, key, resize)";
}

}  // namespace

std::optional<PlayScript> ParsePlayScript(std::string_view text, std::string_view file, std::string& error) {
  PlayScript script;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline. Without this case npos + 1 would wrap to 0, and the same
    // text would be read again without end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    line = line.substr(0, line.find('#'));
    const std::vector<std::string_view> words = Words(line);
    // The line is already counted, so blank and comment lines keep the numbers in messages right.
    if (words.empty()) continue;

    const auto fail = [&](const std::string& what) {
      error = std::string(file) + ":" + std::to_string(lineNumber) + ": " + what;
      return std::nullopt;
    };
    ScriptEvent event;
    if (words[0].substr(0, 2) != "t=" || !Parse(words[0].substr(2), event.time) || !std::isfinite(event.time) ||
        event.time < 0.0) {
      return fail("expected a time like t=1.5, got \"" + std::string(words[0]) + "\"");
    }
    // Equal times are allowed, and such events keep their order in the file.
    if (!script.events.empty() && event.time < script.events.back().time) {
      return fail("time goes backwards");
    }
    if (const std::string problem = ReadEvent(words, event); !problem.empty()) return fail(problem);
    script.events.push_back(event);
  }
  return script;
}

}  // namespace orchard::app
