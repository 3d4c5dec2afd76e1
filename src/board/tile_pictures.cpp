/*
 * Gives a piece its main picture from its kind, colour and data. PictureOf sorts the kind into a
 * naming scheme, and SetTileMainRender follows it: it puts the picture straight, drops a leftover
 * sugar overlay, then builds the sprite name or hands sugar to SetSugarRender. It works from
 * tile.tileData, so that must be set before the call.
 */
#include "board/tile_pictures.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/sugar_color.h"
#include "board/sugar_pictures.h"
#include "board/tile.h"
#include "board/tile_names.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;

// Relies on the fruit colours standing next to each other in the enum, from blue to yellow.
bool IsFruitColor(TileColor color) { return color >= TileColor::blue && color <= TileColor::yellow; }

// Rows are indexed by the raw colour value, so the size is yellow's value plus one.
constexpr std::size_t kFruitColors = static_cast<std::size_t>(TileColor::yellow) + 1;

// "<type>_<colour>" for every kind and fruit colour, joined once: every new
// and falling piece is drawn, and most are drawn by colour.
const std::string& ColorPictureName(TileType type, TileColor color) {
  using Names = std::array<std::array<std::string, kFruitColors>, TileData::TILE_TYPE_COUNT>;
  static const Names names = [] {
    Names joined;
    for (std::size_t kind = 0; kind < joined.size(); ++kind) {
      for (std::size_t fruit = 0; fruit < kFruitColors; ++fruit) {
        joined[kind][fruit] = std::string(TileTypeName(static_cast<TileType>(kind))) + "_" +
                              std::string(TileColorName(static_cast<TileColor>(fruit)));
      }
    }
    return joined;
  }();
  // There is no range check: a colour past yellow would read outside the row, so the caller asks
  // IsFruitColor first.
  return names[static_cast<std::size_t>(type)][static_cast<std::size_t>(color)];
}

}  // namespace

TilePicture PictureOf(TileType type) {
  switch (type) {
    case TileType::match_object:
    case TileType::row_breaker:
    case TileType::column_breaker:
    case TileType::bomb_breaker:
    case TileType::x_breaker:
      return TilePicture::ByColor;
    case TileType::bee:
    case TileType::ice_cube:
    case TileType::yogurt_cup:
    case TileType::yogurt:
    case TileType::rainbow:
    case TileType::magnet:
    case TileType::x_rainbow:
    case TileType::bomb_rainbow:
    case TileType::cow:
    case TileType::coconut_1:
    case TileType::coconut_2:
      return TilePicture::Single;
    case TileType::muffin:
      return TilePicture::ByCount;
    case TileType::fountain:
      return TilePicture::ByStage;
    case TileType::sugar:
      return TilePicture::Sugar;
    case TileType::empty:
    case TileType::invisible_brick:
      return TilePicture::None;
  }
  // A value the switch does not list draws nothing.
  return TilePicture::None;
}

void SetTileMainRender(Tile& tile) {
  if (tile.mainRender != nullptr) {
    tile.mainRender->SetLocalPosition(Vec3{});
    tile.mainRender->SetLocalScale(Vec3{1.0f, 1.0f, 1.0f});
  }
  tile.node.localRotation = 0.0f;

  TileData& data = tile.tileData;
  const TilePicture picture = PictureOf(data.tileType);
  // Only a fruit pie keeps slices over its picture.
  if (picture != TilePicture::Sugar || data.tileModifierType != TileData::TileModifierType::color) {
    tile.sugar_scr.reset();
  }
  const std::string_view type = TileTypeName(data.tileType);
  switch (picture) {
    case TilePicture::ByColor:
      // Without a fruit colour the piece keeps whatever picture it had, as no name is joined for
      // it.
      if (IsFruitColor(data.tileColor)) tile.SetMainRender(ColorPictureName(data.tileType, data.tileColor));
      break;
    case TilePicture::Single:
      tile.SetMainRender(type);
      break;
    case TilePicture::ByCount:
      // The clamp is for the name only: data 0 shows the picture for 1 and stays 0.
      tile.SetMainRender({type, std::to_string(std::max(data.data, 1))});
      break;
    case TilePicture::ByStage:
      // Here the clamp is written back, so a fountain with stage 0 is at stage 1 from now on.
      data.data = std::max(data.data, 1);
      tile.SetMainRender({type, TileColorName(data.tileColor), std::to_string(data.data)});
      break;
    case TilePicture::Sugar:
      SetSugarRender(tile);
      break;
    case TilePicture::None:
      break;
  }
}

}  // namespace orchard
