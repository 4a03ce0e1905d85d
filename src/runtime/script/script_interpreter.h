// The line loop shared by an event's own script and the scripts it calls.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Command 20 (also reached from 127 and 206): runs container trunc(V(p2)), or p1 when p2 is 0,
// for the running event, keeping the caller's line counter.
void CallScript(Engine& e, int ev, int p1, int p2, int p3, int p4);

// Starts the per-frame line bound; the event step calls it before its passes.
void BeginScriptFrame(Engine& e);

}  // namespace tsl
