/*
 * Pins how a requested number of units per turn becomes the set of values that angle code works
 * with: mask, half turn, shift and radians per unit. The default state is checked first, then one
 * state is switched through accepted and rejected settings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numbers>

#include "shell/math/angle_resolution.h"

namespace tsl {
namespace {

TEST(AngleResolution, DefaultsTo256UnitsPerTurn) {
  const AngleResolution r;
  EXPECT_EQ(r.units, 256);
  EXPECT_EQ(r.mask, 255);
  EXPECT_EQ(r.halfTurn, 128);
  EXPECT_EQ(r.shift, 0);
  EXPECT_EQ(r.radiansPerUnit, std::numbers::pi / 128);
  EXPECT_EQ(r.radiansPerUnitF, static_cast<float>(std::numbers::pi / 128));
}

TEST(AngleResolution, SettingKeepsOneTo256And4096AndMapsTheRestTo256) {
  struct Case {
    int32_t setting;
    int32_t units, mask, half, shift;
  };
  // The mask is units - 1 even where that is no run of low bits, as 6 for 7 units, and the half
  // turn is cut to a whole number, 3. The shift is 4 only at 4096, which is 256 << 4.
  const Case cases[] = {
      {256, 256, 255, 128, 0},
      {4096, 4096, 4095, 2048, 4},
      {1, 1, 0, 0, 0},
      {2, 2, 1, 1, 0},
      {7, 7, 6, 3, 0},
      {128, 128, 127, 64, 0},
      {255, 255, 254, 127, 0},
      {0, 256, 255, 128, 0},
      {-1, 256, 255, 128, 0},
      {-4096, 256, 255, 128, 0},
      {INT32_MIN, 256, 255, 128, 0},
      {257, 256, 255, 128, 0},
      {360, 256, 255, 128, 0},
      {1024, 256, 255, 128, 0},
      {4095, 256, 255, 128, 0},
      {4097, 256, 255, 128, 0},
      {65536, 256, 255, 128, 0},
      {INT32_MAX, 256, 255, 128, 0},
  };
  auto s = std::make_unique<AngleState>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // Start from the other valid extreme, so every field must be rewritten.
    SetAngleResolution(*s, c.units == 4096 ? 256 : 4096);
    SetAngleResolution(*s, c.setting);
    const AngleResolution& r = s->resolution;
    EXPECT_EQ(r.units, c.units);
    EXPECT_EQ(r.mask, c.mask);
    EXPECT_EQ(r.halfTurn, c.half);
    EXPECT_EQ(r.shift, c.shift);
    // Doubling pi is exact in binary, so only the division rounds and an exact comparison works
    // for 7 or 255 units too.
    const double expected = 2 * std::numbers::pi / c.units;
    EXPECT_EQ(r.radiansPerUnit, expected);
    EXPECT_EQ(r.radiansPerUnitF, static_cast<float>(expected));
  }
}

}  // namespace
}  // namespace tsl
