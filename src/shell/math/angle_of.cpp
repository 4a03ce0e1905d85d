#include "shell/math/angle_of.h"

#include <cmath>

#include "shell/math/angle_rounding.h"

namespace tsl {

int AngleOf(const AngleState& s, double a, double b) {
  // 0.0 - b is +0.0 for either zero, so the zero vector gives an arc tangent of 0; a plain -b
  // would give half a turn for (0, +0).
  const double q = std::atan2(a, 0.0 - b) / s.resolution.radiansPerUnit;
  return RoundDirection(q, s.resolution.units);
}

int AngleOfF(const AngleState& s, float a, float b, int fallback) {
  if (a == 0.0f && b == 0.0f) return fallback;
  const float angle =
      static_cast<float>(std::atan2(static_cast<double>(a), -static_cast<double>(b)));
  const float q = angle / s.resolution.radiansPerUnitF;
  // The half is a double constant, so the rounding step is taken in double.
  return RoundDirection(static_cast<double>(q), s.resolution.units);
}

}  // namespace tsl
