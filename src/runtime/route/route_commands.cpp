/*
 * Binds script command 257 to FollowRoute, which gets only the event index; the four parameters
 * are ignored.
 */
#include "runtime/route/route_commands.h"

#include "engine.h"
#include "runtime/follow_route.h"

namespace tsl {

void Cmd_PathStep(Engine& e, int ev, int, int, int, int) {
  FollowRoute(e, ev);
}

void RegisterRouteCommands(Engine& e) {
  e.runtime.commands.Set(257, Cmd_PathStep);
}

}  // namespace tsl
