// The conversions between a variable's float and its storage: truncation toward zero, the
// indefinite value for NaN and for values outside int32, int16 wrap, booleans, float rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/vars_fixture.h"

namespace tsl::test {
namespace {

// Writes floats to variables by slot number, checks what the field behind the slot holds, then in
// most tests reads the slot back as a float. Floats are first truncated to int32, and the narrower
// and boolean fields are derived from that integer. The last test goes the other way and sends
// integers through float.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kRetVal = 1;
constexpr int kNowFrm = 22;
constexpr int kHalfAB = 7;

TEST(VarsConversions, Int32FieldsTruncateAndTakeTheIndefiniteValueOutsideTheRange) {
  // Just below 2^31 floats are 128 apart, and just past -2^31 they are 256 apart, which gives the
  // two neighbours tested at the ends of the range.
  const struct {
    float in;
    int32_t stored;
  } kCases[] = {
      {2.9f, 2},
      {-2.9f, -2},
      {0.5f, 0},
      {-0.5f, 0},
      {3e9f, INT32_MIN},
      {kNaN, INT32_MIN},
      {std::numeric_limits<float>::infinity(), INT32_MIN},
      {2147483648.0f, INT32_MIN},   // 2^31
      {2147483520.0f, 2147483520},  // the largest float below 2^31
      {-2147483648.0f, INT32_MIN},  // -2^31 itself fits
      {-2147483904.0f, INT32_MIN},  // the next float below it does not
  };
  VarsFixture f;
  EventBody& b = f.Ev(0).body;
  for (const auto& k : kCases) {
    // 7 is not an expected result, so a skipped write fails.
    b.character.cRetVal = 7;
    f.Set(b, kRetVal, k.in);
    EXPECT_EQ(b.character.cRetVal, k.stored) << k.in;
    EXPECT_EQ(f.Get(b, kRetVal), static_cast<float>(k.stored)) << k.in;
  }
}

TEST(VarsConversions, Int16FieldsKeepTheLow16BitsAndSignExtend) {
  // 32868 becomes 32868 - 65536 = -32668, which is 100 - 32768, and -32769 wraps to 32767.
  const struct {
    float in;
    int16_t stored;
  } kCases[] = {
      {65536.0f + 100, 100},
      {32768.0f + 100, 100 - 32768},
      {-32769.0f, 32767},
      {65535.0f, -1},
      {-7.9f, -7},
      {kNaN, 0},  // the indefinite value's low bits
      {3e9f, 0},
  };
  VarsFixture f;
  EventBody& b = f.Ev(0).body;
  for (const auto& k : kCases) {
    f.Set(b, kNowFrm, k.in);
    EXPECT_EQ(b.character.cNowFrm, k.stored) << k.in;
    EXPECT_EQ(f.Get(b, kNowFrm), static_cast<float>(k.stored)) << k.in;
  }
}

TEST(VarsConversions, TheHalfFrameToggleStoresTheTruthOfTheTruncatedValue) {
  const struct {
    float in;
    int stored;
  } kCases[] = {{0.5f, 0}, {-3.0f, 1}, {kNaN, 1}, {1.0f, 1}, {-0.9f, 0}, {2.0f, 1}};
  VarsFixture f;
  for (const auto& k : kCases) {
    // 5 is neither 0 nor 1, so the stored truth value must come from the write.
    f.Outside().dHalfAB = 5;
    f.Set(kHalfAB, k.in);
    EXPECT_EQ(f.Outside().dHalfAB, k.stored) << k.in;
  }
  // Planted directly, past the setter, to show that reading also reduces any nonzero value to 1.
  f.Outside().dHalfAB = 9;
  EXPECT_EQ(f.Get(kHalfAB), 1.0f);
}

TEST(VarsConversions, IntegersTravelAsFloatsSoLargeOnesRound) {
  VarsFixture f;
  EventBody& b = f.Ev(0).body;
  // Above 2^24 floats hold only even integers, and ties go to the even mantissa: 16777217 rounds
  // down and 16777219 up to 16777220. INT32_MAX rounds up to 2^31, which no longer fits and comes
  // back as INT32_MIN.
  const struct {
    int32_t in, out;
  } kCases[] = {{16777216, 16777216},
                {16777217, 16777216},
                {-16777217, -16777216},
                {16777219, 16777220},
                {INT32_MAX, INT32_MIN}};
  for (const auto& k : kCases) {
    b.character.l[0] = k.in;
    f.Set(b, 301, f.Get(b, 300));  // l1 := l0
    EXPECT_EQ(b.character.l[1], k.out) << k.in;
  }
}

}  // namespace
}  // namespace tsl::test
