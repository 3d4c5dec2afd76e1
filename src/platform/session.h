#pragma once
// One game: everything the game's logic treats as process-wide lives here, so
// many games can run at once, one per thread, sharing only immutable data.
#include <cstdint>

#include "level/contance.h"
#include "level/game_manager.h"
#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/event_stepping.h"
#include "platform/event_trace.h"
#include "platform/frame_updates.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scheduler.h"
#include "platform/session_settings.h"
#include "platform/tween_runner.h"

namespace orchard {

class CountStarLevel;
class EffectController;
class GamePlayController;
class LoadModeGame;
class MapController;
class MusicController;
class PopsicleController;
class SoundController;

// The services the game reaches by a static instance. The level scene and the
// app own them; they register here while they live.
struct SessionServices {
  MapController* mapController = nullptr;
  GamePlayController* gamePlayController = nullptr;
  CountStarLevel* countStarLevel = nullptr;
  SoundController* soundController = nullptr;
  MusicController* musicController = nullptr;
  EffectController* effectController = nullptr;
  LoadModeGame* loadModeGame = nullptr;
  PopsicleController* popsicleController = nullptr;
};

struct SessionOptions {
  std::uint64_t seed = 1;
  const IResources* resources = nullptr;
};

class Session {
 public:
  explicit Session(const SessionOptions& options = {});
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The platform core comes first so it outlives everything built on it.
  Clock clock;
  Scheduler scheduler{clock};
  TweenRunner tweens{clock};
  FrameUpdates frameUpdates;
  Random random;
  DebugLog log;
  EventTrace trace{clock};
  EventStepper events{clock, scheduler, tweens, frameUpdates, log};
  // The player's stored settings and progress.
  SessionSettings settings;

  Contance contance;
  GameManager gameManager;
  SessionServices services;

  const IResources* resources() const { return resources_; }

  // One frame: advance the clock, run what is due, advance tweens, update components.
  void Step(float dt);
  // Runs frames of dt until `seconds` of virtual time have passed; a dt of 0
  // steps from event to event, and the last frame falls on the end.
  void Run(float seconds, float dt);

  // Event-driven stepping: the moment anything is next due (see EventStepper).
  std::optional<double> NextEventTime() const { return events.NextEventTime(); }
  // Jumps the clock to the next event and runs one frame there (the updates of
  // components first see the jump, then the moment runs with dt = 0); false,
  // with no frame run, when nothing is due.
  bool StepToNextEvent();
  // Frames run so far, of either kind.
  std::uint64_t frames() const { return frames_; }

 private:
  void RunFrame();
  void StepTo(double time);

  const IResources* resources_;
  std::uint64_t frames_ = 0;
};

}  // namespace orchard
