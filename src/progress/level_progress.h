#pragma once
// The stored marks of a level won.
#include "platform/settings_store.h"

namespace orchard {

// Raises "hlevel" to `level` when that is higher and saves; true when it rose.
bool RaiseHighestLevel(ISettingsStore& store, int level);
// Marks the level won and raises the highest level won with it, saved together,
// so a win without later points still counts as the highest level.
void RecordLevelWon(ISettingsStore& store, int level);

}  // namespace orchard
