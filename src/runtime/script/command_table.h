// The command table: handlers indexed by the command number of a script line.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Fills e.runtime.commands[0..297] once; numbers without a handler of their own hold the empty one.
void RegisterCommands(Engine& e);

// The handler of the numbers whose commands are still to come: it does nothing.
void UnbuiltCommand(Engine& e, int ev, int p1, int p2, int p3, int p4);

}  // namespace tsl
