/*
 * Counts one hit against a cell's layer: strength 2 becomes 1 and is redrawn, 1 becomes 0 and
 * clears the type, and only a hit that counted plays the sound.
 */
#include "board/ice_layer.h"

#include "board/grid.h"
#include "board/grid_pictures.h"
#include "platform/session.h"
#include "services/sound_controller.h"

namespace orchard {

void Ice::UpdateGraphic(Grid& grid) {
  GridData& data = grid.gridData;
  if (data.gridDynamicData <= 0) return;
  --data.gridDynamicData;
  if (data.gridDynamicData == 0) {
    data.gridDynamicType = GridData::GridDynamicType::NORMAL_GRID;
    RemoveGridDynamicRender(grid);
  } else {
    SetGridDynamicRender(grid);
  }
  if (SoundController* sound = grid.session().services.soundController) sound->IceSoundPlay();
}

}  // namespace orchard
