#pragma once
// The blockers and collectables. Their reactions, serving effects and
// pictures come with the blocker rules; what is fixed here is how long their
// changes of kind and clears take, and the cow's animation names.
#include <string_view>

#include "board/tile_handler.h"

namespace orchard {

class Grid;

// A change of kind into these takes 0.2 s; they leave with a 0.3 s clear.
struct SlowBlocker : HandlerDefaults {
  static float TransformProcess(Tile&);
  static float OnClear(Tile&);
};

struct IceCage : SlowBlocker {};
struct Coconut1 : SlowBlocker {};
struct Coconut2 : SlowBlocker {};
struct Fountain : SlowBlocker {};

struct Cow : SlowBlocker {
  static constexpr std::string_view ANIMATION_NAME = "smile";
  static constexpr std::string_view ANIMATION_NAME_Idle = "idle";
  // Switches the cow's animation; the smile serves milk.
  static void Activate(Grid& grid, std::string_view animationName);
};

// Jam and the jam source.
struct Yogurt : HandlerDefaults {
  static float TransformProcess(Tile&);
  // Jam leaves with its spin; the source stays and takes no time.
  static float OnClear(Tile& tile);
};

// Leave with their own clear effects.
struct Sugar : HandlerDefaults {
  static float OnClear(Tile&);
};
struct Muffin : HandlerDefaults {
  static float OnClear(Tile&);
};

// Only their pictures are their own.
struct Bee : HandlerDefaults {};
struct IceCube : HandlerDefaults {};

}  // namespace orchard
