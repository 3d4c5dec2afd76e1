#pragma once

namespace orchard {

enum class Ease { Linear, OutSine, InBack, OutBack, InOutBack, OutBounce, InBounce, OutCubic };

// The curve strictly inside (0, 1).
float EvaluateCurve(Ease ease, float t);

// Maps progress t in [0, 1] to the curve's value; 0 at 0 and 1 at 1 for every curve.
// The ends and the straight line are inline: every tween asks every frame.
inline float Evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return ease == Ease::Linear ? t : EvaluateCurve(ease, t);
}

}  // namespace orchard
