#include "platform/tween_runner.h"

#include <algorithm>
#include <cmath>

namespace orchard {

TweenRunner::~TweenRunner() {
  for (SceneNode* node : animated_) {
    // What the node shows stays, without the runner behind it.
    for (SceneNode::AnimatedVec3* animated : {&node->position_, &node->scale_}) {
      node->Fresh(*animated);
      animated->newest = kNoTween;
    }
    node->animator_ = nullptr;
  }
}

void TweenRunner::List(SceneNode& node) {
  // A node's driven values link to one runner's tweens: another's on it stop where they are.
  if (node.animator_ != nullptr) node.animator_->CancelAll(node);
  node.animator_ = this;
  node.walks_ = &walks_;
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
    generations_.push_back(1);
    return static_cast<std::uint32_t>(tweens_.size() - 1);
  }
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  return slot;
}

// Every ended tween passes here.
[[gnu::always_inline]] inline void TweenRunner::FreeSlot(std::uint32_t slot) {
  Tween& tween = tweens_[slot];
  if (tween.setter) tween.setter = nullptr;
  if (tween.onComplete) tween.onComplete = nullptr;
  free_.push_back(slot);
}

void TweenRunner::Link(Tween& tween, std::uint32_t slot) {
  SceneNode::AnimatedVec3& animated = *tween.driven;
  tween.older = animated.newest;
  tween.newer = kNoTween;
  if (animated.newest != kNoTween) {
    tweens_[animated.newest].newer = slot;
  } else {
    animated.walk = walks_;  // nothing drove it: what it holds is what it shows
  }
  animated.newest = slot;
}

void TweenRunner::Unlink(const Tween& tween) {
  SceneNode::AnimatedVec3& animated = *tween.driven;
  (tween.newer != kNoTween ? tweens_[tween.newer].older : animated.newest) = tween.older;
  if (tween.older != kNoTween) tweens_[tween.older].newer = tween.newer;
}

void TweenRunner::Resolve(SceneNode::AnimatedVec3& animated) const {
  animated.walk = walks_;
  for (std::uint32_t slot = animated.newest; slot != kNoTween;) {
    const Tween& tween = tweens_[slot];
    if (tween.firstWalk <= walks_) {
      animated.value = ValueAt(tween, walkTime_);
      return;
    }
    slot = tween.older;
  }
}

Vec3 TweenRunner::Current(const Tween& tween) const {
  switch (tween.property) {
    case Property::Rotation:
      return {tween.node->localRotation, 0, 0};
    case Property::Alpha:
      return {tween.node->alpha, 0, 0};
    case Property::LocalPosition:
    case Property::WorldPosition:
    case Property::Scale:
    case Property::Value:
    case Property::None:
      break;
  }
  return {};
}

void TweenRunner::Begin(Tween& tween) {
  if (tween.node != nullptr) tween.from = Current(tween);
  tween.change = tween.change - tween.from;
}

Vec3 TweenRunner::WrittenBefore(const SceneNode& node, SceneNode::AnimatedVec3& animated, std::uint64_t made,
                                double now) const {
  for (std::uint32_t slot = animated.newest; slot != kNoTween;) {
    const Tween& tween = tweens_[slot];
    if (tween.made < made && tween.firstWalk <= walks_ + 1) return ValueAt(tween, now);
    slot = tween.older;
  }
  return node.Fresh(animated);  // as the walk before left it
}

Vec3 TweenRunner::LocalTargetInWalk(const Tween& tween, SceneNode* above, double now) {
  if (above == nullptr) return tween.node->LocalPointOf(tween.change);
  if (above->animator_ != this) return LocalTargetInWalk(tween, above->parent_, now);
  // Shows what the walk has written so far while the chain above is read,
  // then what the walk before left again.
  SceneNode::AnimatedVec3& position = above->position_;
  SceneNode::AnimatedVec3& scale = above->scale_;
  const Vec3 leftPosition = above->Fresh(position);
  const Vec3 leftScale = above->Fresh(scale);
  position.value = WrittenBefore(*above, position, tween.made, now);
  scale.value = WrittenBefore(*above, scale, tween.made, now);
  const Vec3 to = LocalTargetInWalk(tween, above->parent_, now);
  position.value = leftPosition;
  scale.value = leftScale;
  return to;
}

// Every driven tween passes here once, from Add or from the walk.
[[gnu::always_inline]] inline void TweenRunner::BeginDriven(Tween& tween, bool inWalk, double now) {
  SceneNode& node = *tween.node;
  Vec3 to = tween.change;
  tween.from = inWalk ? WrittenBefore(node, *tween.driven, tween.made, now) : node.Fresh(*tween.driven);
  if (tween.property == Property::WorldPosition) {
    // Resolve the world target once, in the parent's space as it is now.
    to = inWalk ? LocalTargetInWalk(tween, node.parent_, now) : node.LocalPointOf(to);
  }
  tween.change = to - tween.from;
}

