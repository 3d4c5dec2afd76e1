#pragma once
// The turn engine of the level scene. For now it holds the board and the
// lists the cells keep up to date while their pieces move and clear.
#include <memory>
#include <vector>

namespace orchard {

class Grid;
class Session;

class MapController {
 public:
  // Registers as the session's turn engine while it lives.
  explicit MapController(Session& session);
  ~MapController();
  MapController(const MapController&) = delete;
  MapController& operator=(const MapController&) = delete;

  // Every cell, holes included, in board order: index = row * width + column.
  std::vector<std::unique_ptr<Grid>> gridList;
  // Cells whose piece is still moving; the turn waits until this is empty.
  std::vector<Grid*> processingGrids;
  // Cells emptied by a clear and not yet refilled.
  std::vector<Grid*> emptyGrids;

 private:
  Session& session_;
};

}  // namespace orchard
