#pragma once
// The session's way to the settings store: the store the app attaches, or,
// until one is, a store of the session's own that lives in memory.
#include <memory>

#include "platform/settings_store.h"

namespace orchard {

class SessionSettings {
 public:
  // The store must outlive the session.
  void Attach(ISettingsStore& store) { attached_ = &store; }
  ISettingsStore& store();

 private:
  ISettingsStore* attached_ = nullptr;
  std::unique_ptr<ISettingsStore> own_;
};

}  // namespace orchard
