// Clears the drawing and animation fields of the spare record N after an event file is loaded.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void ClearSpareEvent(Engine& e);

}  // namespace tsl
