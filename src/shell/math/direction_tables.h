// The direction lookup tables for integer vectors from -127 to 127 on each axis.
#pragma once

#include "shell/math/angle_state.h"

namespace tsl {

// Fills `table` with directions in `steps` steps per turn (steps > 0); (0, 0) gets 0.
void BuildDirectionTable(DirectionTable& table, int steps);

// All five tables, in the order of kDirectionSteps.
void BuildDirectionTables(AngleState& s);

}  // namespace tsl
