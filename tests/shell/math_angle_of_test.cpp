/*
 * Checks the conversion of a 2D vector to an integer angle that runs clockwise from up, so (0, -1)
 * is 0 and (1, 0) a quarter turn. Each test sets a resolution, then feeds vectors to the double
 * variant, the float variant or both. The two differ on the zero vector, where one gives 0 and the
 * other the caller's fallback, and in the precision of the quotient they round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "shell/math/angle_of.h"
#include "shell/math/angle_resolution.h"

namespace tsl {
namespace {

std::unique_ptr<AngleState> StateWith(int units) {
  auto s = std::make_unique<AngleState>();
  SetAngleResolution(*s, units);
  return s;
}

// Eighths of a turn, clockwise from up; zeros of either sign included.
struct AxisCase {
  double a, b;
  int eighths;
};
// Every resolution used with this table is a multiple of 8, so eighths * n / 8 is exact: (5, 5) is
// 3 eighths, or 96 of 256 units.
const AxisCase kAxisCases[] = {
    {0, -1, 0},     {1, 0, 2},       {0, 1, 4},    {-1, 0, 6},     {5, -5, 1},    {5, 5, 3},
    {-5, 5, 5},     {-5, -5, 7},     {0, -1e6, 0}, {1e-300, 0, 2}, {0.0, 0.0, 0}, {-0.0, 0.0, 0},
    {0.0, -0.0, 0}, {-0.0, -0.0, 0}, {-0.0, 1, 4}, {-0.0, -1, 0},  {1, -0.0, 2},  {-1, -0.0, 6},
};

TEST(AngleOf, AxesDiagonalsAndTheZeroVector) {
  for (int n : {256, 4096, 128}) {
    auto s = StateWith(n);
    for (const AxisCase& c : kAxisCases) {
      EXPECT_EQ(AngleOf(*s, c.a, c.b), c.eighths * n / 8)
          << "n " << n << " (" << c.a << ", " << c.b << ")";
    }
  }
}

// A unit vector q units clockwise of up: (sin, -cos) of q units.
struct Toward {
  double a, b;
};
Toward VectorAt(double q, int n) {
  const double r = q * 2 * std::numbers::pi / n;
  return {std::sin(r), -std::cos(r)};
}

TEST(AngleOf, RoundsHalvesAwayFromZeroAndWrapsNegatives) {
  struct Case {
    int n;
    double q;
    int expected;
  };
  // -0.6 rounds to -1 and wraps to 255, while -0.4 rounds to 0 and needs no wrap.
  const Case cases[] = {
      {256, -0.4, 0},     {256, -0.6, 255},   {256, 0.4, 0},        {256, 0.6, 1},
      {256, 63.6, 64},    {256, 127.4, 127},  {256, 127.6, 128},    {256, -127.4, 129},
      {256, -127.6, 128}, {4096, -0.6, 4095}, {4096, 2047.6, 2048}, {4096, 1023.4, 1023},
  };
  for (const Case& c : cases) {
    auto s = StateWith(c.n);
    const Toward v = VectorAt(c.q, c.n);
    EXPECT_EQ(AngleOf(*s, v.a, v.b), c.expected) << "n " << c.n << " q " << c.q;
    // Only the direction counts, so a vector 1000 times as long gives the same angle.
    EXPECT_EQ(AngleOf(*s, v.a * 1000, v.b * 1000), c.expected) << "n " << c.n << " q " << c.q;
    EXPECT_EQ(AngleOfF(*s, static_cast<float>(v.a), static_cast<float>(v.b), -1), c.expected)
        << "n " << c.n << " q " << c.q;
  }
}

TEST(AngleOfF, ZeroVectorGivesTheFallback) {
  auto s = StateWith(256);
  // The fallback comes back untouched: -9 and 300 lie outside 0 to 255 and are neither wrapped nor
  // masked.
  EXPECT_EQ(AngleOfF(*s, 0.0f, 0.0f, 37), 37);
  EXPECT_EQ(AngleOfF(*s, 0.0f, -0.0f, 5), 5);
  EXPECT_EQ(AngleOfF(*s, -0.0f, -0.0f, -9), -9);
  EXPECT_EQ(AngleOfF(*s, -0.0f, 0.0f, 300), 300);
}

TEST(AngleOfF, AxesAndDiagonalsIgnoreTheFallback) {
  for (int n : {256, 4096}) {
    auto s = StateWith(n);
    for (const AxisCase& c : kAxisCases) {
      const float a = static_cast<float>(c.a), b = static_cast<float>(c.b);
      // This also skips (1e-300, 0), which becomes zero when narrowed to float.
      if (a == 0 && b == 0) continue;
      EXPECT_EQ(AngleOfF(*s, a, b, 99), c.eighths * n / 8)
          << "n " << n << " (" << c.a << ", " << c.b << ")";
    }
  }
}

TEST(AngleOfF, RoundsTheSinglePrecisionQuotient) {
  // At 4096 units the float arc tangent of (70, -187) divided by the float radians per unit is
  // exactly 233.5, which rounds away from zero; the double quotient is 233.4999934 and gives 233.
  auto s = StateWith(4096);
  const float q =
      static_cast<float>(std::atan2(70.0, 187.0)) / static_cast<float>(std::numbers::pi / 2048);
  // The rest relies on this exact half, so the test stops here if the math library rounds
  // differently.
  ASSERT_EQ(q, 233.5f);
  EXPECT_EQ(AngleOfF(*s, 70.0f, -187.0f, 0), 234);
  // The mirrored vector gives -233.5, which rounds to -234 and wraps to 3862.
  EXPECT_EQ(AngleOfF(*s, -70.0f, -187.0f, 0), 4096 - 234);
  EXPECT_EQ(AngleOf(*s, 70.0, -187.0), 233);
  EXPECT_EQ(AngleOf(*s, -70.0, -187.0), 4096 - 233);
}

}  // namespace
}  // namespace tsl
