/*
 * Assembles a playable level: the public constructors first make and wire all components through
 * the private one, then hand the level to mapBuilding in one of three ways. Start then builds the
 * board, registers its cells for touch and starts the turn controller. The components refer to
 * each other by plain pointers to members of this object, which is why the scene cannot be copied.
 * The session must outlive the scene.
 */
#include "services/game_play_scene.h"

#include "board/grid.h"
#include "platform/session.h"

namespace orchard {

GamePlayScene::GamePlayScene(Session& session) : GamePlayScene(session, Components{}) { mapBuilding.LoadLevel(); }

GamePlayScene::GamePlayScene(Session& session, std::string_view levelText) : GamePlayScene(session, Components{}) {
  mapBuilding.ReadMapData(levelText, session.contance.NUMBER_LEVEL);
}

GamePlayScene::GamePlayScene(Session& session, const Contance& level) : GamePlayScene(session, Components{}) {
  mapBuilding.UseLevel(level);
}

// The unused Components argument only selects this constructor. Members are made in the order the
// header declares them, whatever the order of this list.
GamePlayScene::GamePlayScene(Session& session, Components)
    : popupGame(session),
      loopServices(session),
      countStarLevel(session),
      effectController(session),
      poolingManager(session),
      mapController(session),
      gamePlayController(session),
      gridSpawner(session),
      tileSpawner(session),
      tileManager(session),
      touchInputHandler(session),
      noMoreMoveBottle(session),
      jsonParser(session),
      mapBuilding(session),
      session_(session) {
  // Wiring comes before any level is read, because the public constructors call mapBuilding as
  // soon as this body ends.
  mapController.gridSpawner = &gridSpawner;
  mapController.tileSpawner = &tileSpawner;
  mapController.mapBuilding = &mapBuilding;
  mapController.gamePlayController = &gamePlayController;
  mapController.noMoreMoveBottle = &noMoreMoveBottle;

  gamePlayController.mapController = &mapController;
  gamePlayController.popupGame = &popupGame;
  gamePlayController.loopServices = &loopServices;
  touchInputHandler.hitTest = &hitTest;

  tileSpawner.mapController = &mapController;
  tileSpawner.poolingManager = &poolingManager;

  mapBuilding.mapController = &mapController;
  mapBuilding.jsonParser = &jsonParser;
  mapBuilding.gridSpawner = &gridSpawner;
  mapBuilding.tileSpawner = &tileSpawner;
  mapBuilding.poolingManager = &poolingManager;
  mapBuilding.borderPainter = &borderPainter;
  mapBuilding.tileManager = &tileManager;
  mapBuilding.mapConditionChecker = &mapConditionChecker;
  mapBuilding.mapConditionCheckerMatch2x2 = &mapConditionCheckerMatch2x2;
  mapBuilding.gameInputProcessor = &inputProcessor;
  mapBuilding.gameInputControl = &inputControl;
  mapBuilding.touchInputHandler = &touchInputHandler;
}

void GamePlayScene::Start() {
  popupGame.Reset();
  // The mode loader comes with the level goals; until then the scene sets the mode.
  session_.gameManager.SetGameMode(session_.contance.MODE);
  // This has to come before the loop below, which takes its boxes from the cells in gridList.
  mapBuilding.Start();
  const int gridLayer = LayerMask::NameToLayer("Grid");
  // A first start's cells are new to the hit test; a later one may meet a box left at a reused address.
  const bool firstBoxes = hitTest.colliders().empty();
  hitTest.Reserve(hitTest.colliders().size() + mapController.gridList.size());
  // firstBoxes is settled before the loop, since the first box added would make the collider list
  // non-empty and send the remaining cells down the other path.
  for (const auto& cell : mapController.gridList) {
    if (firstBoxes) {
      hitTest.AddNew(cell->node, gridLayer);
    } else {
      hitTest.Add(cell->node, gridLayer);
    }
  }
  gamePlayController.Start();
}

void GamePlayScene::LeaveOutWindowPictures() {
  poolingManager.tilePool.drawsPictures = false;
  gridSpawner.drawsPictures = false;
  effectController.LeaveService();
}

// Both components keep the address, so the input object must stay alive while the scene uses it.
void GamePlayScene::SetInput(const IInput& input) {
  touchInputHandler.input = &input;
  gamePlayController.input = &input;
}

}  // namespace orchard
