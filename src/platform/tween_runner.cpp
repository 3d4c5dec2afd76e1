#include "platform/tween_runner.h"

#include <algorithm>
#include <cmath>

namespace orchard {

TweenRunner::~TweenRunner() {
  for (SceneNode* node : animated_) node->animator_ = nullptr;
}

void TweenRunner::List(SceneNode& node) {
  if (node.animator_ == this) return;
  if (node.animator_ != nullptr) node.animator_->Unlist(node);
  node.animator_ = this;
  node.animatedSlot_ = animated_.size();
  animated_.push_back(&node);
}

void TweenRunner::Unlist(SceneNode& node) {
  SceneNode* last = animated_.back();
  animated_[node.animatedSlot_] = last;
  last->animatedSlot_ = node.animatedSlot_;
  animated_.pop_back();
  node.animator_ = nullptr;
}

TweenId TweenRunner::Add(SceneNode* node, Property property, Vec3 to, float duration, TweenOptions&& options) {
  Timing& timing = timings_.emplace_back();
  Tween& tween = tweens_.emplace_back(node, property, to, std::max(duration, 0.0f), std::move(options));
  timing.id = next_id_++;
  timing.node = node;
  if (tween.options.loops == 0) tween.options.loops = 1;
  timing.startTime = clock_.Now() + static_cast<double>(std::max(tween.options.delay, 0.0f));
  timing.endTime = timing.startTime + static_cast<double>(tween.duration) * tween.options.loops;
  timing.forever = tween.options.loops < 0;
  if (node != nullptr) List(*node);
  if (tween.options.delay <= 0.0f) {
    timing.started = true;
    Begin(tween);
  }
  return timing.id;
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
  Tween& tween = tweens_.back();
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

void TweenRunner::Apply(Tween& tween, float eased) {
  const Vec3 value = Vec3::Lerp(tween.from, tween.to, eased);
  switch (tween.property) {
    case Property::LocalPosition:
    case Property::WorldPosition:
      tween.node->localPosition = value;
      break;
    case Property::Scale:
      tween.node->localScale = value;
      break;
    case Property::Rotation:
      tween.node->localRotation = value.x;
      break;
    case Property::Alpha:
      tween.node->alpha = value.x;
      break;
    case Property::Value:
      if (tween.setter) tween.setter(value.x);
      break;
    case Property::None:
      break;
  }
}

std::optional<std::size_t> TweenRunner::Find(TweenId id) const {
  // Most asked for are gone already, or sit as far from the first as their ids.
  if (timings_.empty() || id < timings_.front().id || id > timings_.back().id) return std::nullopt;
  if (const TweenId offset = id - timings_.front().id; offset < timings_.size() && timings_[offset].id == id) {
    return static_cast<std::size_t>(offset);
  }
  const auto it = std::lower_bound(timings_.begin(), timings_.end(), id,
                                   [](const Timing& timing, TweenId wanted) { return timing.id < wanted; });
  if (it == timings_.end() || it->id != id) return std::nullopt;
  return static_cast<std::size_t>(it - timings_.begin());
}

void TweenRunner::Kill(std::size_t index) {
  Timing& timing = timings_[index];
  if (!timing.alive) return;
  timing.alive = false;
  ++dead_;
}

void TweenRunner::Cancel(TweenId id) {
  if (const auto index = Find(id)) Kill(*index);
}

void TweenRunner::CancelAll(const SceneNode& node) {
  // A node another runner or no runner animates has no tweens here.
  if (node.animator_ != this) return;
  for (std::size_t i = 0; i < timings_.size(); ++i) {
    if (timings_[i].node == &node) Kill(i);
  }
  Unlist(const_cast<SceneNode&>(node));
}

bool TweenRunner::IsActive(TweenId id) const {
  const auto index = Find(id);
  return index && timings_[*index].alive;
}

std::size_t TweenRunner::ActiveCount() const { return timings_.size() - dead_; }

bool TweenRunner::ApplyAt(std::size_t index, double now) {
  Tween& tween = tweens_[index];
  if (now != tween.appliedAt) {
    tween.appliedAt = now;
    tween.appliedDone = ProgressAt(tween, timings_[index], now, tween.appliedProgress);
  }
  const bool done = tween.appliedDone;
  Apply(tween, tween.appliedProgress);  // a value setter may add tweens: `tween` is gone after
  return done;
}

bool TweenRunner::ProgressAt(const Tween& tween, const Timing& timing, double now, float& eased) {
  const double elapsed = now - timing.startTime;
  const bool done = !timing.forever && now >= timing.endTime;
  float progress = 1.0f;
  int leg = 0;
  if (done) {
    leg = tween.options.loops - 1;
  } else if (tween.duration > 0.0f) {
    const double legs = elapsed / static_cast<double>(tween.duration);
    leg = static_cast<int>(std::floor(legs));
    progress = static_cast<float>(legs - leg);
  }
  const bool backwards = tween.options.loopMode == LoopMode::PingPong && leg % 2 == 1;
  const float curve = Evaluate(tween.options.ease, progress);
  eased = backwards ? 1.0f - curve : curve;
  return done;
}

void TweenRunner::ApplyValues() {
  const double now = clock_.Now() + kTimeEpsilon;
  const std::size_t count = timings_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (timings_[i].alive && timings_[i].started) ApplyAt(i, now);
  }
}

void TweenRunner::Update() {
  const double now = clock_.Now() + kTimeEpsilon;
  std::vector<Finished> finished;
  finished.swap(finished_);  // keeps its storage from update to update
  // Completions may add tweens; those wait for the next update.
  const std::size_t count = timings_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!timings_[i].alive || now < timings_[i].startTime) continue;
    if (!timings_[i].started) {
      timings_[i].started = true;
      Begin(tweens_[i]);
    }
    if (ApplyAt(i, now)) {
      Kill(i);
      Tween& ended = tweens_[i];
      if (ended.options.onComplete) {
        finished.push_back({timings_[i].endTime, timings_[i].id, std::move(ended.options.onComplete)});
      }
    }
  }
  // Dead entries are skipped until they are many.
  if (dead_ * 2 > timings_.size()) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < timings_.size(); ++i) {
      if (!timings_[i].alive) continue;
      if (kept != i) {
        timings_[kept] = timings_[i];
        tweens_[kept] = std::move(tweens_[i]);
      }
      ++kept;
    }
    timings_.erase(timings_.begin() + static_cast<std::ptrdiff_t>(kept), timings_.end());
    tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
    dead_ = 0;
  }
  std::stable_sort(finished.begin(), finished.end(), [](const Finished& a, const Finished& b) {
    return a.end != b.end ? a.end < b.end : a.id < b.id;
  });
  for (auto& entry : finished) entry.call();
  finished.clear();
  if (finished_.capacity() < finished.capacity()) finished_.swap(finished);
}

std::optional<double> TweenRunner::NextEventTime() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  double next = kNever;
  for (const Timing& timing : timings_) {
    if (!timing.alive) continue;
    const double time = !timing.started ? timing.startTime : timing.forever ? kNever : timing.endTime;
    if (time < next) next = time;
  }
  if (next == kNever) return std::nullopt;
  return next;
}

}  // namespace orchard
