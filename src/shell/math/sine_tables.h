// The two sine tables and the sine and minus cosine of an angle in the current units.
#pragma once

#include "shell/math/angle_state.h"

namespace tsl {

void FillSineTables(AngleState& s);

double SinOf(const AngleState& s, int angle);
double NegCosOf(const AngleState& s, int angle);

}  // namespace tsl
