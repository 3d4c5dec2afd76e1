#pragma once
// Fields several events of the trace share: durations, and the cell, kind
// and colour of a piece.
#include "platform/lenient_json.h"

namespace orchard {

class Grid;
struct TileData;

// A duration to the microsecond, so 0.3 reads as 0.3 rather than its float.
double TraceSeconds(float seconds);
// [column, row], as the level files write cells.
Json CellField(const Grid& cell);
// "cell", "type" and "color".
void AddPieceFields(Json& line, const Grid& cell, const TileData& data);

}  // namespace orchard
