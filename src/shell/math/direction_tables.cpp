/*
 * Precomputes the direction of each vector in a square integer grid, one table per step count,
 * with rows running from y up to y down.
 */
#include "shell/math/direction_tables.h"

#include <cmath>

#include "shell/math/angle_rounding.h"

namespace tsl {

void BuildDirectionTable(DirectionTable& table, int steps) {
  const double step = std::numbers::pi / (steps * 0.5);
  for (int r = 0; r < kDirectionSpan; ++r) {
    // Integer zeros convert to +0.0, so (0, 0) gets an arc tangent of 0.
    const double y = kDirectionOrigin - r;
    for (int c = 0; c < kDirectionSpan; ++c) {
      const double x = c - kDirectionOrigin;
      // Passing x first makes 0 point up and angles grow clockwise: with 8 steps, (127, 0) gives
      // direction 2.
      const int32_t d = RoundDirection(std::atan2(x, y) / step, steps);
      table[r * kDirectionSpan + c] = static_cast<uint8_t>(d & 0xFF);
    }
  }
}

void BuildDirectionTables(AngleState& s) {
  for (size_t i = 0; i < kDirectionSteps.size(); ++i)
    BuildDirectionTable(s.directionTables[i], kDirectionSteps[i]);
}

}  // namespace tsl
