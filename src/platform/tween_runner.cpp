#include "platform/tween_runner.h"

#include <algorithm>
#include <cmath>

namespace orchard {
namespace {

constexpr std::uint32_t SlotOf(TweenId id) { return static_cast<std::uint32_t>(id & 0xffffffffu); }
constexpr std::uint32_t GenerationOf(TweenId id) { return static_cast<std::uint32_t>(id >> 32); }

}  // namespace

TweenRunner::~TweenRunner() {
  for (SceneNode* node : animated_) node->animator_ = nullptr;
}

void TweenRunner::List(SceneNode& node) {
  if (node.animator_ != nullptr) node.animator_->Unlist(node);
  node.animator_ = this;
  node.animatedSlot_ = animated_.size();
  node.animatedTweens_ = 0;
  animated_.push_back(&node);
}

void TweenRunner::Unlist(SceneNode& node) {
  SceneNode* last = animated_.back();
  animated_[node.animatedSlot_] = last;
  last->animatedSlot_ = node.animatedSlot_;
  animated_.pop_back();
  node.animator_ = nullptr;
}

std::uint32_t TweenRunner::NewSlot() {
  if (free_.empty()) {
    tweens_.emplace_back();
    return static_cast<std::uint32_t>(tweens_.size() - 1);
  }
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  return slot;
}

void TweenRunner::FreeSlot(std::uint32_t slot) {
  Tween& tween = tweens_[slot];
  if (tween.setter) tween.setter = nullptr;
  if (tween.onComplete) tween.onComplete = nullptr;
  free_.push_back(slot);
}

TweenId TweenRunner::Add(SceneNode* node, Property property, Vec3 to, float duration, TweenOptions&& options) {
  const std::uint32_t slot = NewSlot();
  Tween& tween = tweens_[slot];
  // Field by field: a slot is reused, and most fields are set anyway.
  tween.node = node;
  tween.timing = static_cast<std::uint32_t>(timings_.size());
  tween.property = property;
  tween.ease = options.ease;
  tween.loopMode = options.loopMode;
  tween.fromGiven = false;
  tween.loops = options.loops == 0 ? 1 : options.loops;
  tween.duration = std::max(duration, 0.0f);
  tween.to = to;
  tween.appliedAt = -kNever;
  if (options.onComplete) tween.onComplete = std::move(options.onComplete);
  const double start = clock_.Now() + static_cast<double>(std::max(options.delay, 0.0f));
  const double end = tween.loops < 0 ? kNever : start + static_cast<double>(tween.duration) * tween.loops;
  const bool started = options.delay <= 0.0f;
  timings_.push_back({start, end, slot, true, started});
  if (node != nullptr) {
    if (node->animator_ != this) List(*node);
    ++node->animatedTweens_;
  }
  if (started) {
    Begin(tween);
    nextEnd_ = std::min(nextEnd_, end);
  } else {
    nextStart_ = std::min(nextStart_, start);
  }
  return static_cast<TweenId>(tween.generation) << 32 | slot;
}

TweenId TweenRunner::MoveLocal(SceneNode& node, Vec3 to, float duration, TweenOptions options) {
  return Add(&node, Property::LocalPosition, to, duration, std::move(options));
}

TweenId TweenRunner::Move(SceneNode& node, Vec3 worldTo, float duration, TweenOptions options) {
  return Add(&node, Property::WorldPosition, worldTo, duration, std::move(options));
}

TweenId TweenRunner::Scale(SceneNode& node, Vec3 to, float duration, TweenOptions options) {
  return Add(&node, Property::Scale, to, duration, std::move(options));
}

TweenId TweenRunner::Rotate(SceneNode& node, float toDegrees, float duration, TweenOptions options) {
  return Add(&node, Property::Rotation, {toDegrees, 0, 0}, duration, std::move(options));
}

TweenId TweenRunner::Fade(SceneNode& node, float toAlpha, float duration, TweenOptions options) {
  return Add(&node, Property::Alpha, {toAlpha, 0, 0}, duration, std::move(options));
}

TweenId TweenRunner::Value(float from, float to, float duration, std::function<void(float)> setter,
                           TweenOptions options) {
  // No node: nothing to take a start value from, so the order does not matter.
  const TweenId id = Add(nullptr, Property::Value, {to, 0, 0}, duration, std::move(options));
  Tween& tween = tweens_[SlotOf(id)];
  tween.from = {from, 0, 0};
  tween.fromGiven = true;
  tween.setter = std::move(setter);
  return id;
}

TweenId TweenRunner::Wait(float duration, std::function<void()> onComplete) {
  TweenOptions options;
  options.onComplete = std::move(onComplete);
  return Add(nullptr, Property::None, {}, duration, std::move(options));
}

Vec3 TweenRunner::Current(const Tween& tween) const {
  const SceneNode& node = *tween.node;
  switch (tween.property) {
    case Property::LocalPosition:
    case Property::WorldPosition:
      return node.localPosition;
    case Property::Scale:
      return node.localScale;
    case Property::Rotation:
      return {node.localRotation, 0, 0};
    case Property::Alpha:
      return {node.alpha, 0, 0};
    case Property::Value:
    case Property::None:
      break;
  }
  return {};
}

void TweenRunner::Begin(Tween& tween) {
  if (tween.node == nullptr || tween.fromGiven) return;
  tween.from = Current(tween);
  if (tween.property == Property::WorldPosition) {
    // Resolve the world target once, in the parent's space as it is now.
    const Vec3 saved = tween.node->localPosition;
    tween.node->SetWorldPosition(tween.to);
    tween.to = tween.node->localPosition;
    tween.node->localPosition = saved;
  }
}

const TweenRunner::Tween* TweenRunner::Find(TweenId id) const {
  const std::uint32_t slot = SlotOf(id);
  if (slot >= tweens_.size() || tweens_[slot].generation != GenerationOf(id)) return nullptr;
  return &tweens_[slot];
}

void TweenRunner::Retire(std::uint32_t slot) {
  Tween& tween = tweens_[slot];
  timings_[tween.timing].alive = false;
  ++dead_;
  ++tween.generation;
  SceneNode* node = tween.node;
  if (node != nullptr && node->animator_ == this) --node->animatedTweens_;
}

void TweenRunner::Kill(std::uint32_t slot) {
  const Timing& timing = timings_[tweens_[slot].timing];
  if (timing.started ? timing.endTime <= nextEnd_ : timing.startTime <= nextStart_) stale_ = true;
  Retire(slot);
}

void TweenRunner::Cancel(TweenId id) {
  if (Find(id) != nullptr) Kill(SlotOf(id));
}

void TweenRunner::CancelAll(const SceneNode& node) {
  // A node another runner or no runner animates has no tweens here, and
  // one whose tweens all ended needs no search.
  if (node.animator_ != this) return;
  for (std::size_t i = 0; i < timings_.size() && node.animatedTweens_ > 0; ++i) {
    if (timings_[i].alive && tweens_[timings_[i].slot].node == &node) Kill(timings_[i].slot);
  }
  Unlist(const_cast<SceneNode&>(node));
}

bool TweenRunner::IsActive(TweenId id) const { return Find(id) != nullptr; }

float TweenRunner::ProgressAt(const Tween& tween, const Timing& timing, double now) {
  float progress = 1.0f;
  int leg = 0;
  if (tween.duration > 0.0f) {
    const double legs = (now - timing.startTime) / static_cast<double>(tween.duration);
    // Truncation is the floor for the usual, non-negative case, and cheaper.
    leg = legs >= 0.0 ? static_cast<int>(legs) : static_cast<int>(std::floor(legs));
    progress = static_cast<float>(legs - leg);
  }
  const float curve = Evaluate(tween.ease, progress);
  return tween.loopMode == LoopMode::PingPong && leg % 2 == 1 ? 1.0f - curve : curve;
}

bool TweenRunner::ApplyAt(Timing timing, double now) {
  Tween& tween = tweens_[timing.slot];
  if (tween.property == Property::None) return now >= timing.endTime;
  if (now != tween.appliedAt) {
    tween.appliedAt = now;
    tween.appliedDone = now >= timing.endTime;
    float eased;
    if (tween.appliedDone) {
      // Every curve gives 1 at the end of a leg.
      eased = tween.loopMode == LoopMode::PingPong && (tween.loops - 1) % 2 == 1 ? 1.0f - 1.0f : 1.0f;
    } else {
      eased = ProgressAt(tween, timing, now);
    }
    tween.applied = Vec3::Lerp(tween.from, tween.to, eased);
  }
  const bool done = tween.appliedDone;
  switch (tween.property) {
    case Property::LocalPosition:
    case Property::WorldPosition:
      tween.node->localPosition = tween.applied;
      break;
    case Property::Scale:
      tween.node->localScale = tween.applied;
      break;
    case Property::Rotation:
      tween.node->localRotation = tween.applied.x;
      break;
    case Property::Alpha:
      tween.node->alpha = tween.applied.x;
      break;
    case Property::Value:
      // The setter may add tweens: `tween` is gone after.
      if (tween.setter) tween.setter(tween.applied.x);
      break;
    case Property::None:
      break;
  }
  return done;
}

void TweenRunner::ApplyValues() {
  const double now = clock_.Now() + kTimeEpsilon;
  const std::size_t count = timings_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (timings_[i].alive && timings_[i].started) ApplyAt(timings_[i], now);
  }
}

