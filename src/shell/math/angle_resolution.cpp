/*
 * Takes a setting as the units per turn and derives the other angle values from it; a setting of
 * 300 becomes 256.
 */
#include "shell/math/angle_resolution.h"

namespace tsl {

void SetAngleResolution(AngleState& s, int32_t setting) {
  const int32_t n = (setting >= 1 && setting <= 256) || setting == 4096 ? setting : 256;
  AngleResolution& r = s.resolution;
  r.units = n;
  r.mask = n - 1;
  r.halfTurn = n / 2;
  r.radiansPerUnit = std::numbers::pi / (n * 0.5);
  r.radiansPerUnitF = static_cast<float>(r.radiansPerUnit);
  r.shift = n == 4096 ? 4 : 0;
}

}  // namespace tsl
