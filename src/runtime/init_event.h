// Puts an event back to its start values; the move kinds run it when cScrCnt is 0.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void InitEvent(Engine& e, int ev);

}  // namespace tsl
