#pragma once
// Placeholder: the level store is written by the level-data work.
namespace orchard {
struct Contance {};
}  // namespace orchard
