// What a follower does on arriving at a route node, and the speed changes that nodes 2 and 3 also
// make on every frame while they are current.
#pragma once

#include "engine_fwd.h"
#include "runtime/event_body.h"

namespace tsl {

enum class NodeOutcome { kContinue, kRestartStep };

// Runs the action of the follower's current node (cPtNPoi); a relocate asks for the step to start
// over from its head.
NodeOutcome RunRouteNodeAction(Engine& e, int follower, CharacterBody& c, const PathBody& path);

// speed + step, at most limit hundredths.
float AcceleratedSpeed(float speed, float step, int16_t limit);
// speed - step, at least limit hundredths.
float DeceleratedSpeed(float speed, float step, int16_t limit);

}  // namespace tsl