void TweenRunner::Update() {
  const double now = clock_.Now() + kTimeEpsilon;
  // The walk finds the next start and end anew; tweens added meanwhile (by
  // value setters) wait for the next update.
  nextEnd_ = kNever;
  nextStart_ = kNever;
  stale_ = false;
  const std::size_t count = timings_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!timings_[i].alive) continue;
    const std::uint32_t slot = timings_[i].slot;
    if (!timings_[i].started) {
      if (now < timings_[i].startTime) {
        nextStart_ = std::min(nextStart_, timings_[i].startTime);
        continue;
      }
      timings_[i].started = true;
      Begin(tweens_[slot]);
    }
    if (ApplyAt(timings_[i], now)) {
      if (timings_[i].alive) Retire(slot);  // unless its own setter cancelled it
      if (tweens_[slot].onComplete) {
        finished_.push_back({timings_[i].endTime, i, slot});
      } else {
        FreeSlot(slot);
      }
    } else if (timings_[i].alive) {
      nextEnd_ = std::min(nextEnd_, timings_[i].endTime);
    }
  }
  if (dead_ * 2 > timings_.size()) DropDead();
  CallCompletions();
}

void TweenRunner::DropDead() {
  std::size_t kept = 0;
  for (const Timing& timing : timings_) {
    if (!timing.alive) continue;
    tweens_[timing.slot].timing = static_cast<std::uint32_t>(kept);
    timings_[kept++] = timing;
  }
  timings_.resize(kept);
  dead_ = 0;
}

