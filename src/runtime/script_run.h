// The script run of move kinds 1 and 3: the 50 lines of the container named by the event's
// script-container word, run for that event. The move kinds check the container's kind first.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void RunScript(Engine& e, int ev);

}  // namespace tsl
