// Route nodes as path following reads them: the node commands, the node indexes that lie on the
// route, and where a node lies for one follower.
#pragma once

#include <cstdint>

#include "runtime/event_body.h"

namespace tsl {

enum RouteCommand : int16_t {
  kRouteEnd = 0,
  kRouteWaypoint = 1,
  kRouteAccelerate = 2,
  kRouteDecelerate = 3,
  kRouteSetSpeed = 4,
  kRouteWait = 5,
  kRouteJump = 6,
  kRouteRelocate = 7,
  kRouteStop = 8,
  kRouteRemoveEvent = 9,
  kRouteStopEvent = 10,
  kRouteActivateEvent = 11,
  kRouteBurst = 12,
  kRouteCurve = 13,
};

// Scripts, jump and relocate parameters can name any node; only 0 to 119 are on the route.
inline bool IsRouteNode(int k) {
  return k >= 0 && k < kRouteNodes;
}

// Runs off the end of the array wrap to node 0.
inline int NextRouteNode(int k) {
  return k < kRouteNodes - 1 ? k + 1 : 0;
}

// The route is laid relative to the follower's start and its route offsets; the sums come from
// data, so they wrap rather than overflow.
inline int32_t RouteOriginX(const CharacterBody& c) {
  return static_cast<int32_t>(static_cast<uint32_t>(c.cInitX) +
                              static_cast<uint32_t>(int32_t{c.routeOffsetX}));
}
inline int32_t RouteOriginY(const CharacterBody& c) {
  return static_cast<int32_t>(static_cast<uint32_t>(c.cInitY) +
                              static_cast<uint32_t>(int32_t{c.routeOffsetY}));
}

inline float NodePointX(const CharacterBody& c, const RouteNode& n) {
  return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(RouteOriginX(c)) +
                                                 static_cast<uint32_t>(int32_t{n.x})));
}
inline float NodePointY(const CharacterBody& c, const RouteNode& n) {
  return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(RouteOriginY(c)) +
                                                 static_cast<uint32_t>(int32_t{n.y})));
}

}  // namespace tsl
