// The timed moves of a cell: its piece into the centre (from where it stands,
// from a spawner, through a portal) and its content containers.
#include <algorithm>

#include "board/grid.h"
#include "board/timed_move.h"
#include "platform/session.h"
#include "services/sound_controller.h"
#include "turn/game_play_controller.h"
#include "turn/map_controller.h"
#include "turn/trace_fields.h"

namespace orchard {
namespace {

using MoveFinishType = Tile::MoveFinishType;

// Added after the slide by a GROW finish alone, and returned to the caller as the time still to
// wait.
constexpr float kGrowTime = 0.3f;
// The drop sound comes this long before the landing.
constexpr float kDropSoundLead = 0.1f;

// Local to the parent, so the same zero serves a piece inside its container and a container inside
// its cell.
constexpr Vec3 kCenter{};

void PlayDropSound(Session& session) {
  if (SoundController* sound = session.services.soundController) sound->dropSoundPlay();
}

// The move of a cell's piece, remembered on it. Only pictures show a size: the
// move of a piece without them leaves its size alone.
TimedMove PieceMove(Session& session, Tile& piece, LandingBatch* landings) {
  // The move is given the piece's own moveAction, which is what lets StartPieceMove cancel it when
  // the next move begins.
  TimedMove move(session, piece.node, &piece, &piece.moveAction, landings);
  if (piece.mainRender == nullptr) move.LeaveSize();
  return move;
}

}  // namespace

// Must run before PieceMove: the old move is cancelled through the same moveAction that the new
// one is about to use.
Tile* Grid::StartPieceMove() {
  Tile* piece = tile;
  if (piece == nullptr) return nullptr;
  piece->isMoving = true;
  piece->moveAction.Cancel(session_.tweens, session_.scheduler);
  if (MapController* map = session_.services.mapController) {
    // FinishMoving takes the cell out again when the slide ends, and SetTile does so if the cell
    // is emptied first.
    map->processingGrids.Add(this);
  }
  return piece;
}

float Grid::MoveTileToCenter(float time, MoveFinishType finishType) {
  return MoveTileToCenter(time, finishType, nullptr);
}

// Each finish type books its steps on one TimedMove, all counted in seconds from now. FinishMoving
// hangs on the end of the slide, while Land is booked for the end of the whole move.
float Grid::MoveTileToCenter(float time, MoveFinishType finishType, LandingBatch* landings) {
  Tile* piece = StartPieceMove();
  if (piece == nullptr) return 0.0f;
  TimedMove move = PieceMove(session_, *piece, landings);
  // Read before any step is booked, because the bounce needs the point the slide came from.
  const Vec3 start = piece->node.localPosition();
  float extra = 0.0f;
  switch (finishType) {
    // Slide and landing part here: with time 0.2 the cell leaves processingGrids at 0.2, the
    // growing lasts until 0.5, Land is booked for 0.5 and the caller gets 0.3 back.
    case MoveFinishType::GROW:
      move.Slide(kCenter, time, 0.0f, Ease::Linear, [this] { FinishMoving(false); });
      move.Grow(time, kGrowTime);
      extra = kGrowTime;
      break;
    case MoveFinishType::BOUNCE:
      move.Squash(0.0f);
      move.Slide(kCenter, time, 0.0f, Ease::Linear, [this] { FinishMoving(false); });
      move.Bounce(time, start);
      break;
    // Differs from NO_ACTION only in its easing.
    case MoveFinishType::NO_ACTION_DIAGONAL:
      move.Slide(kCenter, time, 0.0f, Ease::OutSine, [this] { FinishMoving(false); });
      break;
    case MoveFinishType::NO_ACTION:
    case MoveFinishType::SWAP: {
      // A swap slides like NO_ACTION; the flag only makes FinishMoving stop before it reports a
      // landing.
      const bool swapping = finishType == MoveFinishType::SWAP;
      move.Slide(kCenter, time, 0.0f, Ease::Linear, [this, swapping] { FinishMoving(swapping); });
      break;
    }
  }
  move.Land(time + extra, piece->isMoving);
  return extra;
}

float Grid::MoveTileFromSpawner(Vec3 spawnerPosition, float timeToMoveToSpawner, float timeToMoveCenterGrid,
                                MoveFinishType finishType, bool isSoundDrop) {
  return MoveTileFromSpawner(spawnerPosition, timeToMoveToSpawner, timeToMoveCenterGrid, finishType, isSoundDrop,
                             nullptr);
}

// Only BOUNCE is told apart here; other finish types get a plain linear slide and no extra time.
// With a wait of 0.2 and a slide of 0.3, the piece enters at 0.2, the drop sound plays at 0.4 and
// the landing is at 0.5.
float Grid::MoveTileFromSpawner(Vec3 spawnerPosition, float timeToMoveToSpawner, float timeToMoveCenterGrid,
                                MoveFinishType finishType, bool isSoundDrop, LandingBatch* landings) {
  Tile* piece = StartPieceMove();
  if (piece == nullptr) return 0.0f;
  TimedMove move = PieceMove(session_, *piece, landings);
  SceneNode& node = piece->node;
  // The piece waits where it is, then enters at the spawner.
  move.At(timeToMoveToSpawner, [&node, spawnerPosition] { node.SetLocalPosition(spawnerPosition); });
  const float start = timeToMoveToSpawner;
  const bool bounce = finishType == MoveFinishType::BOUNCE;
  if (bounce) move.Squash(start);
  if (isSoundDrop) {
    // The sound step captures the session and not the cell, since it needs nothing of the cell.
    Session& session = session_;
    move.At(start + timeToMoveCenterGrid - kDropSoundLead, [&session] { PlayDropSound(session); });
  }
  move.Slide(kCenter, timeToMoveCenterGrid, start, Ease::Linear, [this] { FinishMoving(false); });
  if (bounce) move.Bounce(start + timeToMoveCenterGrid, spawnerPosition);
  move.Land(start + timeToMoveCenterGrid, piece->isMoving);
  return 0.0f;
}

// Two slides joined by a jump: into the entrance, across to the exit, then on to the centre. With
// 0.1 to the portal and 0.2 to the centre, the jump comes at 0.1, the sound at 0.2 and the landing
// at 0.3.
float Grid::MoveTileThroughPortal(Vec3 portalInPosition, Vec3 portalOutPosition, float timeToInPortal,
                                  float timeToMoveCenterGrid, MoveFinishType finishType, bool isSoundDrop) {
  Tile* piece = StartPieceMove();
  if (piece == nullptr) return 0.0f;
  TimedMove move = PieceMove(session_, *piece, nullptr);
  const bool bounce = finishType == MoveFinishType::BOUNCE;
  if (bounce) move.Squash(0.0f);
  // No finish callback on this first slide: the cell has to stay in processingGrids until the
  // second one brings the piece to the centre.
  const TweenId intoPortal = move.Slide(portalInPosition, timeToInPortal, 0.0f, Ease::Linear);
  move.Jump(timeToInPortal, intoPortal, portalOutPosition);
  const float landing = timeToInPortal + timeToMoveCenterGrid;
  if (isSoundDrop) {
    Session& session = session_;
    move.At(landing - kDropSoundLead, [&session] { PlayDropSound(session); });
  }
  move.Slide(kCenter, timeToMoveCenterGrid, timeToInPortal, Ease::Linear, [this] { FinishMoving(false); });
  // The bounce starts from the exit, because the last slide begins there and not where the piece
  // stood at first.
  if (bounce) move.Bounce(landing, portalOutPosition);
  move.Land(landing, piece->isMoving);
  return 0.0f;
}

// Moves the container with all it holds. Unlike a piece move it neither lists the cell in
// processingGrids nor calls FinishMoving; only the piece's isMoving flag shows that it runs.
float Grid::MoveContainerToCenter(SceneNode& container, float time) {
  if (tile != nullptr) tile->isMoving = true;
  TimedMove move(session_, container, this);
  move.Slide(kCenter, time, 0.0f, Ease::Linear, [this] {
    // The piece is looked up again at the end, as the cell may hold another one, or none, by then.
    if (tile != nullptr) tile->isMoving = false;
  });
  return 0.0f;
}

float Grid::MoveContainerByBelt(SceneNode& container, Vec3 destFrom, Vec3 sourceTo, float timeToDestFrom,
                                float timeToMoveCenterGrid) {
  if (tile != nullptr) tile->isMoving = true;
  TimedMove move(session_, container, this);
  const TweenId offTheEnd = move.Slide(destFrom, timeToDestFrom, 0.0f, Ease::Linear);
  move.Jump(timeToDestFrom, offTheEnd, sourceTo);
  move.Slide(kCenter, timeToMoveCenterGrid, timeToDestFrom, Ease::Linear, [this] {
    if (tile != nullptr) tile->isMoving = false;
  });
  return 0.0f;
}

// The slot is read at the call, so after a belt has handed containers on, this moves the one the
// cell holds now.
float Grid::MoveDynamicComponentToCenter(float time) { return MoveContainerToCenter(*dynamicComponents, time); }

float Grid::MoveStaticComponentToCenter(float time) { return MoveContainerToCenter(*staticComponents, time); }

float Grid::MoveDynamicComponentByBelt(Vec3 destFrom, Vec3 sourceTo, float timeToDestFrom, float timeToMoveCenterGrid) {
  return MoveContainerByBelt(*dynamicComponents, destFrom, sourceTo, timeToDestFrom, timeToMoveCenterGrid);
}

float Grid::MoveStaticComponentByBelt(Vec3 destFrom, Vec3 sourceTo, float timeToDestFrom, float timeToMoveCenterGrid) {
  return MoveContainerByBelt(*staticComponents, destFrom, sourceTo, timeToDestFrom, timeToMoveCenterGrid);
}

// Ends the wait begun in StartPieceMove. It leaves isMoving alone, since the piece moves pass that
// flag to Land. Either controller may be absent, and its part is then skipped.
void Grid::FinishMoving(bool swapping) {
  if (MapController* map = session_.services.mapController) {
    map->processingGrids.Remove(this);
    map->emptyGrids.Remove(this);
  }
  if (swapping) return;
  // Emitted before the loop is told, so the landing is reported ahead of whatever the loop does
  // about it.
  session_.trace.Emit("landed", [this](Json& line) { line["cell"] = CellField(*this); });
  if (GamePlayController* loop = session_.services.gamePlayController) loop->OnTileFinishedMoving();
}

}  // namespace orchard
