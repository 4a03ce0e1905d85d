// The angle resolution chosen by the scene list's setting 11000.
#pragma once

#include <cstdint>

#include "shell/math/angle_state.h"

namespace tsl {

// 1 to 256 and 4096 units per turn are taken as given; any other value means 256, since the sine
// tables only cover those resolutions.
void SetAngleResolution(AngleState& s, int32_t setting);

}  // namespace tsl
