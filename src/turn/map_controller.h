#pragma once
// The turn engine of the level scene. It holds the board and the processing
// components the builder wires in, carries out the steps of a turn the game
// loop asks for, and reports how long their animations take.
#include <memory>
#include <vector>

#include "board/cell_list.h"
#include "level/direction.h"
#include "platform/tween_runner.h"
#include "platform/vec3.h"

namespace orchard {

class ConveyorBeltController;
class CountStarLevel;
class GamePlayController;
class Grid;
class GridSpawner;
class IGameInputControl;
class IGameInputProcessor;
class IMapConditionChecker;
class MapBuilding;
class NoMoreMoveBottle;
class SceneNode;
class Session;
class Tile;
class TileManagerMatch3;
class TileSpawner;
class TouchInputHandler;

class MapController {
 public:
  // Registers as the session's turn engine while it lives.
  explicit MapController(Session& session);
  ~MapController();
  MapController(const MapController&) = delete;
  MapController& operator=(const MapController&) = delete;

  // Every cell, holes included, in board order: index = row * width + column.
  std::vector<std::unique_ptr<Grid>> gridList;
  // The level scene owns these components; the builder wires them in.
  GridSpawner* gridSpawner = nullptr;
  TileSpawner* tileSpawner = nullptr;
  ConveyorBeltController* conveyorBeltController = nullptr;
  IMapConditionChecker* mapConditionChecker = nullptr;          // runs of three
  IMapConditionChecker* mapConditionCheckerMatch2x2 = nullptr;  // 2x2 squares
  TileManagerMatch3* tileManager = nullptr;
  IGameInputProcessor* gameInputProcessor = nullptr;  // the match resolver
  IGameInputControl* gameInputControl = nullptr;
  TouchInputHandler* touchInputHandler = nullptr;

  bool isSwapping = false;
  // A phase is open: the board takes no input.
  bool isProcessing = false;
  // The open phase came from a player move, so the end-of-turn effects are still due.
  bool canRunFinishTurn = false;
  // Cells whose piece is still moving; the turn waits until this is empty.
  CellList processingGrids;
  // Cells emptied by a clear and not yet refilled.
  CellList emptyGrids;

  // The idle hint: the pair, where each leans to, and their tweens (0 = none).
  Tile* helpTile1 = nullptr;
  Tile* helpTile2 = nullptr;
  Vec3 moveForwardTileHelp1;
  Vec3 moveForwardTileHelp2;
  TweenId helpTile1ID = 0;
  TweenId helpTile2ID = 0;

  int dimCounter = 0;
  SceneNode* blur = nullptr;
  NoMoreMoveBottle* noMoreMoveBottle = nullptr;
  SceneNode* pauseBT = nullptr;
  SceneNode* bt1 = nullptr;
  SceneNode* bt3 = nullptr;
  // The session's counter when one exists as the controller is made.
  CountStarLevel* countStar = nullptr;
  // Ends of phases in this level (a tutorial rule counts them).
  int countFFF = 0;
  MapBuilding* mapBuilding = nullptr;
  GamePlayController* gamePlayController = nullptr;

  // The level's opening: the pieces grow in, the board slides into place,
  // then play starts with a first phase that fills the board.
  void GoPlay();
  // Opens a processing phase; a new turn also owes its end-of-turn effects.
  void StartProcessingPhase(bool newTurn);
  // Hits the piece's cell and fires it at `effectGrid` when it is a special.
  void ExecuteTile(Tile* tile, Grid* effectGrid, bool ignoreEffect, bool affectNearby);
  // Two pieces swapped together combine.
  void ActiveBoosterSwapped(Tile* tile1, Tile* tile2);
  // Straight falls and the refill; the seconds until the last new piece lands.
  float Drop();
  // The refill only.
  float Spawn();
  // Diagonal slides.
  float DropDiagonal();
  // Resolves every match on the board; true when there was one.
  bool Cascade();
  // Pieces on colour cells take the cell's colour.
  void CheckColorGrid();
  // The end-of-turn effects the first time after a player move; otherwise,
  // with `isFinishTurn`, the end of the turn.
  void FinishProcessingPhase(bool isFinishTurn);
  // A board without a move: its ordinary pieces go through the bottle and are dealt again.
  void NoMoreMove();
  // Turns the centre of a match into the special its shape earns; true when it did.
  bool UpgradeTile(Tile* tile, int lengthCount, int dirCount, Direction swapDirection, Direction matchDirection,
                   const std::vector<Grid*>& matchedList, bool matched2x2);

  void SetHelpGrid(Grid* grid, Grid* swapGrid);
  void ShowHelp();
  void HideHelp();

  // Points to the level's score, through the star bar.
  void AddScore(int score);

  Session& session() const { return session_; }

 private:
  void StartPlay();
  // A move is left, or the tutorial of level 4 lets the board through without one.
  bool BoardIsAlive();
  // The reshuffle after the bottle has opened, and after the pieces are back.
  void PutTilesInBottle();
  void FinishReshuffle();

  Session& session_;
};

}  // namespace orchard
