#pragma once
// A piece's main picture by kind, colour and data. Pictures are sprite names:
// "<type>_<colour>" for fruit and breakers, "<type>" for single images,
// "muffin_<layers>" and "fountain_<colour>_<stage>" for staged kinds; the
// sugar kinds are named in sugar_pictures.h.
#include "board/tile_data.h"

namespace orchard {

class Tile;

// How a kind's picture is named. The board draws by it and the window reads
// names back by it, so this is the one list of which kind is drawn how.
enum class TilePicture {
  None,     // no picture: the kinds without content
  ByColor,  // "<type>_<colour>", the six fruit colours only
  Single,   // "<type>"
  ByCount,  // "<type>_<count>", the count at least 1
  ByStage,  // "<type>_<colour>_<stage>", the stage at least 1
  Sugar,    // by its overlay
};
TilePicture PictureOf(TileData::TileType type);

// Also puts the picture back in place: centred, full size, the piece unturned.
void SetTileMainRender(Tile& tile);

}  // namespace orchard