// Inlined into each kind of tween, which settles what depends on the property.
[[gnu::always_inline]] inline TweenId TweenRunner::Add(SceneNode* node, Property property, Vec3 from, Vec3 to,
                                                      float duration, TweenOptions&& options) {
  // What depends on the property and options is worked out in locals, so
  // that it folds for the kind of tween and is not read back from the slot.
  const int loops = options.loops == 0 ? 1 : options.loops;
  const bool starts = options.delay <= 0.0f;
  const double legLength = static_cast<double>(std::max(duration, 0.0f));
  const double startTime = clock_.Now() + static_cast<double>(std::max(options.delay, 0.0f));
  const double endTime = loops < 0 ? kNever : startTime + legLength * loops;
  SceneNode::AnimatedVec3* const driven = property == Property::Scale ? &node->scale_
                                          : property == Property::LocalPosition || property == Property::WorldPosition
                                              ? &node->position_
                                              : nullptr;
  const bool writes = property == Property::Rotation || property == Property::Alpha || property == Property::Value;
  const std::uint32_t slot = NewSlot();
  Tween& tween = tweens_[slot];
  // Field by field: a slot is reused, and most fields are set anyway.
  tween.legLength = legLength;
  tween.startTime = startTime;
  tween.endTime = endTime;
  // Only a tween that writes keeps what it applied; a driven one takes its
  // start value when it begins.
  if (writes) tween.appliedAt = -kNever;
  if (driven == nullptr) tween.from = from;
  tween.change = to;
  // Every curve gives 1 at the end of a leg: an even number of ping-pong
  // legs ends where it began.
  tween.endCurve = options.loopMode == LoopMode::PingPong && loops % 2 == 0 ? 0.0f : 1.0f;
  tween.driven = driven;
  tween.writes = writes;
  tween.node = node;
  tween.made = ++made_;
  tween.property = property;
  tween.ease = options.ease;
  tween.loopMode = options.loopMode;
  // A free slot holds no callable: a swap moves it in without a move's checks.
  if (options.onComplete) tween.onComplete.swap(options.onComplete);
  ++active_;
  if (node != nullptr) {
    if (node->animator_ != this) List(*node);
    ++node->animatedTweens_;
  }
  order_.push_back(slot);
  if (writes) ++writing_;
  // Before the link: a read of the value in between must pass it over.
  tween.firstWalk = kNotBegun;
  if (driven != nullptr) Link(tween, slot);
  if (starts) {
    tween.state = State::Running;
    if (driven != nullptr) {
      BeginDriven(tween, false, 0.0);
      // Made during a walk, it waits for the next one as one that writes would.
      tween.firstWalk = walks_ + (walking_ ? 2 : 1);
    } else {
      Begin(tween);
    }
    nextEnd_ = std::min(nextEnd_, endTime);
  } else {
    tween.state = State::Waiting;
    nextStart_ = std::min(nextStart_, startTime);
  }
  return static_cast<TweenId>(generations_[slot]) << 32 | slot;
}

TweenId TweenRunner::MoveLocal(SceneNode& node, Vec3 to, float duration, TweenOptions options) {
  return Add(&node, Property::LocalPosition, {}, to, duration, std::move(options));
}

TweenId TweenRunner::Move(SceneNode& node, Vec3 worldTo, float duration, TweenOptions options) {
  return Add(&node, Property::WorldPosition, {}, worldTo, duration, std::move(options));
}

TweenId TweenRunner::Scale(SceneNode& node, Vec3 to, float duration, TweenOptions options) {
  return Add(&node, Property::Scale, {}, to, duration, std::move(options));
}

TweenId TweenRunner::Rotate(SceneNode& node, float toDegrees, float duration, TweenOptions options) {
  return Add(&node, Property::Rotation, {}, {toDegrees, 0, 0}, duration, std::move(options));
}

TweenId TweenRunner::Fade(SceneNode& node, float toAlpha, float duration, TweenOptions options) {
  return Add(&node, Property::Alpha, {}, {toAlpha, 0, 0}, duration, std::move(options));
}

TweenId TweenRunner::Value(float from, float to, float duration, std::function<void(float)> setter,
                           TweenOptions options) {
  // No node: nothing to take a start value from, so the order does not matter.
  const TweenId id = Add(nullptr, Property::Value, {from, 0, 0}, {to, 0, 0}, duration, std::move(options));
  tweens_[SlotOf(id)].setter = std::move(setter);
  return id;
}

TweenId TweenRunner::Wait(float duration, std::function<void()> onComplete) {
  TweenOptions options;
  options.onComplete = std::move(onComplete);
  return Add(nullptr, Property::None, {}, {}, duration, std::move(options));
}

