#pragma once
// What the painting routines of the board's sprites share: the canvas with
// the cell size and centre, the glyphs of the emoji font, and the marks.
#include <vector>

#include "board/border.h"
#include "board/tile_data.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/emoji_font.h"
#include "platform/sdl/sprite_names.h"

namespace orchard::sdl::art {

// One fruit per colour, each with its own outline.
char32_t FruitGlyph(TileData::TileColor color);
// The glyph of a kind drawn from the font; 0 for the kinds painted as shapes.
char32_t KindGlyph(TileData::TileType type);

struct Art {
  Canvas& canvas;
  EmojiFont& emoji;
  float cell;  // pixels
  float cx;
  float cy;

  const Painter& paint() const { return canvas.painter(); }
  // A glyph `size` cells wide, offset from the centre by (dx, dy) cells.
  void Glyph(char32_t codePoint, float size, float dx = 0.0f, float dy = 0.0f, bool shadow = true,
             float degrees = 0.0f) const;
  // An arrowhead at `distance` cells from the centre, pointing away from it.
  void Arrow(float dirX, float dirY, float distance) const;
  void DiagonalArrows() const;
  // A soft white band through the piece along (dirX, dirY).
  void Band(float dirX, float dirY) const;
  void RainbowBall(float radius) const;
  void BombRings() const;
  // Small dots along the bottom, up to ten in two rows: layers or hits left;
  // `scale` for a picture that is drawn smaller than it is painted.
  void Pips(int count, float scale = 1.0f) const;
  // A rounded square `inset` cells in from the cell's edge.
  void Square(float inset, Rgba color, float radius = 0.2f) const;
};

// Pieces: piece_art.cpp.
void PaintPiece(const Art& art, const SpriteName& sprite);
void PaintRocket(const Art& art, const SpriteName& sprite);
void PaintCounted(const Art& art, const SpriteName& sprite);
void PaintStaged(const Art& art, const SpriteName& sprite);
void PaintCowFigure(const Art& art);

// The sugar kinds: sugar_art.cpp.
void PaintSugarBlock(const Art& art, int hits);
void PaintPiePlate(const Art& art, int slices);
void PaintPieSlice(const Art& art, int slices, int place, TileData::TileColor color);
void PaintBigFruit(const Art& art, int hits);

// Layers and cages: layer_art.cpp.
void PaintHoney(const Art& art);
void PaintCracker(const Art& art, int strength);
void PaintIce(const Art& art, int strength);
void PaintIceCage(const Art& art);

// Short-lived effects: effect_art.cpp.
void PaintBurst(const Art& art, TileData::TileColor color);
void PaintBeam(const Art& art);
void PaintBlast(const Art& art, float rings);
void PaintSmoke(const Art& art);
void PaintStar(const Art& art);

// The cells themselves: cell_art.cpp.
void PaintCellBackground(const Art& art, int index);
void PaintColorMark(const Art& art, TileData::TileColor color);
void PaintBorder(const Art& art, BorderData::BorderType type);

}  // namespace orchard::sdl::art
