// The script commands of path following.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// 257: one route step of the running event.
void Cmd_PathStep(Engine& e, int ev, int p1, int p2, int p3, int p4);

// Sets the route commands into e.runtime.commands at their numbers.
void RegisterRouteCommands(Engine& e);

}  // namespace tsl
