#include "board/tile_kinds.h"

#include <array>
#include <string_view>

#include "board/blocker_handlers.h"
#include "board/match_object.h"
#include "board/special_handlers.h"
#include "level/game_constants.h"

namespace orchard {
namespace {

// Flags by letter: C coloured, D droppable, W swappable, H hit, X destroyable,
// S sensitive, A special activable.
constexpr TileFlags Flags(std::string_view letters) {
  TileFlags flags;
  for (const char letter : letters) {
    switch (letter) {
      case 'C':
        flags.isColored = true;
        break;
      case 'D':
        flags.isDroppable = true;
        break;
      case 'W':
        flags.isSwappable = true;
        break;
      case 'H':
        flags.isHit = true;
        break;
      case 'X':
        flags.isDestroyable = true;
        break;
      case 'S':
        flags.isSensitive = true;
        break;
      case 'A':
        flags.isSpecialActivable = true;
        break;
      default:
        break;
    }
  }
  return flags;
}

constexpr TileHandler kMatchObject = HandlerTable<MatchObject>();
constexpr TileHandler kCow = HandlerTable<Cow>();
constexpr TileHandler kFountain = HandlerTable<Fountain>();
constexpr TileHandler kCoconut1 = HandlerTable<Coconut1>();
constexpr TileHandler kCoconut2 = HandlerTable<Coconut2>();
constexpr TileHandler kYogurt = HandlerTable<Yogurt>();
constexpr TileHandler kRowBreaker = HandlerTable<RowBreaker>();
constexpr TileHandler kColumnBreaker = HandlerTable<ColumnBreaker>();
constexpr TileHandler kBombBreaker = HandlerTable<BombBreaker>();
constexpr TileHandler kRainbow = HandlerTable<Rainbow>();
constexpr TileHandler kXBreaker = HandlerTable<XBreaker>();
constexpr TileHandler kMagnet = HandlerTable<Magnet>();
constexpr TileHandler kXRainbow = HandlerTable<XRainbow>();
constexpr TileHandler kBombRainbow = HandlerTable<BombRainbow>();
constexpr TileHandler kSugar = HandlerTable<Sugar>();
constexpr TileHandler kMuffin = HandlerTable<Muffin>();
constexpr TileHandler kBee = HandlerTable<Bee>();
constexpr TileHandler kIceCube = HandlerTable<IceCube>();

constexpr float kQuick = TileKinds::QUICK_CLEAR_TIME;
constexpr float kSlow = GameConstants::TIME_CLEAR_TILE;

}  // namespace

// Of the kinds with a handler, only the ordinary piece, the
// coconuts, jam and the specials change kind over time; the ordinary piece,
// the bush, the jam source and the empty kinds are drawn as ordinary pieces,
// and the cow is not redrawn at all.
constinit const std::array<TileKind, TileData::TILE_TYPE_COUNT> kTileKinds{{
    /* empty */ {Flags(""), nullptr, nullptr, &kMatchObject, ClearRule::Shrink, kQuick},
    /* invisible_brick */ {Flags(""), nullptr, nullptr, &kMatchObject, ClearRule::Shrink, kQuick},
    /* match_object */ {Flags("CDWHX"), &kMatchObject, &kMatchObject, &kMatchObject, ClearRule::Handler, 0},
    /* sugar */ {Flags("XS"), &kSugar, nullptr, &kSugar, ClearRule::Handler, 0},
    /* bee */ {Flags("DWHX"), &kBee, nullptr, &kBee, ClearRule::Shrink, kSlow},
    /* ice_cube */ {Flags("DWXS"), &kIceCube, nullptr, &kIceCube, ClearRule::Shrink, kQuick},
    /* muffin */ {Flags("DWXS"), &kMuffin, nullptr, &kMuffin, ClearRule::Handler, 0},
    /* cow */ {Flags("S"), &kCow, nullptr, nullptr, ClearRule::Shrink, kQuick},
    /* fountain */ {Flags("CS"), &kFountain, nullptr, &kMatchObject, ClearRule::Shrink, kQuick},
    /* coconut_1 */ {Flags("DWHX"), &kCoconut1, &kCoconut1, &kCoconut1, ClearRule::BecomeDrink, 0},
    /* coconut_2 */ {Flags("DWHX"), &kCoconut2, &kCoconut2, &kCoconut2, ClearRule::Handler, 0},
    /* yogurt_cup */ {Flags("S"), &kYogurt, nullptr, &kMatchObject, ClearRule::Shrink, kQuick},
    /* yogurt */ {Flags("XS"), &kYogurt, &kYogurt, &kYogurt, ClearRule::Handler, 0},
    /* row_breaker */ {Flags("CDWHXA"), &kRowBreaker, &kRowBreaker, &kRowBreaker, ClearRule::Handler, 0},
    /* column_breaker */ {Flags("CDWHXA"), &kColumnBreaker, &kColumnBreaker, &kColumnBreaker, ClearRule::Handler, 0},
    /* bomb_breaker */ {Flags("CDWHXA"), &kBombBreaker, &kBombBreaker, &kBombBreaker, ClearRule::Handler, 0},
    /* rainbow */ {Flags("DWXA"), &kRainbow, &kRainbow, &kRainbow, ClearRule::Handler, 0},
    /* x_breaker */ {Flags("CDWHXA"), &kXBreaker, &kXBreaker, &kXBreaker, ClearRule::Handler, 0},
    /* magnet */ {Flags("DWXA"), &kMagnet, &kMagnet, &kMagnet, ClearRule::Handler, 0},
    /* x_rainbow */ {Flags("DWHXA"), &kXRainbow, &kXRainbow, &kXRainbow, ClearRule::Handler, 0},
    /* bomb_rainbow */ {Flags("DWHXA"), &kBombRainbow, &kBombRainbow, &kBombRainbow, ClearRule::Handler, 0},
}};

}  // namespace orchard
