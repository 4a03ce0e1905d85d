// The value commands of time: the local date and time, and a counter that fires periodically.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void Cmd_GetDateTime(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 187
void Cmd_Cycle(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 217

}  // namespace tsl
