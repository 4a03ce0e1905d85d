/*
 * Checks plane geometry helpers against tables of cases worked out by hand: normalizing, line
 * intersection and distance, perspective weights of a quad, and collisions. Most tests walk their
 * table, call one function per row and compare within a small tolerance. The weights are also
 * checked against the depths of a projected 3D shape. Degenerate input, such as parallel lines,
 * zero vectors or coinciding centres, has a defined result that callers can rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/math/geometry.h"

namespace tsl {
namespace {

void ExpectNear(Vec2f got, Vec2f want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-5) << what;
  EXPECT_NEAR(got.y, want.y, 1e-5) << what;
}

TEST(Normalize2, DividesByTheLengthAndZeroStaysZero) {
  struct Case {
    Vec2f v, want;
  };
  // The last row is not zero, but 1e-30 squared is below the float range, so a length computed in
  // float is 0 and the zero rule applies.
  const Case cases[] = {
      {{3, 4}, {0.6f, 0.8f}}, {{-30, 40}, {-0.6f, 0.8f}}, {{0, -2}, {0, -1}},
      {{7, 0}, {1, 0}},       {{0, 0}, {0, 0}},           {{1e-30f, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    const Vec2f n = Normalize2(c.v);
    EXPECT_EQ(n.x, c.want.x) << c.v.x << ", " << c.v.y;
    EXPECT_EQ(n.y, c.want.y) << c.v.x << ", " << c.v.y;
  }
}

TEST(IntersectLines, MeetingPointOrParallel) {
  struct Case {
    const char* name;
    Vec2f a1, a2, b1, b2;
    bool meets;
    Vec2f at;
  };
  // The lines have no ends: the third row meets at x = 5 although its first segment stops at x =
  // 1. Two identical lines count as parallel, not as meeting everywhere.
  const Case cases[] = {
      {"cross", {0, 0}, {10, 0}, {3, -5}, {3, 5}, true, {3, 0}},
      {"diagonals", {0, 0}, {2, 2}, {0, 4}, {4, 0}, true, {2, 2}},
      {"beyond the segments", {0, 0}, {1, 0}, {5, 1}, {5, 2}, true, {5, 0}},
      {"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}, false, {}},
      {"same line", {0, 0}, {1, 1}, {2, 2}, {3, 3}, false, {}},
      {"first is a point", {1, 1}, {1, 1}, {0, 0}, {5, 3}, false, {}},
  };
  for (const Case& c : cases) {
    // These values must survive a call that finds no meeting point, so the caller's variable is
    // written only on success.
    Vec2f out{99, -99};
    EXPECT_EQ(IntersectLines(c.a1, c.a2, c.b1, c.b2, &out), c.meets) << c.name;
    if (c.meets) {
      ExpectNear(out, c.at, c.name);
    } else {
      EXPECT_EQ(out.x, 99) << c.name;
      EXPECT_EQ(out.y, -99) << c.name;
    }
    // The output is optional; a null pointer still gives the verdict.
    EXPECT_EQ(IntersectLines(c.a1, c.a2, c.b1, c.b2, nullptr), c.meets) << c.name;
  }
}

TEST(LineDistance, PositiveToTheLeftOnScreen) {
  struct Case {
    Vec2f l1, l2, p;
    float want;
  };
  // The distance of (0, 4) and of (5, 1) from the diagonal y = x is 4 / sqrt(2), which is 2 *
  // sqrt(2).
  const float r8 = 2 * std::sqrt(2.0f);
  const Case cases[] = {
      {{0, 0}, {10, 0}, {3, -4}, 4},  // above a line running right
      {{0, 0}, {10, 0}, {3, 4}, -4},
      {{10, 0}, {0, 0}, {3, 4}, 4},  // running left: below is its left
      {{0, 0}, {0, 10}, {2, 5}, 2},  // running down the screen: its left is +x
      {{0, 0}, {4, 4}, {0, 4}, -r8},
      {{1, 1}, {5, 5}, {5, 1}, r8},
      {{2, 3}, {2, 3}, {7, 9}, 0},  // no line through one point: 0
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LineDistance(c.l1, c.l2, c.p), c.want, 1e-5) << c.p.x << ", " << c.p.y;
    EXPECT_NEAR(LineDistanceAbs(c.l1, c.l2, c.p), std::fabs(c.want), 1e-5)
        << c.p.x << ", " << c.p.y;
  }
}

TEST(QuadProjectiveWeights, RectanglesTrapezoidsAndParallelograms) {
  struct Case {
    const char* name;
    Vec2f q[4];
    float want[4];
  };
  // The expected weights are distances from the line through the two points where opposite edges
  // meet, or 1 for all if both pairs are parallel. If one pair is parallel, the line runs through
  // the single meeting point in that pair's direction. In the TL TR BL BR order one pair is the
  // diagonals, so the rectangle's line passes through its centre, 3 from every corner.
  const Case cases[] = {
      {"rectangle around", {{10, 20}, {18, 20}, {18, 26}, {10, 26}}, {1, 1, 1, 1}},
      {"parallelogram around", {{0, 0}, {4, 0}, {6, 3}, {2, 3}}, {1, 1, 1, 1}},
      {"rectangle TL TR BL BR", {{10, 20}, {18, 20}, {10, 26}, {18, 26}}, {3, 3, 3, 3}},
      // Top edge half the bottom one: the top meets the far vanishing point at half the distance.
      {"trapezoid around", {{1, 0}, {3, 0}, {4, 2}, {0, 2}}, {2, 2, 4, 4}},
      {"trapezoid TL TR BL BR",
       {{1, 0}, {3, 0}, {0, 2}, {4, 2}},
       {2.f / 3, 2.f / 3, 4.f / 3, 4.f / 3}},
      // Left and right edges parallel, the left one half as long.
      {"side trapezoid around", {{0, 1}, {2, 0}, {2, 4}, {0, 3}}, {2, 4, 4, 2}},
      // Both pairs meet: V1 = (-2, 0), V2 = (0, 4), the distances from that line by hand.
      {"general around",
       {{0, 0}, {4, 0}, {2, 2}, {0, 1}},
       {8 / std::sqrt(20.f), 24 / std::sqrt(20.f), 12 / std::sqrt(20.f), 6 / std::sqrt(20.f)}},
  };
  for (const Case& c : cases) {
    const auto w = QuadProjectiveWeights(c.q[0], c.q[1], c.q[2], c.q[3]);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(w[i], c.want[i], 1e-5) << c.name << " corner " << i;
  }
}

TEST(QuadProjectiveWeights, RatiosAreTheReciprocalDepthsOfAProjectedRectangle) {
  // A tilted rectangle in front of a pinhole camera: centre C, half sides U and V.
  struct V3 {
    double x, y, z;
  };
  // All four corners have positive depth, from 4.7 to 7.3, so the projection never divides by zero
  // or flips a corner.
  const V3 c{0.5, -0.2, 6}, u{1.5, 0.1, 0.8}, v{0.2, 1.2, -0.5};
  auto corner = [&](int sx, int sy) {
    return V3{c.x + sx * u.x + sy * v.x, c.y + sx * u.y + sy * v.y, c.z + sx * u.z + sy * v.z};
  };
  auto image = [](V3 p) {
    return Vec2f{static_cast<float>(300 * p.x / p.z), static_cast<float>(300 * p.y / p.z)};
  };
  struct Order {
    const char* name;
    int sx[4], sy[4];
  };
  const Order orders[] = {
      {"around", {-1, 1, 1, -1}, {-1, -1, 1, 1}},
      {"TL TR BL BR", {-1, 1, -1, 1}, {-1, -1, 1, 1}},
  };
  for (const Order& o : orders) {
    V3 p[4];
    for (int i = 0; i < 4; ++i) p[i] = corner(o.sx[i], o.sy[i]);
    const auto w = QuadProjectiveWeights(image(p[0]), image(p[1]), image(p[2]), image(p[3]));
    // Only ratios are compared, because the weights share an arbitrary scale. In the first order,
    // corner 1 has depth 7.3 against 5.7 for corner 0, so its ratio is about 0.781.
    for (int i = 1; i < 4; ++i)
      EXPECT_NEAR(w[i] / w[0], p[0].z / p[i].z, 1e-4) << o.name << " corner " << i;
  }
}

TEST(BounceVector, ReversesTheComponentAlongTheSurfaceVector) {
  struct Case {
    const char* name;
    Vec2f s, v;
    float e, t;
    Vec2f wantV;
  };
  // The surface vector's length and sign do not matter: (0, 5) and (0, -2) both turn (3, 4) into
  // (3, -4). For the diagonal, (2, 0) has the part (1, 1) along it, and removing that twice leaves
  // (0, -2).
  const Case cases[] = {
      {"floor normal", {0, 5}, {3, 4}, 1, 1, {3, -4}},
      {"wall normal", {5, 0}, {3, 4}, 1, 1, {-3, 4}},
      {"normal pointing up", {0, -2}, {3, 4}, 1, 1, {3, -4}},
      {"no restitution", {0, 5}, {3, 4}, 0, 1, {3, 0}},
      {"half restitution", {0, 5}, {3, 4}, 0.5f, 2, {3, -2}},
      {"diagonal", {1, 1}, {2, 0}, 1, 0.5f, {0, -2}},
      {"zero surface", {0, 0}, {3, 4}, 1, 3, {3, 4}},
  };
  for (const Case& c : cases) {
    const Vec2f p{10, 20};
    Vec2f nv{}, np{};
    // The result is 1 even for the zero surface, where the velocity stays as it was.
    EXPECT_EQ(BounceVector(p, c.v, c.e, c.t, c.s, nv, np), 1) << c.name;
    ExpectNear(nv, c.wantV, c.name);
    // The position moves on with the new velocity, not the old: in the half restitution row (10,
    // 20) becomes (16, 16).
    ExpectNear(np, {p.x + c.t * c.wantV.x, p.y + c.t * c.wantV.y}, c.name);
  }
}

TEST(CollideCircles, ExchangesMomentumAlongTheLineOfCentres) {
  struct Case {
    const char* name;
    Vec2f pA, vA, pB, vB;
    float wA, wB, c, d, t;
    Vec2f wantVA, wantVB;
  };
  // In the second row the momentum is 1 * 4 before and 1 * -2 + 3 * 2 = 4 after. In the oblique
  // row the line of centres is (0.6, 0.8), so B receives the speed 3 along it as (1.8, 2.4) and A
  // keeps the rest. Coinciding centres, or weights that sum to 0, leave both velocities unchanged.
  const Case cases[] = {
      {"equal, head-on", {0, 0}, {2, 0}, {10, 0}, {0, 0}, 1, 1, 1, 1, 1, {0, 0}, {2, 0}},
      {"light hits heavy", {0, 0}, {4, 0}, {5, 0}, {0, 0}, 1, 3, 1, 1, 1, {-2, 0}, {2, 0}},
      {"no restitution", {0, 0}, {4, 0}, {5, 0}, {0, 0}, 1, 3, 0, 0.5f, 1, {1, 0}, {1, 0}},
      {"half restitution", {0, 0}, {4, 0}, {0, 5}, {0, -4}, 1, 1, 0.5f, 1, 1, {4, -3}, {0, -1}},
      {"oblique", {0, 0}, {5, 0}, {3, 4}, {0, 0}, 1, 1, 1, 1, 2, {3.2f, -2.4f}, {1.8f, 2.4f}},
      // Applied whatever the sign of the approach speed.
      {"moving apart", {0, 0}, {-2, 0}, {10, 0}, {0, 0}, 1, 1, 1, 1, 1, {0, 0}, {-2, 0}},
      {"same centre", {4, 4}, {1, 2}, {4, 4}, {3, -1}, 1, 1, 1, 1, 1, {1, 2}, {3, -1}},
      {"no weight", {0, 0}, {2, 0}, {10, 0}, {0, 0}, 1, -1, 1, 1, 1, {2, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    Vec2f pA, vA, pB, vB;
    CollideCircles(c.pA, c.vA, c.pB, c.vB, c.wA, c.wB, c.c, c.d, c.t, pA, vA, pB, vB);
    ExpectNear(vA, c.wantVA, c.name);
    ExpectNear(vB, c.wantVB, c.name);
    // Both circles start from the positions passed in and travel with their new velocities; they
    // are not pushed apart first.
    ExpectNear(pA, {c.pA.x + c.t * c.wantVA.x, c.pA.y + c.t * c.wantVA.y}, c.name);
    ExpectNear(pB, {c.pB.x + c.t * c.wantVB.x, c.pB.y + c.t * c.wantVB.y}, c.name);
  }
}

TEST(CollideCircles, OutputsMayBeTheInputs) {
  Vec2f pA{0, 0}, vA{2, 0}, pB{10, 0}, vB{0, 0};
  // Each result depends on both circles, so all inputs must be read before the first output is
  // written. Otherwise B would be computed from A's new velocity.
  CollideCircles(pA, vA, pB, vB, 1, 1, 1, 1, 1, pA, vA, pB, vB);
  ExpectNear(vA, {0, 0}, "A");
  ExpectNear(vB, {2, 0}, "B");
  ExpectNear(pA, {0, 0}, "A");
  ExpectNear(pB, {12, 0}, "B");
}

}  // namespace
}  // namespace tsl
