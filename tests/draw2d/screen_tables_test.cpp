// The screen's channel layout from its masks, and the degree sine table.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "draw2d/screen/degree_sines.h"
#include "draw2d/screen/pixel_format.h"

namespace tsl {
namespace {

// Every bit of `bits` set except the listed ones.
uint32_t AllBut(int bits, std::initializer_list<int> clear) {
  // The 32-bit case is separate because shifting a 32-bit value by 32 is undefined in C++; 16 bits
  // gives 0xFFFF.
  uint32_t v = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
  // Clearing bits 4, 10 and 15 of 0xFFFF leaves 0x7BEF: the top bit of each R5G6B5 channel is
  // gone, so a pixel shifted right by one keeps no bit from its neighbour channel.
  for (int b : clear) v &= ~(1u << b);
  return v;
}

TEST(ScreenPixelFormat, DerivedFromTheChannelMasks) {
  struct Case {
    const char* what;
    uint32_t r, g, b;
    uint32_t max[3];
    uint16_t shift[3];
    uint16_t shift5[3];
    uint32_t half, pair, white;
  };
  const Case cases[] = {
      {"R5G6B5",
       0xF800,
       0x07E0,
       0x001F,
       {31, 63, 31},
       {11, 5, 0},
       {11, 6, 0},
       AllBut(16, {4, 10, 15}),
       AllBut(16, {4, 10, 15}) | (AllBut(16, {4, 10, 15}) << 16),
       0xFFFF},
      {"X8R8G8B8",
       0xFF0000,
       0xFF00,
       0xFF,
       {255, 255, 255},
       {16, 8, 0},
       {16, 8, 0},
       AllBut(24, {7, 15, 23}),
       AllBut(32, {7, 15, 23, 31}),
       0xFFFFFF},
      {"no channel bits", 0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {"A1R5G5B5 channels",
       0x7C00,
       0x03E0,
       0x001F,
       {31, 31, 31},
       {10, 5, 0},
       {10, 5, 0},
       0x3DEF,
       0x3DEF3DEF,
       0x7FFF},
  };
  for (const Case& c : cases) {
    const ScreenPixelFormat p = vnDraw::DerivePixelFormat(c.r, c.g, c.b);
    // EXPECT lets the remaining checks run after a mismatch, and the row's text tells which layout
    // failed.
    EXPECT_EQ(p.redMax, c.max[0]) << c.what;
    EXPECT_EQ(p.greenMax, c.max[1]) << c.what;
    EXPECT_EQ(p.blueMax, c.max[2]) << c.what;
    EXPECT_EQ(p.redShift, c.shift[0]) << c.what;
    EXPECT_EQ(p.greenShift, c.shift[1]) << c.what;
    EXPECT_EQ(p.blueShift, c.shift[2]) << c.what;
    EXPECT_EQ(p.red5Shift, c.shift5[0]) << c.what;
    // In R5G6B5 this is 6 while greenShift is 5: a five-bit value then fills bits 6 to 10, the
    // upper part of the six-bit field.
    EXPECT_EQ(p.green5Shift, c.shift5[1]) << c.what;
    EXPECT_EQ(p.blue5Shift, c.shift5[2]) << c.what;
    EXPECT_EQ(p.halfMask, c.half) << c.what;
    // With 16-bit pixels this is halfMask in both halves; with X8R8G8B8 it is 0x7F7F7F7F, one bit
    // group more than halfMask's 0x7F7F7F.
    EXPECT_EQ(p.pairMask, c.pair) << c.what;
    EXPECT_EQ(p.white, c.white) << c.what;
  }
}

TEST(ScreenDegreeSines, WholeDegreesTruncatedTowardZero) {
  std::array<int32_t, kernels::kDegreeSineCount> t{};
  // A filler no sine can reach, so an entry left unwritten can't pass where 0 is expected.
  t.fill(12345);
  vnDraw::FillDegreeSines(t);
  // 30 degrees: 360 x 0.49999... gives 179, not 180; 210 degrees: 360 x -0.50000...1 gives -180.
  const std::pair<int, int32_t> spots[] = {{0, 0},      {30, 179},  {90, 360},   {180, 0},
                                           {270, -360}, {449, 359}, {210, -180}, {360, 0}};
  // Entry 449 is 360 x sin 89 = 359.945, cut to 359 where rounding would give 360.
  for (const auto& [i, v] : spots) EXPECT_EQ(t[static_cast<size_t>(i)], v) << "entry " << i;
  // Entries 360 to 449 repeat 0 to 89, so entry a + 90 is the cosine of every angle.
  for (int a = 270; a < 360; ++a) {
    // Equality is exact: entry 390 must be 179 like entry 30, even though 360 x 0.5 lies right at
    // a truncation edge.
    EXPECT_EQ(t[static_cast<size_t>(a) + 90], t[static_cast<size_t>(a) - 270]) << a;
  }
}

}  // namespace
}  // namespace tsl
