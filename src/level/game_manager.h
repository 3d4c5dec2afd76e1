#pragma once
// Placeholder: the game manager is written by the level-data work.
namespace orchard {
struct GameManager {};
}  // namespace orchard