void TweenRunner::Retire(Tween& tween) {
  tween.state = State::Ended;
  if (tween.writes) --writing_;
  ++generations_[SlotOf(tween)];
  --active_;
  SceneNode* node = tween.node;
  if (node != nullptr && node->animator_ == this) --node->animatedTweens_;
}

void TweenRunner::Kill(Tween& tween) {
  // Where it last wrote stays.
  if (tween.driven != nullptr) {
    tween.node->Fresh(*tween.driven);
    Unlink(tween);
  }
  // Its slot is freed when the next update drops it.
  if (tween.state == State::Running ? tween.endTime <= nextEnd_ : tween.startTime <= nextStart_) stale_ = true;
  Retire(tween);
}

void TweenRunner::CancelAll(const SceneNode& node) {
  // A node another runner or no runner animates has no tweens here, and
  // one whose tweens all ended needs no search.
  if (node.animator_ != this) return;
  for (SceneNode::AnimatedVec3* animated : {&node.position_, &node.scale_}) {
    for (std::uint32_t slot = animated->newest; slot != kNoTween;) {
      Tween& tween = tweens_[slot];
      slot = tween.older;
      // One that ended in this walk leaves when the walk settles.
      if (tween.state != State::Ended) Kill(tween);
    }
  }
  for (std::size_t i = 0; i < order_.size() && node.animatedTweens_ > 0; ++i) {
    Tween& tween = tweens_[order_[i]];
    if (tween.state != State::Ended && tween.node == &node) Kill(tween);
  }
  Unlist(const_cast<SceneNode&>(node));
}

float TweenRunner::ProgressAt(const Tween& tween, double now) {
  float progress = 1.0f;
  bool oddLeg = false;
  if (tween.legLength > 0.0) {
    const double legs = (now - tween.startTime) / tween.legLength;
    // Truncation is the floor for the usual, non-negative case, and cheaper;
    // a leg before the start (a clock set back) counts as even.
    int leg;
    if (legs >= 0.0) {
      leg = static_cast<int>(legs);
      oddLeg = (leg & 1) != 0;
    } else {
      leg = static_cast<int>(std::floor(legs));
    }
    progress = static_cast<float>(legs - leg);
  }
  const float curve = Evaluate(tween.ease, progress);
  return tween.loopMode == LoopMode::PingPong && oddLeg ? 1.0f - curve : curve;
}

Vec3 TweenRunner::ValueAt(const Tween& tween, double now) {
  const float eased = now >= tween.endTime ? tween.endCurve : ProgressAt(tween, now);
  return tween.from + tween.change * eased;
}

// The heart of both walks, so inlined into them.
[[gnu::always_inline]] inline bool TweenRunner::Advance(Tween& tween, double now) {
  if (now != tween.appliedAt) {
    tween.appliedAt = now;
    tween.appliedDone = now >= tween.endTime;
    tween.applied = ValueAt(tween, now);
  }
  return tween.appliedDone;
}

void TweenRunner::ApplyOther(std::uint32_t slot) {
  Tween& tween = tweens_[slot];
  switch (tween.property) {
    case Property::Rotation:
      tween.node->localRotation = tween.applied.x;
      break;
    case Property::Alpha:
      tween.node->alpha = tween.applied.x;
      break;
    case Property::Value:
      if (tween.setter) {
        // The setter may add tweens, which may move the slots: it runs from here.
        std::function<void(float)> setter = std::move(tween.setter);
        setter(tween.applied.x);
        tweens_[slot].setter = std::move(setter);
      }
      break;
    case Property::LocalPosition:
    case Property::WorldPosition:
    case Property::Scale:
    case Property::None:
      break;
  }
}

void TweenRunner::ApplyValues() {
  const double now = clock_.Now() + kTimeEpsilon;
  // Driven values follow from the count; only the others are written.
  ++walks_;
  walkTime_ = now;
  if (writing_ == 0) return;
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t slot = order_[i];
    Tween& tween = tweens_[slot];
    if (tween.state != State::Running || !tween.writes) continue;
    Advance(tween, now);
    ApplyOther(slot);
  }
}

[[gnu::always_inline]] inline void TweenRunner::End(Tween& tween, std::uint32_t slot) {
  if (tween.state != State::Ended) Retire(tween);  // unless its own setter cancelled it
  if (tween.driven != nullptr) ended_.push_back(slot);
  if (tween.onComplete) {
    finished_.push_back({tween.endTime, slot});
  } else if (tween.driven == nullptr) {
    FreeSlot(slot);
  }
}

