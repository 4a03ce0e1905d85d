/*
 * Carries out the command of the node a follower stands on, mostly by changing the follower's own
 * fields: speed, wait, node index, position or route offsets. Commands aimed at events are handed
 * to the route event actions. Only a relocate with a valid target returns kRestartStep; every
 * other path returns kContinue.
 */
#include "runtime/route/route_node_actions.h"

#include "core/float_to_int.h"
#include "runtime/route/route_event_actions.h"
#include "runtime/route/route_nodes.h"

namespace tsl {

namespace {

// The limits are hundredths formed in double; the speed is rounded once when it is stored.
double Hundredths(int16_t p) {
  return p * 0.01;
}

// On a curve node cPtNSpd is the curve parameter, not a speed, so it must start from 0; entering
// another kind of node keeps the speed.
void EnterNode(CharacterBody& c, const PathBody& path, int k) {
  c.cPtNPoi = static_cast<int16_t>(k);
  if (path.nodes[k].command == kRouteCurve) c.cPtNSpd = 0.0f;
}

// Node target's offset to the current position, truncated, then kept to 16 bits.
int16_t RelocatedOffset(float position, int16_t nodeCoordinate, int32_t start) {
  // Subtracting unsigned makes extreme values wrap. For position 350.7, node coordinate 100 and
  // start 200 the offset is 350 - 100 - 200 = 50, which puts the node at 200 + 50 + 100 = 350,
  // under the follower.
  const uint32_t offset = static_cast<uint32_t>(TruncToInt(position)) -
                          static_cast<uint32_t>(int32_t{nodeCoordinate}) -
                          static_cast<uint32_t>(start);
  return static_cast<int16_t>(static_cast<uint16_t>(offset));
}

}  // namespace

float AcceleratedSpeed(float speed, float step, int16_t limit) {
  const float raised = speed + step;
  // Speed 2.25 plus step 0.5 with limit 250 gives 2.5, not 2.75. A speed already above the limit
  // drops to it at once.
  const double cap = Hundredths(limit);
  return raised < cap ? raised : static_cast<float>(cap);
}

float DeceleratedSpeed(float speed, float step, int16_t limit) {
  const float lowered = speed - step;
  // The mirror case: a speed already below the limit is raised to it, so speed 1 with limit 200
  // becomes 2.
  const double floor = Hundredths(limit);
  return lowered > floor ? lowered : static_cast<float>(floor);
}

NodeOutcome RunRouteNodeAction(Engine& e, int follower, CharacterBody& c, const PathBody& path) {
  const int cur = c.cPtNPoi;
  if (!IsRouteNode(cur)) return NodeOutcome::kContinue;
  const RouteNode& node = path.nodes[cur];
  const int16_t p = node.parameter;
  switch (node.command) {
    case kRouteEnd:
      // -1 fails IsRouteNode, so further calls do nothing until cPtNPoi is set to a node again.
      c.cPtNPoi = -1;
      break;
    case kRouteAccelerate:
      c.cPtNSpd = AcceleratedSpeed(c.cPtNSpd, path.acceleration, p);
      break;
    case kRouteDecelerate:
      c.cPtNSpd = DeceleratedSpeed(c.cPtNSpd, path.deceleration, p);
      break;
    case kRouteSetSpeed:
      c.cPtNSpd = static_cast<float>(Hundredths(p));
      break;
    case kRouteWait:
      c.cPtWait = p;
      break;
    case kRouteJump:
      if (!IsRouteNode(p)) break;
      // A jump moves the follower onto the target node with the route origin unchanged. The
      // target's own command is not run here, apart from the curve reset in EnterNode.
      EnterNode(c, path, p);
      c.cXnpos = NodePointX(c, path.nodes[p]);
      c.cYnpos = NodePointY(c, path.nodes[p]);
      break;
    case kRouteRelocate: {
      if (!IsRouteNode(p)) break;
      const RouteNode& target = path.nodes[p];
      // A relocate is the reverse of a jump: the position stays and the route shifts so that the
      // target node lies under the follower.
      c.routeOffsetX = RelocatedOffset(c.cXnpos, target.x, c.cInitX);
      c.routeOffsetY = RelocatedOffset(c.cYnpos, target.y, c.cInitY);
      EnterNode(c, path, p);
      return NodeOutcome::kRestartStep;
    }
    case kRouteStop:
      c.cPtNSpd = 0.0f;
      break;
    case kRouteRemoveEvent:
      RouteRemoveEvent(e, follower, p);
      break;
    case kRouteStopEvent:
      RouteStopEvent(e, follower, p);
      break;
    case kRouteActivateEvent:
      RouteActivateEvent(e, follower, p);
      break;
    case kRouteBurst:
      // Bursts need the particle subsystem; until it lands the node does nothing.
      break;
    case kRouteCurve:
      c.cPtNSpd = 0.0f;
      break;
    default:
      break;
  }
  return NodeOutcome::kContinue;
}

}  // namespace tsl
