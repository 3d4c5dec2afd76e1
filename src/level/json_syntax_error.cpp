/*
 * Finds the first place where a text breaks JSON syntax and describes it by line, column and
 * reason. The nlohmann event parser reports to an ErrorRecorder, so no document is built. The
 * recorded offset is then turned into a line and column by walking the text again; valid text
 * gives nullopt.
 */
#include "level/json_syntax_error.h"

#include <algorithm>

#include "platform/lenient_json.h"

namespace orchard {
namespace {

// Accepts every event and keeps the first error with its offset.
class ErrorRecorder final : public nlohmann::json_sax<Json> {
 public:
  // True tells the parser to carry on, so no valid value ends the parse early.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const Json::exception& error) override {
    position_ = position;
    message_ = error.what();
    // False stops the parse, so no later error can replace this one.
    return false;
  }

  std::size_t position() const { return position_; }
  const std::string& message() const { return message_; }

 private:
  std::size_t position_ = 0;
  std::string message_;
};

// The parser's message without its exception id and its own position.
std::string Reason(const std::string& message) {
  if (const auto column = message.find("column "); column != std::string::npos) {
    if (const auto colon = message.find(": ", column); colon != std::string::npos) return message.substr(colon + 2);
  }
  // A message without a column loses just its bracketed id.
  if (const auto id_end = message.find("] "); id_end != std::string::npos) return message.substr(id_end + 2);
  return message;
}

}  // namespace

std::optional<JsonSyntaxError> FindJsonSyntaxError(std::string_view text) {
  ErrorRecorder recorder;
  if (Json::sax_parse(text, &recorder)) return std::nullopt;
  // The parser counts the offending character as read.
  const std::size_t offset = std::min(recorder.position() > 0 ? recorder.position() - 1 : 0, text.size());
  JsonSyntaxError error;
  // In "[1,", a newline, a blank and "x", the newline resets the column to 1 and the blank makes
  // it 2, where the "x" stands. Text that ends too early is walked to its end.
  for (std::size_t i = 0; i < offset; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++error.line;
      error.column = 1;
    } else if ((byte & 0xC0) != 0x80) {  // UTF-8 continuation bytes extend the character before
      // A two-byte letter such as "é" adds one column, not two.
      ++error.column;
    }
  }
  error.reason = Reason(recorder.message());
  return error;
}

}  // namespace orchard
