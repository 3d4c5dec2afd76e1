/*
 * Picks the sprite names of sugar pieces from their overlay and remaining data, and makes the
 * pie's slice display when it is first needed. SetSugarRender is the way in and is run again as
 * hits lower the data. It branches to a pie, a big fruit or a numbered block; a piece without
 * pictures only loses its isHit flag.
 */
#include "board/sugar_pictures.h"

#include <algorithm>
#include <memory>

#include "board/sugar_color.h"
#include "board/tile.h"
#include "board/tile_names.h"
#include "platform/session.h"

namespace orchard {
namespace {

using TileColor = TileData::TileColor;
using Modifier = TileData::TileModifierType;

constexpr TileColor kFruitColors[] = {TileColor::blue,   TileColor::green, TileColor::orange,
                                      TileColor::purple, TileColor::red,   TileColor::yellow};

std::string Counted(std::string_view base, int count) { return std::string(base) + "_" + std::to_string(count); }

void DrawPie(Tile& tile) {
  if (!tile.sugar_scr) {
    // Read on the first draw only, since hits lower the data later: a pie made at 6 keeps six
    // slices when it is down to 4. Anything below 6 makes five.
    const int slices = tile.tileData.data >= PIE_MANY_SLICES ? PIE_MANY_SLICES : PIE_FEW_SLICES;
    tile.sugar_scr = std::make_unique<sugarColor>(*tile.mainRender, PieColors(tile.session(), slices));
  }
  tile.SetMainRender(PiePlateName(tile.sugar_scr->slices()));
  if (tile.tileData.data <= 0) tile.sugar_scr->Remove();
}

void DrawBigFruit(Tile& tile) {
  if (tile.tileData.tileModifierType == Modifier::watermelon_I) {
    tile.SetMainRender({});
    return;
  }
  tile.mainRender->SetLocalPosition(Vec3{0.5f, 0.5f, 0.0f});
  tile.mainRender->SetLocalScale(Vec3{BIG_FRUIT_SCALE, BIG_FRUIT_SCALE, 1.0f});
  // A count of 0 or less is drawn as 1, so the name never carries a lower number.
  tile.SetMainRender(Counted(BIG_FRUIT_PICTURE, std::max(tile.tileData.data, 1)));
}

}  // namespace

std::string PiePlateName(int slices) { return std::string(PIE_PICTURE) + std::to_string(slices); }

std::string PieSliceName(int slices, int place, TileColor color) {
  return Counted(PiePlateName(slices), place) + "_" + std::string(TileColorName(color));
}

std::vector<TileColor> PieColors(const Session& session, int slices) {
  std::vector<TileColor> level;
  if (const auto& colors = session.contance.LIST_COLOR) {
    for (const P_Color& entry : *colors) {
      const auto color = ParseTileColor(entry.color);
      if (color && *color != TileColor::honey && std::find(level.begin(), level.end(), *color) == level.end()) {
        level.push_back(*color);
      }
    }
  }
  const auto wanted = static_cast<std::size_t>(std::max(slices, 0));
  std::vector<TileColor> chosen;
  // Colours are taken all from the level or all from the fixed list, never mixed. A level of red,
  // honey, red, blue yields two colours, too few for five slices, so the pie asks for blue, green,
  // orange, purple and red.
  if (level.size() >= wanted) {
    chosen.assign(level.begin(), level.begin() + static_cast<std::ptrdiff_t>(wanted));
  } else {
    for (const TileColor color : kFruitColors) {
      if (chosen.size() < wanted) chosen.push_back(color);
    }
  }
  return chosen;
}

void SetSugarRender(Tile& tile) {
  // An overlay lets a piece match; a sugar piece, once drawn, never does.
  tile.isHit = false;
  if (tile.mainRender == nullptr) return;
  switch (tile.tileData.tileModifierType) {
    case Modifier::color:
      DrawPie(tile);
      return;
    case Modifier::watermelon_O:
    case Modifier::watermelon_I:
      DrawBigFruit(tile);
      return;
    case Modifier::none:
    case Modifier::ice_cage:
      tile.SetMainRender(Counted(SUGAR_BLOCK_PICTURE, std::max(tile.tileData.data, 1)));
      return;
  }
}

}  // namespace orchard
