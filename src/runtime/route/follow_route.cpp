#include "runtime/follow_route.h"

#include <cmath>

#include "engine.h"
#include "runtime/event_array.h"
#include "runtime/route/route_curve.h"
#include "runtime/route/route_node_actions.h"
#include "runtime/route/route_nodes.h"

namespace tsl {

namespace {

// Relocate nodes can lead back to themselves without any movement; a step follows at most this
// many of them and then ends where the last one left the follower.
constexpr int kRelocationsPerStep = 1000;

// The path is named by an absolute index from data or scripts.
const PathBody* PathOf(Engine& e, int32_t index) {
  if (index < 1 || index >= EventCount(e)) return nullptr;
  return &EventAt(e, index)->body.path;
}

// The per-frame speed change of the current node; true when it is a curve node, whose curve step
// has then moved the follower.
bool ApplyCurrentNode(CharacterBody& c, const PathBody& path) {
  const int cur = c.cPtNPoi;
  if (!IsRouteNode(cur)) return false;  // the route ended in this step
  const RouteNode& node = path.nodes[cur];
  switch (node.command) {
    case kRouteAccelerate:
      c.cPtNSpd = AcceleratedSpeed(c.cPtNSpd, path.acceleration, node.parameter);
      return false;
    case kRouteDecelerate:
      c.cPtNSpd = DeceleratedSpeed(c.cPtNSpd, path.deceleration, node.parameter);
      return false;
    case kRouteCurve:
      StepRouteCurve(c, path, cur);
      return true;
    default:
      return false;
  }
}

}  // namespace

void FollowRoute(Engine& e, int ev) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  CharacterBody& c = r->body.character;
  if (c.cPthEvt < 1 || c.cPtNPoi < 0) return;
  // The follower may be its own path, so the path is read through the same bytes as it changes.
  const PathBody* path = PathOf(e, c.cPthEvt);
  if (path == nullptr || !IsRouteNode(c.cPtNPoi)) return;

  c.cPtWait = static_cast<int16_t>(c.cPtWait > 0 ? c.cPtWait - 1 : 0);
  if (c.cPtWait != 0) return;

  for (int relocations = 0;; ++relocations) {
    const int cur = c.cPtNPoi;
    const int next = NextRouteNode(cur);
    const float tx = NodePointX(c, path->nodes[next]);
    const float ty = NodePointY(c, path->nodes[next]);
    const float dx = tx - c.cXnpos;
    const float dy = ty - c.cYnpos;
    const float distance2 = dx * dx + dy * dy;
    const bool onCurve = path->nodes[cur].command == kRouteCurve;
    const bool arrived = onCurve ? c.cPtNSpd >= 1.0f : c.cPtNSpd * c.cPtNSpd >= distance2;
    if (arrived) {
      if (onCurve) {
        // The curve already put the follower on the node; what is left over becomes the speed.
        c.cPtNSpd = std::sqrt(distance2);
        c.cPtNPoi = static_cast<int16_t>(path->nodes[next].command != kRouteEnd ? next : 0);
      } else {
        c.cPtNPoi = static_cast<int16_t>(next);
        c.cXnpos = tx;
        c.cYnpos = ty;
      }
      if (RunRouteNodeAction(e, ev, c, *path) == NodeOutcome::kRestartStep) {
        if (relocations < kRelocationsPerStep) continue;
        return;
      }
    }
    if (ApplyCurrentNode(c, *path)) return;

    // Along the segment taken at the head, so a follower that arrived moves on past the node; in
    // single precision like the rest of the route.
    const float length = std::sqrt(distance2);
    const float ux = length != 0.0f ? dx / length : 0.0f;
    const float uy = length != 0.0f ? dy / length : 0.0f;
    c.cXnpos += ux * c.cPtNSpd;
    c.cYnpos += uy * c.cPtNSpd;
    return;
  }
}

}  // namespace tsl
