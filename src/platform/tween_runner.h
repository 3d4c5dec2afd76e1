#pragma once
// Tweens on the virtual clock: they animate scene-node transforms (or any float)
// with an easing curve, optional delay and ping-pong loops, and call back when done.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/easing.h"
#include "platform/scene_node.h"

namespace orchard {

using TweenId = std::uint64_t;

enum class LoopMode { Restart, PingPong };

struct TweenOptions {
  float delay = 0.0f;
  Ease ease = Ease::Linear;
  int loops = 1;  // legs to play; -1 plays for ever
  LoopMode loopMode = LoopMode::PingPong;
  std::function<void()> onComplete;
};

class TweenRunner {
 public:
  explicit TweenRunner(const Clock& clock) : clock_(clock) {}
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Each tween starts from the value the property has when its delay ends.
  TweenId MoveLocal(SceneNode& node, Vec3 to, float duration, TweenOptions options = {});
  // A world-space target, turned into the node's local space when the tween starts.
  TweenId Move(SceneNode& node, Vec3 worldTo, float duration, TweenOptions options = {});
  TweenId Scale(SceneNode& node, Vec3 to, float duration, TweenOptions options = {});
  TweenId Rotate(SceneNode& node, float toDegrees, float duration, TweenOptions options = {});
  TweenId Fade(SceneNode& node, float toAlpha, float duration, TweenOptions options = {});
  TweenId Value(float from, float to, float duration, std::function<void(float)> setter, TweenOptions options = {});
  // Animates nothing; a handle for a plain wait that can be cancelled like a tween.
  TweenId Wait(float duration, std::function<void()> onComplete);

  // Stops a tween where it is; its completion is not called.
  void Cancel(TweenId id);
  void CancelAll(const SceneNode& node);
  bool IsActive(TweenId id) const;
  std::size_t ActiveCount() const { return timings_.size() - dead_; }

  // Starts the tweens whose delay is over, applies the values at the clock's
  // time and calls the completions of the tweens that ended, earliest end first.
  void Update();
  // Only the values of the running tweens at the clock's time: no tween begins,
  // ends or calls back. Event-driven frames do this first, so that what is due
  // at a moment sees the scene as it stands at that moment.
  void ApplyValues();
  // The next moment a tween starts or ends, if any.
  std::optional<double> NextEventTime() const;

 private:
  enum class Property : std::uint8_t { LocalPosition, WorldPosition, Scale, Rotation, Alpha, Value, None };
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  // What a frame looks at for every tween, in the order the tweens were made:
  // a tween that starts reads the values the earlier ones have just written.
  struct Timing {
    double startTime;
    double endTime;  // of the last leg; kNever when it loops for ever
    std::uint32_t slot;
    bool alive;
    bool started;
  };
  // The rest lives in reused slots; an id is the slot and the slot's
  // generation, which moves on when the tween ends.
  struct Tween {
    SceneNode* node = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t timing = 0;  // where its timing is listed
    Property property = Property::None;
    Ease ease = Ease::Linear;
    LoopMode loopMode = LoopMode::PingPong;
    bool fromGiven = false;
    int loops = 1;
    float duration = 0.0f;
    Vec3 from;
    Vec3 to;
    // The last moment applied and what it gave: a tween is applied again at
    // the same moment whenever several frames run there.
    bool appliedDone = false;
    double appliedAt = -kNever;
    Vec3 applied;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
  };
  struct Finished {
    double end;
    std::size_t made;  // where it stood in the walk: earlier is older
    std::uint32_t slot;
  };

  TweenId Add(SceneNode* node, Property property, Vec3 to, float duration, TweenOptions&& options);
  std::uint32_t NewSlot();
  void FreeSlot(std::uint32_t slot);
  // The slot of a live tween of that id.
  const Tween* Find(TweenId id) const;
  // Ends a tween. Retire leaves the cached next times alone, for a tween
  // that ends as it is walked.
  void Kill(std::uint32_t slot);
  void Retire(std::uint32_t slot);
  // Keeps the list of nodes animated here (until their tweens are all
  // cancelled), which the runner unhooks when it goes.
  void List(SceneNode& node);
  void Unlist(SceneNode& node);
  void Begin(Tween& tween);
  // The value at `now`; true when the tween has ended by then.
  // Takes the timing by value: a value setter may add tweens.
  bool ApplyAt(Timing timing, double now);
  // The eased progress at `now` of a tween that has not ended.
  static float ProgressAt(const Tween& tween, const Timing& timing, double now);
  Vec3 Current(const Tween& tween) const;
  void DropDead();
  void CallCompletions();

  const Clock& clock_;
  std::vector<Timing> timings_;
  std::size_t dead_ = 0;  // timings no longer alive, dropped once they are many
  std::vector<Tween> tweens_;
  std::vector<std::uint32_t> free_;
  std::vector<Finished> finished_;
  std::vector<SceneNode*> animated_;  // each node knows its slot
  // The earliest end of a running tween and start of a waiting one, or an
  // earlier time while a rescan is owed (kept exact when asked for).
  mutable double nextEnd_ = kNever;
  mutable double nextStart_ = kNever;
  mutable bool stale_ = false;
};

}  // namespace orchard
