// Curve runs: the curve parameter, the Catmull-Rom segment from node to node, open runs that stop
// at their next-to-last node and closed runs that loop.
#include <gtest/gtest.h>

#include "runtime/route_fixture.h"

namespace tsl::test {
namespace {

// Holds points in double, so the reference curve adds next to no rounding of its own to the
// tolerances used below.
struct P {
  double x, y;
};

// The Catmull-Rom segment from b to c in its polynomial form.
P CatmullRom(P a, P b, P c, P d, double t) {
  // Gives p1 at t = 0 and p2 at t = 1. Halfway it is (9 * (p1 + p2) - p0 - p3) / 16, which is
  // handy for checking the tables by hand.
  auto f = [t](double p0, double p1, double p2, double p3) {
    return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
  };
  return {f(a.x, b.x, c.x, d.x), f(a.y, b.y, c.y, d.y)};
}

// Five curve nodes and what bounds the run at node 5.
void LayFive(RouteFixture& f, int parameter, Node bound) {
  f.Lay({{13, parameter, 0, 0},
         {13, parameter, 10, 0},
         {13, parameter, 20, 10},
         {13, parameter, 30, 10},
         {13, parameter, 40, 0},
         bound});
}

// Parameter 1 gives two frames per segment. In frame 1 the y values 0, 0, 0 and 10 give -10 / 16 =
// -0.625, hence 99.375. The run ends on node 3 at x 130, as node 4 serves only as the outer
// neighbour of the last segment.
TEST(RouteCurve, AnOpenRunPassesItsNodesOnTheCurveAndStopsAtTheNextToLastNode) {
  RouteFixture f;
  LayFive(f, 1, {0, 0, 0, 0});
  f.Start(100, 100, 2.0f);
  // On a curve cPtNSpd holds the curve parameter instead of a speed, so the 2.0 passed to Start
  // must not end up in it.
  ASSERT_EQ(f.F().cPtNSpd, 0.0f);
  const struct {
    float x, y;
    int node;
  } kFrames[] = {{105, 99.375f, 0}, {110, 100, 0}, {115, 105, 1}, {120, 110, 1},
                 {125, 111.25f, 2}, {130, 110, 2}, {130, 110, 3}, {130, 110, 3}};
  int frame = 0;
  for (const auto& k : kFrames) {
    f.Step();
    ++frame;
    EXPECT_EQ(f.F().cXnpos, k.x) << frame;
    EXPECT_EQ(f.F().cYnpos, k.y) << frame;
    EXPECT_EQ(f.F().cPtNPoi, k.node) << frame;
  }
  EXPECT_EQ(f.F().cPtNSpd, 0.0f);
}

TEST(RouteCurve, ParameterNineTakesTenFramesPerSegment) {
  RouteFixture f;
  LayFive(f, 9, {0, 0, 0, 0});
  f.Start(0, 0, 0.0f);
  // The first segment of an open run mirrors node 1 through node 0.
  const P a{-10, 0}, b{0, 0}, c{10, 0}, d{20, 10};
  for (int frame = 1; frame <= 10; ++frame) {
    f.Step();
    const P want = CatmullRom(a, b, c, d, frame / 10.0);
    EXPECT_NEAR(f.F().cPtNSpd, frame / 10.0, 1e-6) << frame;
    EXPECT_NEAR(f.F().cXnpos, want.x, 1e-4) << frame;
    EXPECT_NEAR(f.F().cYnpos, want.y, 1e-4) << frame;
    // At frame 10 the follower already stands on node 1, yet the index stays 0; it moves on in the
    // next frame, where the parameter restarts at 0.1 and not at 0.
    EXPECT_EQ(f.F().cPtNPoi, 0) << frame;
  }
  f.Step();
  EXPECT_EQ(f.F().cPtNPoi, 1);
  EXPECT_NEAR(f.F().cPtNSpd, 0.1, 1e-6);
}

// With the closed flag set, both bounding nodes must give the same loop. Five segments of two
// frames make ten frames a round, so 30 frames cover three rounds and show that no error builds up
// at the seam.
TEST(RouteCurve, AClosedRunLoopsThroughItsNodesWithWrappedNeighbours) {
  const struct {
    const char* name;
    Node bound;
  } kCases[] = {{"jump to node 0", {6, 0, 0, 0}}, {"end node", {0, 0, 0, 0}}};
  const P ring[] = {{0, 0}, {10, 0}, {20, 10}, {30, 10}, {40, 0}};
  for (const auto& k : kCases) {
    RouteFixture f;
    LayFive(f, 1, k.bound);
    f.Path().closed = 1;
    f.Start(100, 50, 0.0f);
    for (int frame = 1; frame <= 30; ++frame) {
      f.Step();
      const int segment = ((frame - 1) / 2) % 5;
      const double t = frame % 2 == 1 ? 0.5 : 1.0;
      // Adding 4 modulo 5 steps back by one without going negative. Segment 4 runs from (40, 0) to
      // (0, 0), with (30, 10) and (10, 0) as its outer points.
      const P want = CatmullRom(ring[(segment + 4) % 5], ring[segment], ring[(segment + 1) % 5],
                                ring[(segment + 2) % 5], t);
      EXPECT_NEAR(f.F().cXnpos, 100 + want.x, 1e-4) << k.name << ", frame " << frame;
      EXPECT_NEAR(f.F().cYnpos, 50 + want.y, 1e-4) << k.name << ", frame " << frame;
      EXPECT_EQ(f.F().cPtNPoi, segment) << k.name << ", frame " << frame;
    }
  }
}

// Node 1 lies on the start, so the first step arrives and jumps. The same step then runs half a
// segment from node 2: with outer points 0 and 30, (9 * (10 + 20) - 0 - 30) / 16 = 15. The old
// speed 5 gives way to the parameter 0.5.
TEST(RouteCurve, AJumpOntoACurveNodeStartsItsCurveAtOnce) {
  RouteFixture f;
  f.Lay({{1, 0, 0, 0}, {6, 2, 0, 0}, {13, 1, 10, 0}, {13, 1, 20, 0}, {13, 1, 30, 0}, {0, 0, 0, 0}});
  f.Start(0, 0, 5.0f);
  f.Step();
  EXPECT_EQ(f.F().cPtNPoi, 2);
  EXPECT_EQ(f.F().cPtNSpd, 0.5f);
  EXPECT_EQ(f.F().cXnpos, 15.0f);
  EXPECT_EQ(f.F().cYnpos, 0.0f);
}

}  // namespace
}  // namespace tsl::test
