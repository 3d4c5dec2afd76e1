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
  std::size_t ActiveCount() const;

  // Applies the values at the clock's time and calls the completions of the
  // tweens that ended, earliest end first.
  void Update();
  // Only the values of the running tweens at the clock's time: no tween begins,
  // ends or calls back. Event-driven frames do this first, so that what is due
  // at a moment sees the scene as it stands at that moment.
  void ApplyValues();
  // The next moment a tween starts or ends, if any.
  std::optional<double> NextEventTime() const;

 private:
  enum class Property { LocalPosition, WorldPosition, Scale, Rotation, Alpha, Value, None };
  // What a frame looks at for every tween, kept apart from the rest so that
  // the walks over all tweens stay in few cache lines.
  struct Timing {
    TweenId id = 0;
    const SceneNode* node = nullptr;
    double startTime = 0.0;
    double endTime = 0.0;  // of the last leg; unused when it loops for ever
    bool forever = false;
    bool started = false;
    bool alive = true;
  };
  struct Tween {
    // Field by field: a wholesale zeroing of the struct first costs more than the tween's other work.
    Tween(SceneNode* node, Property property, Vec3 to, float duration, TweenOptions&& options)
        : node(node), property(property), to(to), duration(duration), options(std::move(options)) {}
    SceneNode* node = nullptr;
    Property property = Property::None;
    Vec3 from;
    Vec3 to;
    std::function<void(float)> setter;
    float duration = 0.0f;
    bool fromGiven = false;
    // The last moment applied and what it gave: a tween is applied again at
    // the same moment whenever several frames run there.
    bool appliedDone = false;
    float appliedProgress = 0.0f;
    double appliedAt = -std::numeric_limits<double>::infinity();
    TweenOptions options;
  };

  struct Finished {
    double end;
    TweenId id;
    std::function<void()> call;
  };

  TweenId Add(SceneNode* node, Property property, Vec3 to, float duration, TweenOptions&& options);
  // Where the tween of that id is listed, alive or not, if it still is.
  std::optional<std::size_t> Find(TweenId id) const;
  void Kill(std::size_t index);
  // Keeps the list of animated nodes, which the runner unhooks when it goes.
  void List(SceneNode& node);
  void Unlist(SceneNode& node);
  void Begin(Tween& tween);
  void Apply(Tween& tween, float eased);
  // The value at `now`; true when the tween has ended by then.
  bool ApplyAt(std::size_t index, double now);
  // The eased progress at `now`; true when the tween has ended by then.
  static bool ProgressAt(const Tween& tween, const Timing& timing, double now, float& eased);
  Vec3 Current(const Tween& tween) const;

  const Clock& clock_;
  // Side by side, in id order: made in that order, and removal keeps it.
  std::vector<Timing> timings_;
  std::vector<Tween> tweens_;
  std::size_t dead_ = 0;  // entries no longer alive
  std::vector<Finished> finished_;
  std::vector<SceneNode*> animated_;  // each node knows its slot
  TweenId next_id_ = 1;
};

}  // namespace orchard
