// Straight routes: the overshoot on arrival, the speed nodes, waits, jumps, relocations and the
// wrap from the last node to the first.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/route_fixture.h"

namespace tsl::test {
namespace {

// In frame 3 the follower is put on 17 and moved on by 3 to 20. The end node also lies at 17, now
// behind it, so frame 4 arrives from the right and moves on to 14. After that the node is -1 and
// nothing moves.
TEST(RouteFollow, ArrivalPutsTheFollowerOnTheNodeThenMovesItOnAlongTheSegmentJustFinished) {
  RouteFixture f;
  f.Lay({{1, 0, 0, 0}, {1, 0, 7, 0}, {0, 0, 7, 0}});
  f.Start(10, 20, 3.0f);
  const struct {
    float x;
    int node;
  } kFrames[] = {{13, 0}, {16, 0}, {20, 1}, {14, -1}, {14, -1}};
  for (const auto& k : kFrames) {
    f.Step();
    EXPECT_EQ(f.F().cXnpos, k.x) << "node " << k.node;
    EXPECT_EQ(f.F().cYnpos, 20.0f);
    EXPECT_EQ(f.F().cPtNPoi, k.node);
  }
}

// The vector (-60, 80) has length 100, so speed 5 gives (-3, 4) a frame. Three frames stay far
// short of the node, which keeps arrival out of this test.
TEST(RouteFollow, MovesAlongTheUnitVectorTowardTheNextNode) {
  RouteFixture f;
  f.Lay({{1, 0, 0, 0}, {1, 0, -60, 80}, {0, 0, 0, 0}});
  f.Start(100, 100, 5.0f);
  for (int frame = 1; frame <= 3; ++frame) {
    f.Step();
    EXPECT_FLOAT_EQ(f.F().cXnpos, 100.0f - 3.0f * frame) << frame;
    EXPECT_FLOAT_EQ(f.F().cYnpos, 100.0f + 4.0f * frame) << frame;
  }
}

// Speed parameters are in hundredths, so 300 means 3.0. The decelerating case arrives at 3, drops
// from 3 to 2.5 on arrival and to 2 by the per-frame change, and moves on to 5. Both ramps stop at
// their target speed instead of passing it.
TEST(RouteFollow, SpeedNodesChangeTheSpeedOnArrivalAndTheRampsAlsoEveryFrame) {
  const struct {
    const char* name;
    Node node;  // node 1, at x 3 (1 for the accelerating case)
    float startSpeed;
    float speeds[4], xs[4];
  } kCases[] = {
      // Arrival and the first per-frame change both apply: 1 + 0.5 + 0.5.
      {"accelerate to 3",
       {2, 300, 1, 0},
       1.0f,
       {2.0f, 2.5f, 3.0f, 3.0f},
       {3.0f, 5.5f, 8.5f, 11.5f}},
      {"decelerate to 1", {3, 100, 3, 0}, 3.0f, {2.0f, 1.5f, 1.0f, 1.0f}, {5.0f, 6.5f, 7.5f, 8.5f}},
      {"set speed 1.5", {4, 150, 3, 0}, 3.0f, {1.5f, 1.5f, 1.5f, 1.5f}, {4.5f, 6.0f, 7.5f, 9.0f}},
      {"set speed 0.33",
       {4, 33, 3, 0},
       3.0f,
       {0.33f, 0.33f, 0.33f, 0.33f},
       {3.33f, 3.66f, 3.99f, 4.32f}},
      {"stop", {8, 0, 3, 0}, 3.0f, {0.0f, 0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 3.0f, 3.0f}},
  };
  for (const auto& k : kCases) {
    RouteFixture f;
    // The next node is far away, so no second arrival disturbs the four frames.
    f.Lay({{1, 0, 0, 0}, k.node, {0, 0, 100, 0}});
    f.Path().acceleration = 0.5f;
    f.Path().deceleration = 0.5f;
    f.Start(0, 0, k.startSpeed);
    for (int i = 0; i < 4; ++i) {
      f.Step();
      EXPECT_EQ(f.F().cPtNSpd, k.speeds[i]) << k.name << ", frame " << i + 1;
      EXPECT_FLOAT_EQ(f.F().cXnpos, k.xs[i]) << k.name << ", frame " << i + 1;
    }
  }
}

// The frame that arrives at 13 still moves on to 16 and stores the wait. Each later frame counts
// down first and moves once it reaches 0, so a wait of 4 holds for three frames and a wait of 1
// for none. A negative wait is cleared to 0 and also holds for none.
TEST(RouteFollow, AWaitOfWKeepsTheFollowerStillForWMinusOneFrames) {
  const struct {
    int wait;
    std::vector<float> xs;
    std::vector<int> waits;
  } kCases[] = {
      {4, {16, 16, 16, 16, 19, 22}, {4, 3, 2, 1, 0, 0}},
      {1, {16, 19, 22}, {1, 0, 0}},
      {-3, {16, 19, 22}, {-3, 0, 0}},
  };
  for (const auto& k : kCases) {
    RouteFixture f;
    f.Lay({{1, 0, 0, 0}, {5, k.wait, 3, 0}, {0, 0, 30, 0}});
    f.Start(10, 20, 3.0f);
    for (size_t i = 0; i < k.xs.size(); ++i) {
      f.Step();
      EXPECT_EQ(f.F().cXnpos, k.xs[i]) << "wait " << k.wait << ", frame " << i + 1;
      EXPECT_EQ(f.F().cPtWait, k.waits[i]) << "wait " << k.wait << ", frame " << i + 1;
    }
  }
}

// In frame 3 the follower comes back from 5 to the jump node at 4, so its direction is -1. It is
// put on node 0 at 0, but moves on in that old direction to -2, then heads for node 1 again.
TEST(RouteFollow, AJumpPlacesTheFollowerOnItsTargetNodeAndTheStepMovesOnFromThere) {
  RouteFixture f;
  f.Lay({{1, 0, 0, 0}, {1, 0, 3, 0}, {6, 0, 4, 0}, {0, 0, 50, 0}});
  f.Start(0, 0, 2.0f);
  const struct {
    float x;
    int node;
  } kFrames[] = {{2, 0}, {5, 1}, {-2, 0}, {0, 0}, {2, 0}};
  for (const auto& k : kFrames) {
    f.Step();
    EXPECT_EQ(f.F().cXnpos, k.x);
    EXPECT_EQ(f.F().cPtNPoi, k.node);
  }
}

// Unlike a jump, a relocate leaves the follower where it is and shifts the route under it. In
// frame 2 it arrives at 14, the offset becomes 4 so that node 0 lies there, and it moves on to 16
// toward node 1, now at 18.
TEST(RouteFollow, ARelocateAtTheEndStartsTheRouteAgainFromTheCurrentPosition) {
  RouteFixture f;
  f.Lay({{1, 0, 0, 0}, {7, 0, 4, 0}});
  f.Start(10, 5, 2.0f);
  // The step starts over on the moved route and so moves on toward the moved node 1.
  const struct {
    float x;
    int offset;
  } kFrames[] = {{12, 0}, {16, 4}, {20, 8}, {24, 12}};
  for (const auto& k : kFrames) {
    f.Step();
    EXPECT_EQ(f.F().cXnpos, k.x);
    EXPECT_EQ(f.F().cYnpos, 5.0f);
    EXPECT_EQ(f.F().routeOffsetX, k.offset);
    EXPECT_EQ(f.F().routeOffsetY, 0);
    EXPECT_EQ(f.F().cPtNPoi, 0);
  }
}

// A jump would keep the old direction along x; after this relocate the remaining movement goes
// along y toward node 3, now at (14, 15).
TEST(RouteFollow, AfterARelocateTheStepMovesAlongTheSegmentThatLeavesItsTarget) {
  RouteFixture f;
  f.Lay({{1, 0, 0, 0}, {7, 2, 4, 0}, {1, 0, 0, 0}, {1, 0, 0, 10}});
  f.Start(10, 5, 2.0f);
  f.Step();
  f.Step();  // arrives at (14, 5): node 2 is moved there, and the step heads for node 3
  EXPECT_EQ(f.F().cPtNPoi, 2);
  EXPECT_EQ(f.F().routeOffsetX, 4);
  EXPECT_EQ(f.F().routeOffsetY, 0);
  EXPECT_EQ(f.F().cXnpos, 14.0f);
  EXPECT_EQ(f.F().cYnpos, 7.0f);
}

// The new offset is the relocate node's position minus the target's: 10 - 4 = 6 and 5 - (-3) = 8.
TEST(RouteFollow, ARelocateMovesTheRouteSoItsTargetLiesAtTheFollowerInSixteenBits) {
  const struct {
    const char* name;
    int startX, startY;
    Node relocate, target;
    int offsetX, offsetY;
  } kCases[] = {
      {"both axes", 100, 50, {7, 2, 10, 5}, {1, 0, 4, -3}, 6, 8},
      // 30000 - (-30000) is 60000, kept as -5536.
      {"wraps", 0, 0, {7, 2, 30000, 0}, {1, 0, -30000, 0}, -5536, 0},
  };
  for (const auto& k : kCases) {
    RouteFixture f;
    // The follower stands on node 0, which lies where the relocate node does: it arrives at
    // once, even without speed.
    f.Lay({{1, 0, k.relocate.x, k.relocate.y}, k.relocate, k.target, {0, 0, 0, 0}});
    f.Start(k.startX, k.startY, 0.0f);
    // Must come after Start, which puts the follower at its initial position. Speed 0 then keeps
    // it there, so the final x check sees the relocation alone.
    f.F().cXnpos = static_cast<float>(k.startX + k.relocate.x);
    f.F().cYnpos = static_cast<float>(k.startY + k.relocate.y);
    f.Step();
    EXPECT_EQ(f.F().routeOffsetX, k.offsetX) << k.name;
    EXPECT_EQ(f.F().routeOffsetY, k.offsetY) << k.name;
    EXPECT_EQ(f.F().cPtNPoi, 2) << k.name;
    EXPECT_EQ(f.F().cXnpos, static_cast<float>(k.startX + k.relocate.x)) << k.name;
  }
}

// Both nodes lie under the follower, so each relocate leads straight to another arrival at the
// same spot. The step has to end instead of looping, and it leaves the position alone although the
// speed is 1.
TEST(RouteFollow, RelocatesThatLeadBackToThemselvesEndTheStep) {
  RouteFixture f;
  f.Lay({{1, 0, 0, 0}, {7, 0, 0, 0}});
  f.Start(3, 4, 1.0f);
  f.Step();
  EXPECT_EQ(f.F().cPtNPoi, 0);
  EXPECT_EQ(f.F().cXnpos, 3.0f);
  EXPECT_EQ(f.F().cYnpos, 4.0f);
}

// The route has 120 nodes, so the one after 119 is 0. The follower reaches it at 6 in frame 3 and
// moves on to 8.
TEST(RouteFollow, TheLastNodeIsFollowedByTheFirst) {
  RouteFixture f;
  f.Lay({{1, 0, 6, 0}});
  f.Path().nodes[119] = {1, 0, 0, 0};
  f.Start(0, 0, 2.0f);
  // Set after Start, which resets the node to 0.
  f.F().cPtNPoi = 119;
  const struct {
    float x;
    int node;
  } kFrames[] = {{2, 119}, {4, 119}, {8, 0}};
  for (const auto& k : kFrames) {
    f.Step();
    EXPECT_EQ(f.F().cXnpos, k.x);
    EXPECT_EQ(f.F().cPtNPoi, k.node);
  }
}

}  // namespace
}  // namespace tsl::test
