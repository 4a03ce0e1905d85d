#include "runtime/route/route_curve.h"

#include "runtime/route/route_nodes.h"

namespace tsl {

namespace {

bool BoundsRun(const PathBody& path, int k) {
  const int16_t command = path.nodes[k].command;
  return command == kRouteEnd || command == kRouteJump;
}

// A run of curve nodes starts after the nearest jump at or before cur.
int FirstOfRun(const PathBody& path, int cur) {
  for (int k = cur; k >= 0; --k) {
    if (path.nodes[k].command == kRouteJump) return k + 1;
  }
  return 0;
}

int LastOfRun(const PathBody& path, int cur) {
  int k = cur;
  while (k < kRouteNodes && !BoundsRun(path, k)) ++k;
  return k - 1;
}

enum class Segment { kMiddle, kFirst, kLast, kAfterLast };

struct Point {
  float x, y;
};

Point At(const PathBody& path, int k) {
  return {static_cast<float>(path.nodes[k].x), static_cast<float>(path.nodes[k].y)};
}

// The Hermite curve through p1 and p2 with Catmull-Rom tangents, placed at the route origin, in
// single precision and summed in the order written.
float Hermite(float origin, float p0, float p1, float p2, float p3, float t) {
  const float m1 = (p2 - p0) * 0.5f;
  const float m2 = (p3 - p1) * 0.5f;
  const float a = 2.0f * (p1 - p2) + m1 + m2;
  const float b = 3.0f * (p2 - p1) - 2.0f * m1 - m2;
  return origin + p1 + m1 * t + b * (t * t) + a * (t * t * t);
}

}  // namespace

void StepRouteCurve(CharacterBody& c, const PathBody& path, int cur) {
  const int first = FirstOfRun(path, cur);
  int q = cur - 1;
  int j = cur + 1;
  int k = cur + 2;
  Segment segment = Segment::kMiddle;
  if (cur == 0 || path.nodes[cur - 1].command == kRouteJump) {
    q = LastOfRun(path, cur);
    segment = Segment::kFirst;
  }
  if (j == kRouteNodes || BoundsRun(path, j)) {
    j = first;
    k = j + 1;
    // A run that starts at the last node has no node after it: wrap as the route does.
    if (k == kRouteNodes) k = 0;
    segment = Segment::kAfterLast;
  } else if (k == kRouteNodes || BoundsRun(path, k)) {
    k = first;
    segment = Segment::kLast;
  }

  // A parameter of -1 would make the segment last no frames at all: it ends at once.
  const int frames = path.nodes[cur].parameter + 1;
  const float t = frames == 0 ? 1.0f : c.cPtNSpd + 1.0f / static_cast<float>(frames);
  c.cPtNSpd = t;

  Point p0 = At(path, q);
  const Point p1 = At(path, cur);
  const Point p2 = At(path, j);
  Point p3 = At(path, k);
  if (path.closed == 0) {
    // An open run stops at its next-to-last node; the last node only shapes the curve.
    if (segment == Segment::kLast) {
      c.cPtNSpd = 0.0f;
      return;
    }
    if (segment == Segment::kFirst) p0 = {p1.x - (p2.x - p1.x), p1.y - (p2.y - p1.y)};
    if (segment == Segment::kAfterLast) p3 = {p2.x + (p2.x - p1.x), p2.y + (p2.y - p1.y)};
  }
  c.cXnpos = Hermite(static_cast<float>(RouteOriginX(c)), p0.x, p1.x, p2.x, p3.x, t);
  c.cYnpos = Hermite(static_cast<float>(RouteOriginY(c)), p0.y, p1.y, p2.y, p3.y, t);
}

}  // namespace tsl
