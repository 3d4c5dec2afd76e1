#pragma once
// A piece's main picture by kind, colour and data. Pictures are sprite names:
// "<type>_<colour>" for fruit and breakers, "<type>" for single images,
// "muffin_<layers>" and "fountain_<colour>_<stage>" for staged kinds.
namespace orchard {

class Tile;

// Also puts the picture back in place: centred, full size, the piece unturned.
// The sugar kinds draw themselves.
void SetTileMainRender(Tile& tile);

}  // namespace orchard
