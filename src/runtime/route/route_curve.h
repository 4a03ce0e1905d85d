// One frame of a follower on a curve node: the curve parameter advances and the position moves
// along the curve segment from the current node to the next.
#pragma once

#include "runtime/event_body.h"

namespace tsl {

// cur is the follower's current node, a curve node of the route.
void StepRouteCurve(CharacterBody& c, const PathBody& path, int cur);

}  // namespace tsl
