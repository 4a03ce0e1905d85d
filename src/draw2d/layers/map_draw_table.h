// The map-draw table: one routine per map kind (dDrawFn of a map layer), filled once at start-up.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void RegisterMapDrawTable(Engine& e);

}  // namespace tsl
