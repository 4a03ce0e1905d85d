/*
 * Checks the precomputed sine tables for 256 and 4096 units per turn, and the lookups that read
 * them. The fixture fills the tables before each test; a test then selects a resolution, which
 * decides the table and the mask applied to the angle. The second lookup returns the negated
 * cosine, so the pair forms a step on a screen where y grows downward.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <numbers>

#include "shell/math/angle_resolution.h"
#include "shell/math/sine_tables.h"

namespace tsl {
namespace {

constexpr double kPi = std::numbers::pi;

class SineTables : public ::testing::Test {
 protected:
  void SetUp() override { FillSineTables(*s); }
  std::unique_ptr<AngleState> s = std::make_unique<AngleState>();
};

TEST_F(SineTables, QuarterTurnsAreExactAndTheRestIsTheSine) {
  const auto& t256 = s->sineTable256;
  const auto& t4096 = s->sineTable4096;
  // std::sin of the double nearest to pi is about 1.2e-16, not 0, so the quarter turns must hold
  // exact values rather than computed ones.
  EXPECT_EQ(t256[64], 1.0);
  EXPECT_EQ(t256[128], 0.0);
  EXPECT_EQ(t256[192], -1.0);
  EXPECT_EQ(t256[256], 0.0);
  EXPECT_EQ(t4096[1024], 1.0);
  EXPECT_EQ(t4096[2048], 0.0);
  EXPECT_EQ(t4096[3072], -1.0);
  EXPECT_EQ(t4096[4096], 0.0);
  // The table is a quarter turn longer than 256, so a cosine can be read 64 entries further on
  // without wrapping. Index 0 needs no exception, as sin(0) is exactly 0.
  for (int i = 0; i < 320; ++i) {
    if (i != 0 && i % 64 == 0) continue;
    ASSERT_EQ(t256[i], std::sin(i * kPi / 128)) << i;
  }
  for (int i = 0; i < 5120; ++i) {
    if (i != 0 && i % 1024 == 0) continue;
    ASSERT_EQ(t4096[i], std::sin(i * kPi / 2048)) << i;
  }
}

TEST_F(SineTables, LookupsAtEitherResolution) {
  struct Case {
    int units;
    int angle;
    double sin, negCos;
  };
  const double s5 = std::sin(5 * kPi / 128);
  // The cosine of 5 units is the sine of 5 + 64 = 69 units.
  const double c5 = std::sin(69 * kPi / 128);
  const Case cases[] = {
      {256, 0, 0.0, -1.0},
      {256, 64, 1.0, 0.0},
      {256, 128, 0.0, 1.0},
      {256, 192, -1.0, 0.0},
      {256, -64, -1.0, 0.0},
      {256, 5, s5, -c5},
      {256, 256 + 5, s5, -c5},
      {256, 5 - 256 * 3, s5, -c5},
      {4096, 0, 0.0, -1.0},
      {4096, 1024, 1.0, 0.0},
      {4096, 2048, 0.0, 1.0},
      {4096, -1024, -1.0, 0.0},
      {4096, 4096 + 3072, -1.0, 0.0},
      {4096, 80, std::sin(80 * kPi / 2048), -std::sin(1104 * kPi / 2048)},
  };
  for (const Case& c : cases) {
    SetAngleResolution(*s, c.units);
    EXPECT_EQ(SinOf(*s, c.angle), c.sin) << c.units << " " << c.angle;
    EXPECT_EQ(NegCosOf(*s, c.angle), c.negCos) << c.units << " " << c.angle;
  }
}

TEST_F(SineTables, StepsFollowTheConventionAllAroundTheTurn) {
  // A unit step in direction a is (sin a, -cos a): 0 is up, a quarter turn is right.
  for (int n : {256, 4096}) {
    SetAngleResolution(*s, n);
    // The range runs from below minus one turn to beyond two turns, so the masking of negative and
    // large angles is covered.
    for (int a = -n - 3; a <= 2 * n + 3; a += 7) {
      const double r = a * 2 * kPi / n;
      EXPECT_NEAR(SinOf(*s, a), std::sin(r), 1e-12) << n << " " << a;
      EXPECT_NEAR(NegCosOf(*s, a), -std::cos(r), 1e-12) << n << " " << a;
    }
  }
}

TEST_F(SineTables, OtherResolutionsReadTheSmallTableInsideItsBounds) {
  // 1 to 255 units index the 256-unit table with their own mask; any other value acts as 256.
  struct Case {
    int setting;
    int angle;
    int index;
  };
  // The index is the angle masked with units - 1: 200 & 127 is 72, and 300 & 255 is 44.
  const Case cases[] = {
      {128, 32, 32},   {128, 127, 127},      {128, 200, 72},        {1, 12345, 0},
      {200, -1, 199},  {0, 300, 44},         {-7, -1, 255},         {300, 255, 255},
      {4095, 1024, 0}, {5000, INT_MAX, 255}, {INT_MIN, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    SetAngleResolution(*s, c.setting);
    EXPECT_EQ(SinOf(*s, c.angle), s->sineTable256[c.index]) << c.setting << " " << c.angle;
    // The largest index here is 255 + 64 = 319, the last entry of the table.
    EXPECT_EQ(NegCosOf(*s, c.angle), -s->sineTable256[c.index + 64]) << c.setting << " " << c.angle;
  }
}

}  // namespace
}  // namespace tsl
