#pragma once

namespace orchard {

enum class Ease { Linear, OutSine, InBack, OutBack, InOutBack, OutBounce, InBounce, OutCubic };

// Maps progress t in [0, 1] to the curve's value; 0 at 0 and 1 at 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace orchard