void TweenRunner::SettleEnded() {
  for (const std::uint32_t slot : ended_) {
    const Tween& tween = tweens_[slot];
    // A newer tween the walk applied wrote over its end, and goes on
    // writing after it is gone; without one, its end is what the value shows.
    std::uint32_t newer = tween.newer;
    while (newer != kNoTween && tweens_[newer].firstWalk > walks_) newer = tweens_[newer].newer;
    if (newer == kNoTween) {
      tween.driven->value = tween.from + tween.change * tween.endCurve;
      tween.driven->walk = walks_;
    }
    Unlink(tween);
    // A driven tween holds no setter: without a completion, its slot holds no callable.
    if (!tween.onComplete) free_.push_back(slot);
  }
  ended_.clear();
}

void TweenRunner::Update() {
  const double now = clock_.Now() + kTimeEpsilon;
  // Many frames come for something else: when no tween begins or ends now
  // and none writes, a walk would only count itself (the moved and scaled
  // values follow from the count), and the cancelled tweens wait for the
  // next walk that does something. Times a cancel left stale are too early,
  // never too late.
  if (writing_ == 0 && now < nextStart_ && now < nextEnd_) {
    ++walks_;
    walkTime_ = now;
    return;
  }
  // The walk finds the next start and end anew and drops the ended tweens;
  // tweens added meanwhile (by value setters) wait for the next update.
  // When no delay ends now, the waiting tweens keep their place and the
  // next start stays as it is (it is exact unless a cancel made it stale).
  const bool startsDue = !(now < nextStart_) || stale_;
  nextEnd_ = kNever;
  if (startsDue) nextStart_ = kNever;
  stale_ = false;
  walking_ = true;
  double nextEnd = kNever;
  double nextStart = kNever;
  const std::size_t count = order_.size();
  std::size_t kept = 0;
  // In locals, or the stores into the tweens would have them fetched anew
  // every time; a value setter may move them, and a freed slot's callables
  // run their destructors, so they are fetched again after those.
  Tween* tweens = tweens_.data();
  std::uint32_t* order = order_.data();
  const auto free = [&](std::uint32_t slot) {
    FreeSlot(slot);
    tweens = tweens_.data();
    order = order_.data();
  };
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t slot = order[i];
    Tween* tween = &tweens[slot];
    if (tween->state != State::Running) {
      if (tween->state == State::Ended) {  // cancelled
        free(slot);
        continue;
      }
      if (!startsDue) {  // the next start stays as it is
        order[kept++] = slot;
        continue;
      }
      if (now < tween->startTime) {
        nextStart = std::min(nextStart, tween->startTime);
        order[kept++] = slot;
        continue;
      }
      tween->state = State::Running;
      if (tween->driven != nullptr) {
        BeginDriven(*tween, true, now);
        tween->firstWalk = walks_ + 1;
      } else {
        Begin(*tween);
      }
    }
    if (tween->writes) {
      const bool done = Advance(*tween, now);
      ApplyOther(slot);
      tweens = tweens_.data();
      order = order_.data();
      tween = &tweens[slot];
      if (!done) {
        if (tween->state == State::Ended) {  // its own setter cancelled it
          free(slot);
        } else {
          nextEnd = std::min(nextEnd, tween->endTime);
          order[kept++] = slot;
        }
        continue;
      }
    } else if (now < tween->endTime) {
      nextEnd = std::min(nextEnd, tween->endTime);
      order[kept++] = slot;
      continue;
    }
    End(*tween, slot);
    tweens = tweens_.data();
    order = order_.data();
  }
  walking_ = false;
  ++walks_;
  walkTime_ = now;
  nextEnd_ = std::min(nextEnd_, nextEnd);
  nextStart_ = std::min(nextStart_, nextStart);
  order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(kept), order_.begin() + static_cast<std::ptrdiff_t>(count));
  // Most walks end no move or scale, and call back nothing.
  if (!ended_.empty()) SettleEnded();
  if (!finished_.empty()) CallCompletions();
}

void TweenRunner::CallCompletions() {
  std::vector<Finished> finished;
  finished.swap(finished_);  // keeps its storage from update to update
  // Few end at once: an insertion sort, earliest end first, then the older
  // (the walk listed them oldest first).
  for (std::size_t i = 1; i < finished.size(); ++i) {
    const Finished entry = finished[i];
    std::size_t j = i;
    for (; j > 0 && entry.end < finished[j - 1].end; --j) finished[j] = finished[j - 1];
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
    for (const std::uint32_t slot : order_) {
      const Tween& tween = tweens_[slot];
      if (tween.state == State::Running) {
        nextEnd_ = std::min(nextEnd_, tween.endTime);
      } else if (tween.state == State::Waiting) {
        nextStart_ = std::min(nextStart_, tween.startTime);
      }
    }
    stale_ = false;
  }
  const double next = std::min(nextEnd_, nextStart_);
  if (next == kNever) return std::nullopt;
  return next;
}

}  // namespace orchard
