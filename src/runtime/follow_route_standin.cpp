// Stands in for path following until it lands: a follower does not move along its route.
#include "runtime/follow_route.h"

namespace tsl {

void FollowRoute(Engine&, int) {}

}  // namespace tsl
