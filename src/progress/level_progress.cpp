/*
 * Records wins in the settings store, where the highest level only ever rises through these
 * functions, and saves once per recorded change.
 */
#include "progress/level_progress.h"

#include "progress/stored_keys.h"

namespace orchard {
namespace {

bool Raise(ISettingsStore& store, int level) {
  const IntKey highest = StoredKeys::hlevel();
  if (level <= highest.Get(store)) return false;
  highest.Set(store, level);
  return true;
}

}  // namespace

bool RaiseHighestLevel(ISettingsStore& store, int level) {
  if (!Raise(store, level)) return false;
  store.Save();
  return true;
}

void RecordLevelWon(ISettingsStore& store, int level) {
  StoredKeys::Level(level).MarkFinished(store);
  // The result is ignored because the finish mark needs saving even when a lower level is
  // replayed.
  Raise(store, level);
  store.Save();
}

}  // namespace orchard
