#pragma once
// One game: everything the game's logic treats as process-wide lives here, so
// many games can run at once, one per thread, sharing only immutable data.
#include <cstdint>

#include "level/contance.h"
#include "level/game_manager.h"
#include "platform/debug_log.h"
#include "platform/resources.h"

namespace orchard {

struct SessionOptions {
  std::uint64_t seed = 1;
  const IResources* resources = nullptr;
};

class Session {
 public:
  explicit Session(const SessionOptions& options = {});
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Contance contance;
  GameManager gameManager;
  DebugLog log;

  const IResources* resources() const { return resources_; }

 private:
  const IResources* resources_;
};

}  // namespace orchard
