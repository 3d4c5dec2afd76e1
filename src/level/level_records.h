#pragma once
// Plain records a level file is read into. Field names are the level store's
// own; the board, spawner, goals and boss read them.
#include <optional>
#include <string>
#include <vector>

namespace orchard {

// A cell address; row 0 is the bottom row.
struct Index {
  int row = 0;
  int col = 0;
  bool operator==(const Index&) const = default;
};

// Starting content of a cell ("objects"), or an ice, cracker or honey layer entry.
struct P_Object {
  std::string type_Object;
  std::string color_Object;
  int data_Object = 0;
  std::string modifierType_Object;
  int row_Object = 0;
  int col_Object = 0;
  bool operator==(const P_Object&) const = default;
};

struct P_SpawnTable {
  std::string type_SpawnTable;
  float value_SpawnTable = 0;  // chance from 0 to 1
  int data = 0;
  bool operator==(const P_SpawnTable&) const = default;
};

struct P_ForcedSpawnQueue {
  std::string type_ForcedSpawnQueue;
  std::string value_ForcedSpawnQueue;  // colour name
  bool operator==(const P_ForcedSpawnQueue&) const = default;
};

struct P_Color {
  std::string color;
  float value = 0;
  bool operator==(const P_Color&) const = default;
};

struct P_Goal_Object {
  int value_Goal_Object = 0;
  std::string type_Goal_Object;
  std::string object_type_Goal_Object;
  std::string color_Goal_Object;
  bool operator==(const P_Goal_Object&) const = default;
};

struct P_Conveyor_Belt {
  std::string type_Conveyor_Belt;
  int to_column = 0;
  int from_column = 0;
  int to_row = 0;
  int from_row = 0;
  bool operator==(const P_Conveyor_Belt&) const = default;
};

struct P_Conveyor {
  int row_Conveyor = 0;
  int column_Conveyor = 0;
  std::string data_Conveyor;  // "up", "down", "left" or "right"
  std::string type_Conveyor;
  bool operator==(const P_Conveyor&) const = default;
};

struct P_Color_Grid {
  int row_Color_Grid = 0;
  int column_Color_Grid = 0;
  std::string color_Color_Grid;
  bool operator==(const P_Color_Grid&) const = default;
};

struct P_Popsicle {
  int col_Popsicle = 0;
  int row_Popsicle = 0;
  std::string data_Popsicle;
  std::string type_Popsicle;
  bool operator==(const P_Popsicle&) const = default;
};

struct P_Portal {
  int row = 0;
  int colum = 0;
  int data = 0;  // pairs an inlet with its outlet
  std::string type;
  bool operator==(const P_Portal&) const = default;
};

// A spawner cell with its own settings. Held by shared pointer: the spawner
// consumes its forced queue in place. Lists the file does not give stay absent.
struct P_Object_18 {
  int row = 0;
  int column = 0;
  std::string type;
  std::optional<std::vector<P_ForcedSpawnQueue>> listForcedSpawn;
  std::optional<std::vector<P_SpawnTable>> listSpawnTable;
  std::optional<std::vector<P_Color>> listColor;
  bool operator==(const P_Object_18&) const = default;
};

struct P_BossScripts {
  int quantity_B = 0;
  int data_B = 0;
  std::string object_type_B;
  int delay_B = 0;
  std::string type_B;
  int spawn_time_B = 0;
  std::string color_B;
  bool operator==(const P_BossScripts&) const = default;
};

}  // namespace orchard
