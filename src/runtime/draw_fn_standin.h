// Fills every slot of the draw-function table with an empty routine, standing in for the 2D
// drawing's fillings until they land.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void RegisterDrawFnStandIns(Engine& e);

}  // namespace tsl
