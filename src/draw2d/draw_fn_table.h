// The draw-function table: one routine per display type dDrawFn, filled once at start-up for the
// screen's colour depth. A display type outside the table draws nothing (RoutineTable::Slot).
#pragma once

#include "engine_fwd.h"

namespace tsl {

void RegisterDrawFnTable32(Engine& e);
void RegisterDrawFnTable16(Engine& e);

}  // namespace tsl
