#pragma once
// The virtual clock: game logic paces itself by this, never by the wall clock.
namespace orchard {

// Durations are floats and frame times add up with rounding: moments closer
// than this count as the same moment.
inline constexpr double kTimeEpsilon = 1e-6;

class Clock {
 public:
  double Now() const { return now_; }
  // The frame time of the last advance, after the time scale.
  float DeltaTime() const { return delta_; }
  float timeScale = 1.0f;

  void Advance(float dt) {
    delta_ = dt * timeScale;
    now_ += static_cast<double>(delta_);
  }
  // Event-driven stepping jumps straight to a due time.
  void AdvanceTo(double time) {
    if (time < now_) time = now_;
    delta_ = static_cast<float>(time - now_);
    now_ = time;
  }

 private:
  double now_ = 0.0;
  float delta_ = 0.0f;
};

}  // namespace orchard
