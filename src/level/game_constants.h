/*
 * Gives the game its fixed tables and numbers as compile-time constants, with no state and no code
 * to run. Several entries depend on each other: combined lists are built from single entries, and
 * some tables line up by index with another table or with an enum. Check those pairings before
 * reordering or resizing a list.
 */
#pragma once
// Constants shared by the whole game: direction lists, board limits, the
// names of the level-file vocabulary and animation timings. Immutable, so
// every session may share them.
#include <array>
#include <string_view>

#include "level/direction.h"

namespace orchard {

// Used through its static members, so no instance is needed. Static constexpr members are
// implicitly inline, which lets many source files include this header without duplicate
// definitions.
struct GameConstants {
  // N must match the number of entries. Too many do not compile, but too few do: the rest become
  // Direction::UNKNOWN here, or empty text in a Names list.
  template <std::size_t N>
  using Directions = std::array<Direction, N>;
  template <std::size_t N>
  using Names = std::array<std::string_view, N>;

  // Direction lists.
  static constexpr Directions<2> DIRECTIONS_CHECK_MATCHABLE3{Direction::TOP, Direction::LEFT};
  // The three neighbours that make a two by two square with the cell itself at its bottom right.
  static constexpr Directions<3> DIRECTIONS_CHECK_MATCHABLE_2X2{Direction::LEFT, Direction::TOP, Direction::TOP_LEFT};
  static constexpr Directions<3> DIRECTIONS_CORNER1{Direction::LEFT, Direction::TOP, Direction::TOP_LEFT};
  static constexpr Directions<3> DIRECTIONS_CORNER2{Direction::RIGHT, Direction::TOP, Direction::TOP_RIGHT};
  static constexpr Directions<3> DIRECTIONS_CORNER3{Direction::RIGHT, Direction::BOTTOM, Direction::BOTTOM_RIGHT};
  static constexpr Directions<3> DIRECTIONS_CORNER4{Direction::BOTTOM, Direction::LEFT, Direction::BOTTOM_LEFT};
  // Goes clockwise from the top left corner. Each entry holds the two sides that meet at the
  // corner and the diagonal between them, so index 2 is right, bottom and bottom right.
  static constexpr std::array<Directions<3>, 4> CORNER_ARRAY{DIRECTIONS_CORNER1, DIRECTIONS_CORNER2,
                                                             DIRECTIONS_CORNER3, DIRECTIONS_CORNER4};
  static constexpr Directions<4> DIRECTIONS_SWAPPABLE{Direction::TOP, Direction::BOTTOM, Direction::LEFT,
                                                      Direction::RIGHT};
  // Holds the same four directions as DIRECTIONS_SWAPPABLE, but as a list of its own, so a change
  // to one leaves the other alone.
  static constexpr Directions<4> DIRECTIONS_TILE_CLEAR_AFFECTING{Direction::TOP, Direction::BOTTOM, Direction::LEFT,
                                                                 Direction::RIGHT};
  static constexpr Directions<2> DIRECTIONS_TILE_CLEAR_ROW{Direction::LEFT, Direction::RIGHT};
  static constexpr Directions<2> DIRECTIONS_TILE_CLEAR_COLUMN{Direction::TOP, Direction::BOTTOM};
  static constexpr Directions<4> DIRECTIONS_TILE_CLEAR_X{Direction::TOP_LEFT, Direction::TOP_RIGHT,
                                                         Direction::BOTTOM_RIGHT, Direction::BOTTOM_LEFT};
  // The four straight directions come first, then the diagonals. The reach table below is matched
  // by index, so both must be reordered together: LEFT at index 2 has reach 2, TOP_LEFT at index 4
  // has reach 1.
  static constexpr Directions<8> DIRECTIONS_TILE_CLEAR_BOMB{Direction::TOP,          Direction::BOTTOM,
                                                            Direction::LEFT,         Direction::RIGHT,
                                                            Direction::TOP_LEFT,     Direction::TOP_RIGHT,
                                                            Direction::BOTTOM_RIGHT, Direction::BOTTOM_LEFT};
  // Reach of the bomb in each direction of DIRECTIONS_TILE_CLEAR_BOMB.
  static constexpr std::array<int, 8> NUMBER_TILE_CLEAR_BOMB{2, 2, 2, 2, 1, 1, 1, 1};
  // On a square grid a diagonal step is this many times as long as a straight one.
  static constexpr float SQRT2 = 1.4142135f;

