#pragma once
// The level reader: turns a level document into the records of the session's
// level store. Reading stops at the first error and keeps what it has read.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "level/contance.h"
#include "level/level_records.h"
#include "platform/session.h"

namespace orchard {

// An error that stops the reading; the text names where it happened.
class LevelReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text resource holding level `number`: "MapBlendo" and the number.
std::string LevelResourceName(int number);

class ReadJson {
 public:
  explicit ReadJson(Session& session) : session_(session) {}

  // Resets the store's scalars and reads element `numberlevel` of data.level.
  // An error is logged as "Got Errors..." with its message and ends the reading.
  void ReadDataJson(std::string_view json, int numberlevel);
  // Loading a level for play: every existing list is emptied first, so each
  // list holds exactly this file's entries afterwards.
  void ReadMapData(std::string_view json);

  // "C_R" to a cell: the first piece is the column, the second the row; more
  // pieces are ignored; an absent key is cell (0, 0). Throws LevelReadError.
  static Index ReadString(std::optional<std::string_view> key);

  // ReadDataJson without the log: throws at the first error (a LevelReadError,
  // or the JSON parser's error), leaving in `store` what was read before it.
  static void ReadInto(Contance& store, std::string_view json, int numberlevel);

 private:
  Session& session_;
};

}  // namespace orchard
