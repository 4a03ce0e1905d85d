// The node commands that act on another event (or on the follower): they remove, stop or activate
// one event as the event-control commands do with the reset flag set.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// target 0 names the follower itself; an index outside the scene's events does nothing.
void RouteRemoveEvent(Engine& e, int follower, int target);
void RouteStopEvent(Engine& e, int follower, int target);
void RouteActivateEvent(Engine& e, int follower, int target);

}  // namespace tsl
