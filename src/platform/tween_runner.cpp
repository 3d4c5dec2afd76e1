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

TweenId TweenRunner::Add(Tween tween) {
  tween.id = next_id_++;
  tween.startTime = clock_.Now() + static_cast<double>(std::max(tween.options.delay, 0.0f));
  tween.duration = std::max(tween.duration, 0.0f);
  if (tween.options.loops == 0) tween.options.loops = 1;
  if (tween.node != nullptr) List(*tween.node);
  if (tween.options.delay <= 0.0f) Begin(tween);
  tweens_.push_back(std::move(tween));
  return tweens_.back().id;
}

TweenId TweenRunner::Animate(SceneNode* node, Property property, Vec3 to, float duration, TweenOptions options) {
  Tween tween;
  tween.node = node;
  tween.property = property;
  tween.to = to;
  tween.duration = duration;
  tween.options = std::move(options);
  return Add(std::move(tween));
}

TweenId TweenRunner::MoveLocal(SceneNode& node, Vec3 to, float duration, TweenOptions options) {
  return Animate(&node, Property::LocalPosition, to, duration, std::move(options));
}

TweenId TweenRunner::Move(SceneNode& node, Vec3 worldTo, float duration, TweenOptions options) {
  return Animate(&node, Property::WorldPosition, worldTo, duration, std::move(options));
}

TweenId TweenRunner::Scale(SceneNode& node, Vec3 to, float duration, TweenOptions options) {
  return Animate(&node, Property::Scale, to, duration, std::move(options));
}

TweenId TweenRunner::Rotate(SceneNode& node, float toDegrees, float duration, TweenOptions options) {
  return Animate(&node, Property::Rotation, {toDegrees, 0, 0}, duration, std::move(options));
}

TweenId TweenRunner::Fade(SceneNode& node, float toAlpha, float duration, TweenOptions options) {
  return Animate(&node, Property::Alpha, {toAlpha, 0, 0}, duration, std::move(options));
}

TweenId TweenRunner::Value(float from, float to, float duration, std::function<void(float)> setter,
                           TweenOptions options) {
  Tween tween;
  tween.property = Property::Value;
  tween.from = {from, 0, 0};
  tween.to = {to, 0, 0};
  tween.fromGiven = true;
  tween.setter = std::move(setter);
  tween.duration = duration;
  tween.options = std::move(options);
  return Add(std::move(tween));
}

TweenId TweenRunner::Wait(float duration, std::function<void()> onComplete) {
  TweenOptions options;
  options.onComplete = std::move(onComplete);
  return Animate(nullptr, Property::None, {}, duration, std::move(options));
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
  tween.started = true;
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

TweenRunner::Tween* TweenRunner::Find(TweenId id) {
  const auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                                   [](const Tween& tween, TweenId wanted) { return tween.id < wanted; });
  return it != tweens_.end() && it->id == id ? &*it : nullptr;
}

const TweenRunner::Tween* TweenRunner::Find(TweenId id) const { return const_cast<TweenRunner*>(this)->Find(id); }

void TweenRunner::Kill(Tween& tween) {
  if (!tween.alive) return;
  tween.alive = false;
  ++dead_;
}

void TweenRunner::Cancel(TweenId id) {
  if (Tween* tween = Find(id)) Kill(*tween);
}

void TweenRunner::CancelAll(const SceneNode& node) {
  // A node another runner or no runner animates has no tweens here.
  if (node.animator_ != this) return;
  for (auto& tween : tweens_) {
    if (tween.node == &node) Kill(tween);
  }
  Unlist(const_cast<SceneNode&>(node));
}

bool TweenRunner::IsActive(TweenId id) const {
  const Tween* tween = Find(id);
  return tween != nullptr && tween->alive;
}

std::size_t TweenRunner::ActiveCount() const { return tweens_.size() - dead_; }

bool TweenRunner::ApplyAt(Tween& tween, double now) {
  if (now != tween.appliedAt) {
    tween.appliedAt = now;
    tween.appliedDone = ProgressAt(tween, now, tween.appliedProgress);
  }
  Apply(tween, tween.appliedProgress);
  return tween.appliedDone;
}

bool TweenRunner::ProgressAt(const Tween& tween, double now, float& eased) {
  const bool forever = tween.options.loops < 0;
  const double elapsed = now - tween.startTime;
  const bool done = !forever && now >= tween.EndTime();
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
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (tweens_[i].alive && tweens_[i].started) ApplyAt(tweens_[i], now);
  }
}

void TweenRunner::Update() {
  const double now = clock_.Now() + kTimeEpsilon;
  std::vector<Finished> finished;
  finished.swap(finished_);  // keeps its storage from update to update
  // Completions may add tweens; those wait for the next update.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = tweens_[i];
    if (!tween.alive || now < tween.startTime) continue;
    if (!tween.started) Begin(tween);
    if (ApplyAt(tween, now)) {
      Tween& ended = tweens_[i];  // a value setter may have added tweens
      Kill(ended);
      if (ended.options.onComplete) finished.push_back({ended.EndTime(), ended.id, std::move(ended.options.onComplete)});
    }
  }
  // Dead entries are skipped until they are many.
  if (dead_ * 2 > tweens_.size()) {
    std::erase_if(tweens_, [](const Tween& t) { return !t.alive; });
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
  std::optional<double> next;
  for (const auto& tween : tweens_) {
    if (!tween.alive) continue;
    double time;
    if (!tween.started) {
      time = tween.startTime;
    } else if (tween.options.loops < 0) {
      continue;
    } else {
      time = tween.EndTime();
    }
    if (!next || time < *next) next = time;
  }
  return next;
}

}  // namespace orchard