  // Scene names.
  static constexpr std::string_view LOADING_SCENE_NAME = "Loading";
  static constexpr std::string_view HOME_SCENE_NAME = "Home";
  static constexpr std::string_view LEVEL_SELECT_SCENE_NAME = "MapLevel";
  static constexpr std::string_view GAMEPLAY_SCENE_NAME = "GamePlay";
  static constexpr std::string_view OBJECT_EDITOR_SCENE_NAME = "ObjectEditor";

  // Mode names as written in level files.
  static constexpr std::string_view GAMEMODE_OREDER = "order_fulfillment";
  // SetGameMode compares the level's text with this name and the two below. The order name needs
  // no test there because it is the fallback.
  static constexpr std::string_view GAMEMODE_BOSS = "boss_battle";
  static constexpr std::string_view GAMEMODE_POSICLE = "popsicle";
  static constexpr std::string_view GAMEMODE_CLEAR_JUICE = "clear_juice";
  // Has the same order as GameManager::GameMode, so index 1 is the boss battle in both.
  static constexpr Names<4> GAMEMODE_NAMES{GAMEMODE_OREDER, GAMEMODE_BOSS, GAMEMODE_POSICLE, GAMEMODE_CLEAR_JUICE};

  // Board and rule numbers.
  static constexpr int MAP_WIDTH = 9;
  // Differs from MAP_WIDTH, so the two bounds cannot be exchanged: column 8 exists, row 8 does not
  // when counting from 0.
  static constexpr int MAP_HEIGHT = 8;
  static constexpr int TILE_POOLING_NUMBER = 100;
  static constexpr int MAX_COLOR = 6;
  static constexpr int numberStateFountain = 4;
  static constexpr int GRID_DYNAMIC_DATA_1X = 1;
  static constexpr int GRID_DYNAMIC_DATA_2X = 2;
  static constexpr int GRID_DYNAMIC_DATA_3X = 3;
  static constexpr int MAX_RESET = 200;
  static constexpr int CACHE_NUMBER_GRID_CHECKING = 16;
  static constexpr int MATCH3_MIN = 3;
  // A square is one cell plus the three neighbours in DIRECTIONS_CHECK_MATCHABLE_2X2, hence four.
  static constexpr int MATCH2X2_MIN = 4;

  // Switches.
  static constexpr bool ENABLE_SWAP_WITH_EMPTY_GRID = false;
  // Like the other switches, fixed at compile time: it cannot differ between levels or sessions.
  static constexpr bool DISPLAY_POINT_BUBBLE = false;
  static constexpr bool ENABLE_DIAGONAL_DROP = true;
  static constexpr bool ENABLE_SWAP_WHILE_PROCESS = false;
  static constexpr bool ENABLE_PATCH_SPAWNER = true;

