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

  // Stops a tween where it is; its completion is not called. Inline: most
  // cancels are of moves that have ended already.
  void Cancel(TweenId id) {
    if (Tween* tween = Find(id)) Kill(*tween);
  }
  void CancelAll(const SceneNode& node);
  bool IsActive(TweenId id) const {
    const std::uint32_t slot = SlotOf(id);
    return slot < tweens_.size() && tweens_[slot].generation == GenerationOf(id);
  }
  std::size_t ActiveCount() const { return active_; }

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
  enum class State : std::uint8_t { Waiting, Running, Ended };
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  // A tween lives in a reused slot; an id is the slot and the slot's
  // generation, which moves on when the tween ends. What a frame reads comes
  // first; whole cache lines make a slot's place a cheap multiplication.
  struct alignas(64) Tween {
    double startTime = 0.0;
    double endTime = 0.0;  // of the last leg; kNever when it loops for ever
    double legLength = 0.0;
    // The last moment applied and what it gave: a tween is applied again at
    // the same moment whenever several frames run there.
    double appliedAt = -kNever;
    Vec3 applied;
    Vec3 from;
    Vec3 change;  // the target until the tween starts, then the way from `from` to it
    float endCurve = 1.0f;  // the curve's value at the end of the last leg
    Vec3* target = nullptr;  // the node's position or scale; other properties take the long way
    SceneNode* node = nullptr;
    State state = State::Ended;
    bool appliedDone = false;
    Property property = Property::None;
    Ease ease = Ease::Linear;
    LoopMode loopMode = LoopMode::PingPong;
    std::uint32_t generation = 1;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
  };
  struct Finished {
    double end;
    std::uint32_t slot;
  };

  // `from` is the start value of a tween without a node.
  TweenId Add(SceneNode* node, Property property, Vec3 from, Vec3 to, float duration, TweenOptions&& options);
  std::uint32_t NewSlot();
  void FreeSlot(std::uint32_t slot);
  static constexpr std::uint32_t SlotOf(TweenId id) { return static_cast<std::uint32_t>(id & 0xffffffffu); }
  static constexpr std::uint32_t GenerationOf(TweenId id) { return static_cast<std::uint32_t>(id >> 32); }
  // The slot of a live tween of that id.
  Tween* Find(TweenId id) { return IsActive(id) ? &tweens_[SlotOf(id)] : nullptr; }
  // Ends a tween. Retire leaves the cached next times alone, for a tween
  // that ends as it is walked.
  void Kill(Tween& tween);
  void Retire(Tween& tween);
  // Keeps the list of nodes animated here (until their tweens are all
  // cancelled), which the runner unhooks when it goes.
  void List(SceneNode& node);
  void Unlist(SceneNode& node);
  // With the tween's target and property, which the kinds of tween know as they make it.
  void Begin(Tween& tween, Vec3* target, Property property);
  // Brings the value to `now` and sets it on the node's position or scale;
  // true when the tween has ended by then. The other properties then take
  // ApplyOther, after which the tween is to be looked up again: a value
  // setter may add tweens.
  static bool Advance(Tween& tween, double now);
  void ApplyOther(std::uint32_t slot);
  // The eased progress at `now` of a tween that has not ended.
  static float ProgressAt(const Tween& tween, double now);
  Vec3 Current(const Tween& tween) const;
  void CallCompletions();

  const Clock& clock_;
  std::vector<Tween> tweens_;
  std::vector<std::uint32_t> free_;
  // The slots of the tweens in the order they were made, the cancelled ones
  // until the next update drops them: a tween that starts reads the values
  // the earlier ones have just written.
  std::vector<std::uint32_t> order_;
  std::vector<Finished> finished_;
  std::vector<SceneNode*> animated_;  // each node knows its slot
  std::size_t active_ = 0;
  // The earliest end of a running tween and start of a waiting one, or an
  // earlier time while a rescan is owed (kept exact when asked for).
  mutable double nextEnd_ = kNever;
  mutable double nextStart_ = kNever;
  mutable bool stale_ = false;
};

}  // namespace orchard
