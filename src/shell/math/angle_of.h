// Directions of vectors in the current angle units.
#pragma once

#include "shell/math/angle_state.h"

namespace tsl {

// Direction of (a, b) in 0 to n - 1 units; the zero vector has direction 0.
int AngleOf(const AngleState& s, double a, double b);

// The same through single precision; `fallback` when a and b are both 0.
int AngleOfF(const AngleState& s, float a, float b, int fallback);

}  // namespace tsl