  // Level-file vocabulary.
  static constexpr Names<25> TILE_TYPE_NAMES{
      "empty",       "invisible_brick", "match_object", "sugar",     "bee",          "ice_cube",     "muffin",
      "muffins",     "muff",            "muffs",        "cow",       "ice_cage",     "fountain",     "coconut_1",
      "coconut_2",   "yogurt_cup",      "yogurt",       "row_breaker", "column_breaker", "bomb_breaker", "rainbow",
      "x_breaker",   "magnet",          "x_rainbow",    "bomb_rainbow"};
  // "ice_cage" is also in TILE_TYPE_NAMES, so the word alone does not tell a modifier from a tile
  // type.
  static constexpr Names<4> TILE_MODIFIER_NAMES{"ice_cage", "watermelon_O", "watermelon_I", "color"};
  // The plain colours take the first six places, as many as MAX_COLOR; "any" and the random names
  // follow.
  static constexpr Names<11> TILE_COLOR_NAMES{"blue", "green",  "orange",  "purple",  "red",    "yellow",
                                              "any",  "random", "random2", "random3", "random4"};
  static constexpr std::string_view CRACKER_LAYER_NAME = "cracker";
  static constexpr std::string_view HONEY_LAYER_NAME = "honey";
  static constexpr std::string_view ICE_LAYER_NAME = "ice";
  // Built from the single names above, so each spelling is kept in one place.
  static constexpr Names<3> GRID_LAYER_NAMES{CRACKER_LAYER_NAME, HONEY_LAYER_NAME, ICE_LAYER_NAME};
  static constexpr std::string_view CONVEYOR_BELT_NAME = "conveyor_belt";
  static constexpr std::string_view PORTAL_INLET_NAME = "portal_inlet";
  static constexpr std::string_view PORTAL_OUTLET_NAME = "portal_outlet";
  static constexpr std::string_view SPAWNER_NAME = "spawner";
  static constexpr std::string_view POPSICLE_NAME = "popsicle";
  // Four square sets come first, then each oblong one in both orientations.
  static constexpr Names<8> POPSICLE_SET_NAMES{"set_1x1", "set_2x2", "set_3x3", "set_4x4",
                                               "set_1x2", "set_2x1", "set_2x4", "set_4x2"};
  // Lines up with DIRECTIONS_SWAPPABLE: index 2 is "left" here and LEFT there.
  static constexpr Names<4> CONVEYOR_DIRECTION_NAMES{"up", "down", "left", "right"};

  // Timings in seconds.
  static constexpr float SPEED_SWAP_TILE = 0.19f;
  static constexpr float SPEED_LIGHTNING_PROJECTILE_PER_GRID = 0.1f;
  // A duration, not a rate, so a larger value is slower: at 0.2 s for each cell, three cells take
  // 0.6 s.
  static constexpr float SPEED_PER_GRID = 0.2f;
  static constexpr float SPEED_DROP_TILE_EACH_STEP = 0.1f;
  static constexpr float TIME_SWAP_DELAY = 0.1f;
  static constexpr float TIME_BREAK_ANIMATION = 0.15f;
  static constexpr float TIME_BETWEEN_MAGIC_HITS = 0.1f;
  static constexpr float TIME_FINISH_MOVING_ANIMATION = 0.0f;
  static constexpr float TIME_DELAY_BEFORE_SPECIAL_SWAP_EFFECT = 0.03f;
  static constexpr float TIME_DELAY_AFTER_REROLLMAP = 0.1f;
  static constexpr float TIME_DELAY_BEFORE_SHOWING_HELP = 10.0f;
  static constexpr float TIME_GAMEPLAY_SHOWUP = 0.75f;
  static constexpr float TIME_HUD_OBJECTIVE = 0.1f;
  static constexpr float TIME_MOVE_HELP = 0.4f;
  static constexpr float TIME_MOVE_MAP_TO_PLAY = 0.5f;
  // The length of one leg in TimedMove: Squash lasts one leg, Bounce two, which makes 0.2 s.
  static constexpr float TIME_TILE_BOUNE = 0.1f;
  static constexpr float TIME_CLEAR_TILE = 0.3f;
  static constexpr float TIME_COMBINED_TILE = 0.25f;
  static constexpr float TIME_TRANSFORM_PROCESS = 0.2f;
  static constexpr float TIME_ROTATE_TILE = 0.5f;
  static constexpr float TIME_TO_MOVE_NEAR_MAGNET = 0.3f;
  static constexpr float TIME_DELAY_ACTIVE_AFTER_TRANSFORM_BOOSTER = 0.3f;
  static constexpr float TIME_FIRE_ROCKET = 0.75f;
  // A distance, not a time: how far TimedMove::Bounce carries a node past the centre, in local
  // units.
  static constexpr float TILE_BOUNCE = 0.1f;
  // Squash takes this from the width and adds it to the height. It must stay below 1, or the width
  // reaches zero or turns negative.
  static constexpr float TILE_SCALE_DROP = 0.1f;
  // Bounce uses this the other way round, 1.1 wide and 0.9 high, and it needs the same upper
  // bound.
  static constexpr float TILE_SCALE_BOUNCE = 0.1f;
};

}  // namespace orchard
