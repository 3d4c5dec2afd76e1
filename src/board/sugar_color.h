#pragma once
// The fruit pie's slice display: one slice per colour over the pie's plate,
// all hidden when it is made. A slice is a node of its own under the plate,
// so it moves, shrinks and fades with the pie.
#include <memory>
#include <string_view>
#include <vector>

#include "board/tile_data.h"
#include "platform/scene_node.h"

namespace orchard {

class sugarColor {
 public:
  // Slices named after `colors`, in that order round the plate.
  sugarColor(SceneNode& plate, const std::vector<TileData::TileColor>& colors);
  sugarColor(const sugarColor&) = delete;
  sugarColor& operator=(const sugarColor&) = delete;

  // Shows the slice of that colour name; false when it already shows, there
  // is no such slice, or no colour is named.
  bool SetandShow(std::string_view color);
  bool IsShown(TileData::TileColor color) const;
  int slices() const { return slices_; }
  // The pie is complete: the slices go and the empty plate stays.
  void Remove();

 private:
  struct Slice {
    TileData::TileColor color;
    std::unique_ptr<SceneNode> node;
  };
  const Slice* Find(TileData::TileColor color) const;

  int slices_;
  std::vector<Slice> shown_;
};

}  // namespace orchard
