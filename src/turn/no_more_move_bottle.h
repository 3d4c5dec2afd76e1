#pragma once
// The bottle that comes on screen when the board has no move left: the
// ordinary pieces fly in, are blended and fly back to the cells the
// reshuffle dealt them. Each step starts after its delay and returns how long
// its own animation lasts; the reshuffle chains them by those durations.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene_node.h"
#include "platform/vec3.h"

namespace orchard {

class Session;
class Tile;

class NoMoreMoveBottle {
 public:
  explicit NoMoreMoveBottle(Session& session);
  ~NoMoreMoveBottle();
  NoMoreMoveBottle(const NoMoreMoveBottle&) = delete;
  NoMoreMoveBottle& operator=(const NoMoreMoveBottle&) = delete;

  SceneNode bottle{"NoMoreMoveBottle"};
  SceneNode bottleBase{"bottleBase"};
  SceneNode midleBottle{"midleBottle"};
  SceneNode bottleCap{"bottleCap"};
  SceneNode bottleRest{"bottleRest"};
  // Inside the bottle: the pieces fly over the top point down to the bottom one.
  SceneNode bottomPoint{"bottomPoint"};
  SceneNode topPoint{"topPoint"};
  Vec3 originPoint{0.0f, 12.0f, 0.0f};  // off screen
  Vec3 showupPoint{0.0f, 0.0f, 0.0f};
  std::vector<Tile*> tileList;
  bool animating = false;
  std::string tileLayerName = "Tile";
  std::string effectLayerName = "Effect";
  float changeLayerToTileTime = 0.25f;
  float changeLayerToEffectTime = 0.25f;

  float ShowBottle(float delay);
  float OpenCap(float delay);
  // Returns the delay plus the piece's flight, which grows with its distance from the bottle.
  float PutTileInBottle(Tile* tile, float delay);
  float CloseCap(float delay);
  float ActiveSwapping(float delay);
  float ReturnAllTilesToGrids(float delay);
  float HideBottle(float delay);

 private:
  void AtTime(float delay, std::function<void()> call);

  Session& session_;
};

}  // namespace orchard
