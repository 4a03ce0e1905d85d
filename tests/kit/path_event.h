// Path events (kind 3) as the route follower reads them: the default speed, the acceleration and
// deceleration of the speed nodes, the closed flag of curve runs, and up to 120 route nodes
// {int16 command, parameter, x, y} from body offset 0x40.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/event.h"

namespace kit {

inline constexpr int32_t kKindPath = 3;
inline constexpr size_t kRouteNodeCount = 120;
inline constexpr size_t kRouteNodesOffset = 0x40;

// Node commands.
enum RouteCommand : int16_t {
  kRouteEnd = 0,
  kRouteWaypoint = 1,
  kRouteAccelerate = 2,
  kRouteDecelerate = 3,
  kRouteSetSpeed = 4,  // speed := parameter hundredths
  kRouteWait = 5,
  kRouteJump = 6,
  kRouteRelocate = 7,
  kRouteStop = 8,
  kRouteRemoveEvent = 9,
  kRouteStopEvent = 10,
  kRouteActivateEvent = 11,
  kRouteBurst = 12,
  kRouteCurve = 13,  // the segment to the next node is a curve of parameter + 1 frames
};

struct RouteNode {
  int16_t command = kRouteEnd;
  int16_t parameter = 0;
  int16_t x = 0;  // relative to the follower's start position
  int16_t y = 0;
};

struct Path {
  float speed = 0;  // the speed a follower starts with
  float acceleration = 0;
  float deceleration = 0;
  int32_t closed = 0;
  std::vector<RouteNode> nodes;  // at most 120; the rest of the route stays zero (end nodes)
};

// The path as an event. It is removed: the commit pass of a frame copies the position words of
// every live record, which in a path body lie over route nodes 0 and 1. More than 120 nodes throw
// std::length_error.
Event PathEvent(const Path& path);

}  // namespace kit
