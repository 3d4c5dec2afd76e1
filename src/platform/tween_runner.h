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
    return slot < generations_.size() && generations_[slot] == GenerationOf(id);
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
  friend class SceneNode;
  enum class Property : std::uint8_t { LocalPosition, WorldPosition, Scale, Rotation, Alpha, Value, None };
  enum class State : std::uint8_t { Waiting, Running, Ended };
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  static constexpr std::uint64_t kNotBegun = UINT64_MAX;
  static constexpr std::uint32_t kNoTween = SceneNode::kNoTween;

  // Most tweens move or scale a node, and nothing headless reads most of
  // the values they would write on each walk. A walk only starts and ends
  // those tweens: their node works out the value when it is read, from the
  // newest of its tweens the last walk applied (see Resolve). The rest
  // (turns, fades, value setters) write their values on each walk.
  //
  // A tween lives in a reused slot; an id is the slot and the slot's
  // generation, which moves on when the tween ends. Whole cache lines make a
  // slot's place a cheap multiplication.
  struct alignas(64) Tween {
    // The first line holds what a walk's visit and the value lookups read.
    double startTime = 0.0;
    double endTime = 0.0;  // of the last leg; kNever when it loops for ever
    double legLength = 0.0;
    State state = State::Ended;
    bool writes = false;  // a turn, fade or value setter, which writes on each walk
    bool appliedDone = false;
    Property property = Property::None;
    Ease ease = Ease::Linear;
    LoopMode loopMode = LoopMode::PingPong;
    std::uint64_t firstWalk = kNotBegun;  // the first walk that applies it
    std::uint64_t made = 0;  // the order in which tweens were made
    std::uint32_t older = kNoTween;  // the tweens on the same value, in the order made
    std::uint32_t newer = kNoTween;
    // Of a tween that writes: the last moment applied and what it gave, as a
    // tween is applied again at the same moment whenever several frames run there.
    double appliedAt = -kNever;
    Vec3 applied;
    Vec3 from;
    Vec3 change;  // the target until the tween starts, then the way from `from` to it
    float endCurve = 1.0f;  // the curve's value at the end of the last leg
    SceneNode::AnimatedVec3* driven = nullptr;  // the node's position or scale, when it moves or scales
    SceneNode* node = nullptr;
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
  std::uint32_t SlotOf(const Tween& tween) const { return static_cast<std::uint32_t>(&tween - tweens_.data()); }
  // Ends a tween. Retire leaves the cached next times alone, for a tween
  // that ends as it is walked.
  void Kill(Tween& tween);
  void Retire(Tween& tween);
  // A tween that ended in the walk at `now`.
  void End(Tween& tween, std::uint32_t slot);
  // Keeps the list of nodes animated here (until their tweens are all
  // cancelled), which the runner unhooks when it goes.
  void List(SceneNode& node);
  void Unlist(SceneNode& node);
  // The tweens on one driven value, newest first.
  void Link(Tween& tween, std::uint32_t slot);
  void Unlink(const Tween& tween);
  // Brings a driven value to the last walk: the newest tween that walk
  // applied sets it; without one, what it holds stands.
  void Resolve(SceneNode::AnimatedVec3& animated) const;
  // Begin captures where a tween starts from. One that writes reads its
  // node; a driven one reads what is written at that point of the walk
  // (`inWalk`), or between walks what its node holds.
  void Begin(Tween& tween);
  void BeginDriven(Tween& tween, bool inWalk, double now);
  // A driven value as a walk at `now` has written it just before the tween
  // made `made`: the tweens made earlier have written already, the others not.
  Vec3 WrittenBefore(const SceneNode& node, SceneNode::AnimatedVec3& animated, std::uint64_t made,
                     double now) const;
  // A world target in the node's parent's space, as the chain from `above`
  // up stands at that point of the walk.
  Vec3 LocalTargetInWalk(const Tween& tween, SceneNode* above, double now);
  // The driven tweens that ended in the walk leave their values' lists
  // once those values stand for it.
  void SettleEnded();
  // Of a tween that writes: brings the value to `now`; true when it has
  // ended by then. ApplyOther sets it, after which the tween is to be looked
  // up again: a value setter may add tweens.
  static bool Advance(Tween& tween, double now);
  void ApplyOther(std::uint32_t slot);
  static float ProgressAt(const Tween& tween, double now);
  static Vec3 ValueAt(const Tween& tween, double now);
  Vec3 Current(const Tween& tween) const;
  void CallCompletions();

  const Clock& clock_;
  std::vector<Tween> tweens_;
  // Each slot's generation, apart: most cancels are of tweens long ended,
  // and a look here tells them without fetching the slot.
  std::vector<std::uint32_t> generations_;
  std::vector<std::uint32_t> free_;
  // The slots of the tweens in the order they were made, the cancelled
  // ones until the next update drops them: a tween that starts reads the
  // values the earlier ones have just written.
  std::vector<std::uint32_t> order_;
  std::vector<Finished> finished_;
  std::vector<SceneNode*> animated_;  // each node knows its slot
  std::size_t active_ = 0;
  std::size_t writing_ = 0;  // live tweens that write on each walk
  std::uint64_t made_ = 0;
  // Walks so far (updates and value applications) and the time of the last.
  std::uint64_t walks_ = 0;
  double walkTime_ = 0.0;
  bool walking_ = false;
  std::vector<std::uint32_t> ended_;  // driven tweens that ended in this walk
  // The earliest end of a running tween and start of a waiting one, or an
  // earlier time while a rescan is owed (kept exact when asked for).
  mutable double nextEnd_ = kNever;
  mutable double nextStart_ = kNever;
  mutable bool stale_ = false;
};

}  // namespace orchard