void TweenRunner::CallCompletions() {
  if (finished_.empty()) return;
  std::vector<Finished> finished;
  finished.swap(finished_);  // keeps its storage from update to update
  // Few end at once: an insertion sort, earliest end first, then the older.
  for (std::size_t i = 1; i < finished.size(); ++i) {
    const Finished entry = finished[i];
    std::size_t j = i;
    for (; j > 0 && (finished[j - 1].end != entry.end ? entry.end < finished[j - 1].end
                                                      : entry.made < finished[j - 1].made);
         --j) {
      finished[j] = finished[j - 1];
    }
    finished[j] = entry;
  }
  for (const Finished& entry : finished) {
    const std::function<void()> call = std::move(tweens_[entry.slot].onComplete);
    FreeSlot(entry.slot);
    call();
  }
  finished.clear();
  if (finished_.capacity() < finished.capacity()) finished_.swap(finished);
}

std::optional<double> TweenRunner::NextEventTime() const {
  if (stale_) {
    nextEnd_ = kNever;
    nextStart_ = kNever;
    for (const Timing& timing : timings_) {
      if (!timing.alive) continue;
      if (timing.started) {
        nextEnd_ = std::min(nextEnd_, timing.endTime);
      } else {
        nextStart_ = std::min(nextStart_, timing.startTime);
      }
    }
    stale_ = false;
  }
  const double next = std::min(nextEnd_, nextStart_);
  if (next == kNever) return std::nullopt;
  return next;
}

}  // namespace orchard
