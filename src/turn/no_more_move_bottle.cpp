/*
 * Books the bottle's animation on the session's tweens and scheduler. No step waits: each one
 * queues its work when called, timed by the delay passed in, so steps called in one go overlap
 * unless the caller adds up the delays. PutTileInBottle fills tileList and ReturnAllTilesToGrids
 * empties it, so the return must be booked after the last piece has been put in.
 */
#include "turn/no_more_move_bottle.h"

#include <cmath>

#include "board/tile.h"
#include "platform/session.h"
#include "services/sound_controller.h"

namespace orchard {
namespace {

constexpr float kMoveTime = 0.5f;  // on and off screen
constexpr float kCapTime = 0.2f;
constexpr float kShakeTime = 1.0f;
constexpr float kReturnTime = 1.0f;
// A piece's flight into the bottle per unit of distance.
constexpr float kFlightPerUnit = 0.75f * 0.2f;
constexpr float kCapOpenAngle = -60.0f;
constexpr float kShakeAngle = 30.0f;

// Local to the bottle. The raised point lies halfway across (0.35 of 0.7) and above both ends, so
// the two straight moves in OpenCap lift the cap clear of the neck.
constexpr Vec3 kCapOnBottle{0.0f, 1.3f, 0.0f};
constexpr Vec3 kCapBeside{0.7f, 1.5f, 0.0f};
constexpr Vec3 kCapRaised{0.35f, 1.8f, 0.0f};

float PlaneDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// With the parts as children, moving or rotating the bottle node carries them along.
NoMoreMoveBottle::NoMoreMoveBottle(Session& session) : session_(session) {
  for (SceneNode* part : {&bottleBase, &midleBottle, &bottleCap, &bottleRest, &bottomPoint, &topPoint}) {
    part->SetParent(&bottle);
  }
  bottleCap.SetLocalPosition(kCapOnBottle);
  bottomPoint.SetLocalPosition({0.0f, -0.8f, 0.0f});
  topPoint.SetLocalPosition({0.0f, 2.0f, 0.0f});
  bottle.SetLocalPosition(originPoint);
  bottle.active = false;
}

// The delayed calls capture this, so none may outlive the bottle.
NoMoreMoveBottle::~NoMoreMoveBottle() { session_.scheduler.CancelAll(this); }

void NoMoreMoveBottle::AtTime(float delay, std::function<void()> call) {
  session_.scheduler.After(delay, std::move(call), this);
}

// ShowBottle(1) sets animating at once, activates the node at 1, changes the layer at 1.25 and has
// the bottle in place at 1.5, yet returns 0.5: the delay is not included.
float NoMoreMoveBottle::ShowBottle(float delay) {
  animating = true;
  AtTime(delay, [this] {
    bottle.active = true;
    bottle.SetLocalPosition(originPoint);
  });
  session_.tweens.MoveLocal(bottle, showupPoint, kMoveTime, {.delay = delay, .ease = Ease::OutBack});
  AtTime(delay + changeLayerToTileTime, [this] { midleBottle.sortingLayer = tileLayerName; });
  return kMoveTime;
}

float NoMoreMoveBottle::OpenCap(float delay) {
  session_.tweens.MoveLocal(bottleCap, kCapRaised, kCapTime * 0.5f, {.delay = delay});
  session_.tweens.MoveLocal(bottleCap, kCapBeside, kCapTime * 0.5f, {.delay = delay + kCapTime * 0.5f});
  session_.tweens.Rotate(bottleCap, kCapOpenAngle, kCapTime, {.delay = delay});
  return kCapTime;
}

// A piece 4 units away flies 0.15 * 4 = 0.6, half of it up and half down. Both points are read at
// the call, not when the flight starts. For null the delay comes back unchanged.
float NoMoreMoveBottle::PutTileInBottle(Tile* tile, float delay) {
  if (tile == nullptr) return delay;
  const float flight = kFlightPerUnit * PlaneDistance(tile->node.WorldPosition(), bottomPoint.WorldPosition());
  // Up over the neck, then down inside.
  session_.tweens.Move(tile->node, topPoint.WorldPosition(), flight * 0.5f, {.delay = delay, .ease = Ease::OutSine});
  session_.tweens.Move(tile->node, bottomPoint.WorldPosition(), flight * 0.5f, {.delay = delay + flight * 0.5f});
  tileList.push_back(tile);
  return delay + flight;
}

float NoMoreMoveBottle::CloseCap(float delay) {
  session_.tweens.MoveLocal(bottleCap, kCapOnBottle, kCapTime, {.delay = delay});
  session_.tweens.Rotate(bottleCap, 0.0f, kCapTime, {.delay = delay});
  return kCapTime;
}

float NoMoreMoveBottle::ActiveSwapping(float delay) {
  AtTime(delay, [this] {
    if (SoundController* sound = session_.services.soundController) sound->BlendedSound();
  });
  const float quarter = kShakeTime * 0.25f;
  session_.tweens.Rotate(bottle, -kShakeAngle, quarter, {.delay = delay});
  // The middle swing turns 60 degrees, twice the outer ones, so it gets twice the time.
  session_.tweens.Rotate(bottle, kShakeAngle, quarter * 2.0f, {.delay = delay + quarter, .ease = Ease::OutSine});
  session_.tweens.Rotate(bottle, 0.0f, quarter, {.delay = delay + quarter * 3.0f});
  return kShakeTime;
}

float NoMoreMoveBottle::ReturnAllTilesToGrids(float delay) {
  for (Tile* tile : tileList) {
    // Zero is the origin of the node's parent, so the piece lands on whatever it hangs from when
    // it flies.
    session_.tweens.MoveLocal(tile->node, Vec3{}, kReturnTime, {.delay = delay, .ease = Ease::OutSine});
  }
  tileList.clear();
  // The pieces fly out in front of the bottle again.
  AtTime(delay + changeLayerToEffectTime, [this] { midleBottle.sortingLayer = effectLayerName; });
  return kReturnTime;
}

float NoMoreMoveBottle::HideBottle(float delay) {
  session_.tweens.MoveLocal(bottle, originPoint, kMoveTime, {.delay = delay, .ease = Ease::InBack});
  // Deactivating waits for the slide to end, or the bottle would vanish in view.
  AtTime(delay + kMoveTime, [this] {
    bottle.active = false;
    animating = false;
  });
  return kMoveTime;
}

}  // namespace orchard
