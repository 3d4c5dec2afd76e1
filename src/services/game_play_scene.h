#pragma once
// The level scene ("GamePlay"): it owns the level's components, wires them to
// each other and into the session, reads the level and builds the board.
// Everything here lives as long as the level is played.
#include <string_view>

#include "board/border_painter.h"
#include "board/grid_spawner.h"
#include "board/map_building.h"
#include "board/pooling_manager.h"
#include "board/tile_manager_match3.h"
#include "board/tile_spawner.h"
#include "goals/count_star_level.h"
#include "goals/popup_game.h"
#include "level/read_json.h"
#include "pieces/effect_controller.h"
#include "platform/hit_test.h"
#include "turn/game_loop_services.h"
#include "turn/game_play_controller.h"
#include "turn/input_control_match3.h"
#include "turn/input_processor_match3.h"
#include "turn/map_condition_checker_match2x2.h"
#include "turn/map_condition_checker_match3.h"
#include "turn/map_controller.h"
#include "turn/no_more_move_bottle.h"
#include "turn/touch_input_handler.h"

namespace orchard {

class IInput;
class Session;

class GamePlayScene {
 public:
  // Reads the level of Contance.NUMBER_LEVEL from the session's resources.
  explicit GamePlayScene(Session& session);
  // Reads the level from `levelText` instead, as that level number.
  GamePlayScene(Session& session, std::string_view levelText);
  // Plays a level read once for many games (see ReadJson::ReadInto).
  GamePlayScene(Session& session, const Contance& level);
  GamePlayScene(const GamePlayScene&) = delete;
  GamePlayScene& operator=(const GamePlayScene&) = delete;

  // The scene starts: the board is built and its opening begins; the game
  // loop runs from the next frame.
  void Start();
  // The platform's touches and keys.
  void SetInput(const IInput& input);
  // For a game no window shows: the board and its pieces are made without the
  // pictures only a window draws, and no part of the game makes effects,
  // which only a window draws too. Before Start.
  void LeaveOutWindowPictures();

  // In the order they are made; the pool outlives the board.
  PopupGame popupGame;
  GameLoopServices loopServices;
  CountStarLevel countStarLevel;
  EffectController effectController;
  PoolingManager poolingManager;
  MapController mapController;
  GamePlayController gamePlayController;
  GridSpawner gridSpawner;
  TileSpawner tileSpawner;
  BorderPainter borderPainter;
  TileManagerMatch3 tileManager;
  MapConditionCheckerMatch3 mapConditionChecker{mapController};
  MapConditionCheckerMatch2x2 mapConditionCheckerMatch2x2{mapController};
  InputProcessorMatch3 inputProcessor{mapController};
  InputControlMatch3 inputControl{mapController};
  TouchInputHandler touchInputHandler;
  // Every cell is a box on the "Grid" layer.
  HitTest hitTest;
  NoMoreMoveBottle noMoreMoveBottle;
  ReadJson jsonParser;
  MapBuilding mapBuilding;

 private:
  // Makes the components and wires them to each other.
  struct Components {};
  GamePlayScene(Session& session, Components);

  Session& session_;
};

}  // namespace orchard
