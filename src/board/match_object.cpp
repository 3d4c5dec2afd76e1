#include "board/match_object.h"

#include "board/tile.h"
#include "board/tile_pictures.h"
#include "level/game_constants.h"
#include "platform/session.h"
#include "services/sound_controller.h"

namespace orchard {

float MatchObject::TransformProcess(Tile&) { return GameConstants::TIME_TRANSFORM_PROCESS; }

float MatchObject::OnClear(Tile& tile) {
  const float time = GameConstants::TIME_CLEAR_TILE;
  tile.ShrinkToNothing(time);
  // The sound plays at most once per clear time, however many fruits go at once.
  if (SoundController* sound = tile.session().services.soundController) sound->MatchSwap(time);
  return time;
}

void MatchObject::UpdateGraphic(Tile& tile, std::string_view) {
  tile.node.SetLocalScale(Vec3{1.0f, 1.0f, 1.0f});
  SetTileMainRender(tile);
}

}  // namespace orchard
