#include "services/game_play_scene.h"

#include "platform/session.h"

namespace orchard {

GamePlayScene::GamePlayScene(Session& session) : GamePlayScene(session, Components{}) { mapBuilding.LoadLevel(); }

GamePlayScene::GamePlayScene(Session& session, std::string_view levelText) : GamePlayScene(session, Components{}) {
  mapBuilding.ReadMapData(levelText, session.contance.NUMBER_LEVEL);
}

GamePlayScene::GamePlayScene(Session& session, Components)
    : countStarLevel(session),
      poolingManager(session),
      mapController(session),
      gamePlayController(session),
      gridSpawner(session),
      tileSpawner(session),
      tileManager(session),
      jsonParser(session),
      mapBuilding(session) {
  mapController.gridSpawner = &gridSpawner;
  mapController.tileSpawner = &tileSpawner;
  mapController.mapBuilding = &mapBuilding;
  mapController.gamePlayController = &gamePlayController;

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
}

void GamePlayScene::Start() { mapBuilding.Start(); }

}  // namespace orchard
