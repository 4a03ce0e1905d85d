// Moves a follower one frame along the route of its path event (cPthEvt).
#pragma once

#include "engine_fwd.h"

namespace tsl {

void FollowRoute(Engine& e, int ev);

}  // namespace tsl
