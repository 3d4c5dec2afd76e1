/*
 * Hands out the attached store, else an in-memory one made on first use.
 */
#include "platform/session_settings.h"

#include "platform/sqlite_settings_store.h"

namespace orchard {

ISettingsStore& SessionSettings::store() {
  if (attached_ != nullptr) return *attached_;
  if (!own_) own_ = SqliteSettingsStore::InMemory();
  return *own_;
}

}  // namespace orchard
