/*
 * Turns a Path into an event record by writing its fields at fixed body offsets, with the nodes
 * packed one after another.
 */
#include "kit/path_event.h"

#include <stdexcept>

namespace kit {

Event PathEvent(const Path& path) {
  if (path.nodes.size() > kRouteNodeCount) throw std::length_error("kit: a path holds 120 nodes");
  Event e(kKindPath, kStateRemoved);
  e.setFloat(0x04, path.speed).setFloat(0x10, path.acceleration).setFloat(0x14, path.deceleration);
  e.setInt(0x18, path.closed);
  size_t at = kRouteNodesOffset;
  for (const RouteNode& n : path.nodes) {
    // A node takes four 16-bit fields, 8 bytes in all, so node 2 starts at 0x40 + 16 = 0x50.
    e.setShort(at, n.command).setShort(at + 2, n.parameter);
    e.setShort(at + 4, n.x).setShort(at + 6, n.y);
    at += 8;
  }
  return e;
}

}  // namespace kit
