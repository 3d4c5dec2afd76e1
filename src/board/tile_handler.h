#pragma once
// The operations a piece hands to the handler of its kind. Handlers are
// stateless classes of static operations, one per kind; a piece finds its
// kind's handler in the kind table (tile_kinds.h).
#include <string_view>

namespace orchard {

class Tile;

struct TileHandler {
  // The spawner made the piece.
  void (*OnCreated)(Tile& tile);
  // Seconds a change of kind into this kind takes.
  float (*TransformProcess)(Tile& tile);
  // A hit that upgrades the piece instead of damaging it.
  void (*OnUpgrade)(Tile& tile);
  // End-of-turn work; the seconds it takes.
  float (*OnTurnEnded)(Tile& tile);
  // The clear animation; the seconds before the piece leaves its cell.
  float (*OnClear)(Tile& tile);
  // Redraws the piece; `color` is the name of the colour behind the hit, or empty.
  void (*UpdateGraphic)(Tile& tile, std::string_view color);
};
// Activate is not in the table: each kind takes its own arguments, and the
// callers name the handler they fire.

// What a handler does where it does nothing: handlers declare only the
// operations that act for their kind.
struct HandlerDefaults {
  static void OnCreated(Tile&) {}
  static float TransformProcess(Tile&) { return 0.0f; }
  static void OnUpgrade(Tile&) {}
  static float OnTurnEnded(Tile&) { return 0.0f; }
  static float OnClear(Tile&) { return 0.0f; }
  static void UpdateGraphic(Tile&, std::string_view) {}
};

template <typename Handler>
constexpr TileHandler HandlerTable() {
  return {&Handler::OnCreated,   &Handler::TransformProcess, &Handler::OnUpgrade,
          &Handler::OnTurnEnded, &Handler::OnClear,          &Handler::UpdateGraphic};
}

}  // namespace orchard
