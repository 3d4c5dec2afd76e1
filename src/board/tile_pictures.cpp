#include "board/tile_pictures.h"

#include <algorithm>
#include <string>

#include "board/tile.h"
#include "board/tile_names.h"

namespace orchard {
namespace {

using TileType = TileData::TileType;
using TileColor = TileData::TileColor;

bool IsFruitColor(TileColor color) { return color >= TileColor::blue && color <= TileColor::yellow; }

std::string Joined(std::string_view a, std::string_view b) { return std::string(a) + "_" + std::string(b); }

}  // namespace

void SetTileMainRender(Tile& tile) {
  tile.mainRender.localPosition = Vec3{};
  tile.mainRender.localScale = Vec3{1.0f, 1.0f, 1.0f};
  tile.node.localRotation = 0.0f;

  TileData& data = tile.tileData;
  const std::string_view type = TileTypeName(data.tileType);
  switch (data.tileType) {
    case TileType::match_object:
    case TileType::row_breaker:
    case TileType::column_breaker:
    case TileType::bomb_breaker:
    case TileType::x_breaker:
      // The picture tables hold the six fruit colours only.
      if (IsFruitColor(data.tileColor)) tile.SetMainRender(Joined(type, TileColorName(data.tileColor)));
      break;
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
      tile.SetMainRender(type);
      break;
    case TileType::muffin:
      tile.SetMainRender(Joined(type, std::to_string(std::max(data.data, 1))));
      break;
    case TileType::fountain:
      data.data = std::max(data.data, 1);
      tile.SetMainRender(Joined(Joined(type, TileColorName(data.tileColor)), std::to_string(data.data)));
      break;
    default:
      break;
  }
}

}  // namespace orchard
