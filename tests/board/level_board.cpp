/*
 * Turns small text pictures into level objects, starts a whole scene from one on its own session,
 * and reads the board back as a picture. Pictures are written top row first while board rows count
 * from the bottom, so the row index is flipped on the way in and again on the way out. Letters
 * become level records and pass through the level reader instead of being set on cells directly.
 */
#include "level_board.h"

#include <cctype>
#include <map>

#include "board/tile_names.h"
#include "level/level_text.h"

namespace orchard::testing {
namespace {

const std::map<char, std::string> kColorOfLetter{{'r', "red"},    {'g', "green"}, {'b', "blue"},
                                                 {'y', "yellow"}, {'p', "purple"}, {'o', "orange"}};

std::string ObjectAt(int column, int row, char letter) {
  const std::string key = "\"" + std::to_string(column) + "_" + std::to_string(row) + "\": ";
  if (letter == '#') return key + R"({"type": "empty"})";
  // A letter outside the table, such as '?', is written as colour "any".
  const auto color = kColorOfLetter.find(static_cast<char>(std::tolower(letter)));
  const std::string modifier = std::isupper(letter) ? R"(, "modifierType": "ice_cage")" : "";
  return key + R"({"type": "match_object", "color": ")" + (color != kColorOfLetter.end() ? color->second : "any") +
         "\"" + modifier + "}";
}

char LetterOf(const Grid& grid) {
  if (grid.IsHole()) return '#';
  if (grid.tile == nullptr) return '.';
  const TileData& data = grid.tile->tileData;
  if (data.tileType != TileData::TileType::match_object) return '*';
  const char letter = TileColorName(data.tileColor)[0];
  const bool caged = data.tileModifierType == TileData::TileModifierType::ice_cage;
  return caged ? static_cast<char>(std::toupper(letter)) : letter;
}

}  // namespace

std::string PictureLevel(const std::vector<std::string>& rows, const std::string& members) {
  const int height = static_cast<int>(rows.size());
  // The first row sets the width, so every other row needs at least as many characters.
  const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
  std::string objects;
  for (int row = 0; row < height; ++row) {
    const std::string& line = rows[static_cast<std::size_t>(height - 1 - row)];
    for (int column = 0; column < width; ++column) {
      const char letter = line[static_cast<std::size_t>(column)];
      if (letter == '.') continue;
      objects += (objects.empty() ? "" : ", ") + ObjectAt(column, row, letter);
    }
  }
  std::string level = "{\"width\": " + std::to_string(width) + ", \"height\": " + std::to_string(height) +
                      ", \"objects\": {" + objects + "}";
  // Looks for the quoted name anywhere in the members; finding it leaves the default colours out.
  // Orange is not among the defaults.
  if (members.find("\"colors\"") == std::string::npos) {
    level += R"(, "colors": {"red": 1, "green": 1, "blue": 1, "yellow": 1, "purple": 1})";
  }
  if (!members.empty()) level += ", " + members;
  return level + "}";
}

LevelBoard::LevelBoard(const std::string& levelObject, std::uint64_t seed)
    : session(SessionOptions{.seed = seed}), scene(session, LevelDocument(levelObject)) {
  scene.Start();
  // The game loop is held: these tests take the board's steps themselves.
  scene.gamePlayController.gameInterceptorCount = 1;
}

Grid& LevelBoard::At(int column, int row) {
  // The column must lie within the width: a larger one would name a cell of the next row, which
  // at() cannot notice.
  return *scene.mapController.gridList.at(static_cast<std::size_t>(row * Width() + column));
}

std::vector<std::string> LevelBoard::Picture() {
  std::vector<std::string> rows;
  for (int row = Height() - 1; row >= 0; --row) {
    std::string line;
    for (int column = 0; column < Width(); ++column) line += LetterOf(At(column, row));
    rows.push_back(line);
  }
  return rows;
}

}  // namespace orchard::testing
