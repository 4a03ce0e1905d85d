// The value commands beyond the four basic operations: limits, integer operations, the float
// functions, random numbers, the cycle counter, array groups, cross-event access and the date.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "runtime/script/value_more_commands.h"
#include "runtime/script_fixture.h"
#include "shell/math/sine_tables.h"

namespace tsl::test {
namespace {

// Checks the further value commands by running each one by number on a small scene and comparing
// the slots it wrote with results worked out in the test. ValueFixture adds these commands and the
// sine tables to the basic script fixture, ArrayFixture adds three array events, and DatedHost
// supplies a fixed date. Most tests are tables with a new fixture per row, so no row sees
// another's variables or random state. Since reading the random slot draws a number, the tests
// also use it to make the order of operand reads visible.
enum : int {
  kGetVarFrom = 7,
  kRandom = 18,
  kAnd = 22,
  kXor = 23,
  kAddLimit = 26,
  kSubLimit = 33,
  kTowardZero = 45,
  kAddRandom = 47,
  kDecimalDigit = 68,
  kShiftRight = 69,
  kShiftLeft = 70,
  kOr = 73,
  kSetVarOn = 74,
  kSeedRandom = 104,
  kClamp = 109,
  kMulAdd = 114,
  kAbs = 141,
  kArraySet = 184,
  kArraySetAt = 185,
  kArrayGet = 186,
  kGetDateTime = 187,
  kMod = 193,
  kSin256 = 194,
  kCos256 = 195,
  kSin4096 = 204,
  kCos4096 = 205,
  kRandomBetween = 213,
  kCycle = 217,
  kSin = 269,
  kCos = 270,
  kTan = 271,
  kAsin = 272,
  kAcos = 273,
  kAtan = 274,
  kAtan2 = 275,
  kRadians = 276,
  kDegrees = 277,
  kHypot = 278,
  kSqrt = 279,
  kPow = 280,
  kExp = 281,
  kLog = 282,
  kLog10 = 283,
  kCeil = 284,
  kFloor = 285,
  kMax = 286,
  kMin = 287,
  kSign = 288,
  kCeilMultiple = 292,
  kFloorMultiple = 293,
  kSetInt = 294,
};

constexpr int kF1 = kF0 + 1, kF2 = kF0 + 2, kF3 = kF0 + 3;
constexpr int kRandSlot = 450;  // mRand: reading it draws

// The base constructor has set up the engine before this body runs, so the registration and the
// tables land in an engine that is ready for them. Tests that run the commands numbered above need
// this fixture or the same registration.
struct ValueFixture : ScriptFixture {
  ValueFixture() {
    RegisterValueMoreCommands(e);
    FillSineTables(e.shell.angles);
  }
};

// The first values of the generator from seed 1, as 0..32767.
constexpr int kDraws[] = {41, 18467, 6334};

TEST(ScriptValueMore, LimitedStepsHoldAtTheLimitOnTheSideItsSignChooses) {
  // The sign of the limit decides which side it guards. For kAddLimit a positive limit is a
  // ceiling and a negative one a floor; for kSubLimit it is the other way round. Subtracting 1.5
  // from 0 with limit -2 gives -1.5, which lies above the ceiling and becomes -2; the next step
  // reaches -3.5 and stays there.
  const struct {
    const char* name;
    int command, p2, p3, p4;
    float start;
    std::vector<float> expected;  // after each step
  } kCases[] = {
      {"add toward a negative limit", kAddLimit, 0, -50, -200, 0.0f, {-0.5f, -1, -1.5f, -2, -2}},
      {"add toward a positive limit", kAddLimit, 0, 150, 200, 0.0f, {1.5f, 2, 2}},
      {"past a positive limit is moved onto it", kAddLimit, 0, 50, 200, 3.0f, {2}},
      {"sub a negative step up to a negative limit",
       kSubLimit,
       0,
       -100,
       -200,
       -5.0f,
       {-4, -3, -2, -2}},
      {"sub with a negative limit moves a value above it onto it",
       kSubLimit,
       0,
       150,
       -200,
       0.0f,
       {-2, -3.5f}},
      {"sub toward a positive limit", kSubLimit, 0, 100, 50, 2.0f, {1, 0.5f, 0.5f}},
      {"friction stops at 0 from above", kTowardZero, 0, 50, 0, 0.3f, {0}},
      {"friction stops at 0 from below", kTowardZero, 0, 50, 0, -0.3f, {0}},
      {"friction stops at the limit from above", kTowardZero, 0, 50, 10, 0.3f, {0.1f}},
      {"friction stops at the limit from below", kTowardZero, 0, 50, 10, -0.3f, {-0.1f}},
      {"friction steps", kTowardZero, 0, 100, 0, 2.5f, {1.5f, 0.5f, 0, 0}},
      {"clamp above", kClamp, 0, 200, 0, 5.0f, {2}},
      {"clamp below", kClamp, 0, 200, 0, -5.0f, {-2}},
      {"clamp inside", kClamp, 0, 200, 0, -1.5f, {-1.5f}},
      {"a negative clamp limit sends a positive value across", kClamp, 0, -100, 0, 3.0f, {-1}},
      {"a negative clamp limit sends a negative value across", kClamp, 0, -100, 0, -3.0f, {1}},
      {"a negative clamp limit sends zero across", kClamp, 0, -100, 0, 0.0f, {-1}},
  };
  for (const auto& k : kCases) {
    ValueFixture f;
    f.F(0) = k.start;
    // The variable carries over from step to step, so a repeated last value shows that the limit
    // holds.
    for (size_t i = 0; i < k.expected.size(); ++i) {
      f.Command(k.command, kF0, k.p2, k.p3, k.p4);
      EXPECT_FLOAT_EQ(f.F(0), k.expected[i]) << k.name << " step " << i;
    }
  }
  ValueFixture f;  // the step may come from a slot; the limit is always hundredths
  f.F(0) = 1.0f;
  f.F(1) = 0.75f;
  // 1 + 0.75 is 1.75, which passes the limit of 150 hundredths, so 1.5 is stored.
  f.Command(kAddLimit, kF0, kF1, 9999, 150);
  EXPECT_EQ(f.F(0), 1.5f);
}

TEST(ScriptValueMore, IntegerOperationsTruncateTheirOperandsAndWrap) {
  // Converts to the lowest int32. Its remainder by -1 cannot be computed, because the quotient
  // 2147483648 does not fit an int32, so that row expects no write.
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  // Bit masks, shift counts and multiple steps are plain integers, while the literal divisor of
  // kMod in p4 is in hundredths: 300 divides by 3, and 90 truncates to 0 and writes nothing. A
  // ceil multiple is the truncated quotient plus one, times the step. For 11 and a step of 4.5
  // that is (11 / 4 + 1) * 4 = 12, and for 10 and 5 it is 15.
  const struct {
    const char* name;
    int command, p1, p2, p3, p4;
    float f0, f1;
    int dest;
    float expected;
  } kCases[] = {
      {"and with a literal", kAnd, kF2, kF0, 0b0110, 0, 13.9f, 0, kF2, 4},
      {"and with a slot in p4", kAnd, kF2, kF0, 999, kF1, 12.0f, 10.5f, kF2, 8},
      {"xor", kXor, kF2, kF0, 5, 0, 12.0f, 0, kF2, 9},
      {"or of a negative", kOr, kF2, kF0, 1, 0, -4.5f, 0, kF2, -3},
      {"shift right is arithmetic", kShiftRight, kF0, 2, kF2, 0, -9.0f, 0, kF2, -3},
      {"shift right into p1", kShiftRight, kF0, 1, 0, 0, 9.0f, 0, kF0, 4},
      {"shift left", kShiftLeft, kF0, 3, 0, 0, 5.0f, 0, kF0, 40},
      {"shift counts are taken modulo 32", kShiftLeft, kF0, 33, kF2, 0, 5.0f, 0, kF2, 10},
      {"shift left wraps into the sign", kShiftLeft, kF0, 31, kF2, 0, 1.0f, 0, kF2, -2147483648.0f},
      {"mod keeps the dividend's sign", kMod, kF2, kF0, kF1, 0, -7.0f, 3.0f, kF2, -1},
      {"mod by a literal 0 writes nothing", kMod, kF2, kF0, 0, 0, 7.0f, 0, kF2, 0},
      {"mod truncates the dividend", kMod, kF2, kF0, 0, 300, 7.9f, 0, kF2, 1},
      {"mod of 7 by -3", kMod, kF2, kF0, 0, -300, 7.0f, 0, kF2, 1},
      {"mod by a divisor truncating to 0 writes nothing", kMod, kF2, kF0, 0, 90, 7.0f, 0, kF2, 0},
      {"mod of the indefinite value by -1 writes nothing", kMod, kF2, kF0, 0, -100, kNaN, 0, kF2,
       0},
      {"floor multiple is toward zero", kFloorMultiple, kF0, 0, 5, kF2, -7.0f, 0, kF2, -5},
      {"floor multiple", kFloorMultiple, kF0, 0, 5, 0, 12.0f, 0, kF0, 10},
      {"ceil multiple steps past an exact multiple", kCeilMultiple, kF0, 0, 5, 0, 10.0f, 0, kF0,
       15},
      {"ceil multiple by a slot step", kCeilMultiple, kF0, kF1, 99, kF2, 11.0f, 4.5f, kF2, 12},
      {"a multiple of step 0 is 0", kCeilMultiple, kF0, 0, 0, 0, 10.0f, 0, kF0, 0},
  };
  for (const auto& k : kCases) {
    ValueFixture f;
    f.F(0) = k.f0;
    f.F(1) = k.f1;
    f.Command(k.command, k.p1, k.p2, k.p3, k.p4);
    // f2 starts at 0, so rows that must write nothing expect 0 there. The row with step 0 uses f0,
    // which starts at 10, so its 0 is a real write.
    EXPECT_EQ(GetVariable(f.e, f.Ev(f.kRunner).body, k.dest), k.expected) << k.name;
  }
}

TEST(ScriptValueMore, DecimalDigitWritesTheDigitAndWhetherTheNumberHasIt) {
  // Digits count from the units, which are digit 1; digit 0 gives the same result. The sign is
  // dropped and the fraction truncated, so digit 1 of -345.9 is 5. A position past the number's
  // length gives 0 and present 0, while the number 0 itself has one digit. NaN becomes
  // -2147483648, whose last digit is 8.
  const struct {
    float value;
    int digit;
    float expected;
    int present;
  } kCases[] = {
      {7, 2, 0, 0},
      {7, 1, 7, 1},
      {7, 0, 7, 1},
      {0, 1, 0, 1},
      {-345, 3, 3, 1},
      {-345.9f, 1, 5, 1},
      {345, 4, 0, 0},
      {2147483520.0f, 10, 2, 1},
      {123456, 7, 0, 0},
      {123456, 6, 1, 1},
      {std::numeric_limits<float>::quiet_NaN(), 1, 8, 1},
      {1000000000, 10, 1, 1},
  };
  for (const auto& k : kCases) {
    ValueFixture f;
    f.F(0) = k.value;
    // Neither -1 here nor 9 in the return value is a possible result, so a missing write shows up
    // in both.
    f.F(1) = -1;
    f.RetVal() = 9;
    f.Command(kDecimalDigit, kF0, k.digit, kF1);
    EXPECT_EQ(f.F(1), k.expected) << k.value << " digit " << k.digit;
    EXPECT_EQ(f.RetVal(), k.present) << k.value << " digit " << k.digit;
  }
  // Positions outside 0 to 10 are refused altogether: unlike an absent digit, they leave the
  // destination and the return value untouched.
  for (int digit : {-1, 11, 1 << 30}) {
    ValueFixture f;
    f.F(0) = 5;
    f.F(1) = -1;
    f.RetVal() = 9;
    f.Command(kDecimalDigit, kF0, digit, kF1);
    EXPECT_EQ(f.F(1), -1) << digit;
    EXPECT_EQ(f.RetVal(), 9) << digit;
  }
}

TEST(ScriptValueMore, TableSinesAreExactOnTheQuarterTurnsAndMaskTheAngle) {
  // The angle in p3 counts table steps, not hundredths: 64 of 256 or 1024 of 4096 is a quarter
  // turn. The cosine is the sine a quarter turn further on, so cosine 255 is expected at step 255
  // + 64 = 319. Masking comes before that shift: 4095 + 4096 becomes 4095, and adding 1024 gives
  // 5119.
  const struct {
    int command, p2, p3;
    float f0;
    double expected;
  } kCases[] = {
      {kSin256, 0, 64, 0, 1.0},
      {kSin256, 0, 64 + 256 * 3, 0, 1.0},
      {kSin256, 0, -64, 0, -1.0},
      {kCos256, 0, 0, 0, 1.0},
      {kCos256, 0, 128, 0, -1.0},
      {kSin256, kF0, 999, 32.9f, std::sin(32 * std::numbers::pi / 128)},
      {kCos256, 0, 255, 0, std::sin(319 * std::numbers::pi / 128)},
      {kSin4096, 0, 1024, 0, 1.0},
      {kCos4096, 0, 1024, 0, 0.0},
      {kCos4096, 0, 4095 + 4096, 0, std::sin(5119 * std::numbers::pi / 2048)},
      {kSin4096, 0, 100, 0, std::sin(100 * std::numbers::pi / 2048)},
  };
  for (const auto& k : kCases) {
    ValueFixture f;
    f.F(0) = k.f0;
    f.Command(k.command, kF1, k.p2, k.p3);
    // Compared without tolerance. The cosine at step 1024 must be 0 itself, whereas std::sin of pi
    // in double leaves about 1.2e-16.
    EXPECT_EQ(f.F(1), static_cast<float>(k.expected)) << k.command << " " << k.p3;
  }
}

TEST(ScriptValueMore, FloatFunctionsComputeInDoubleAndRoundOnce) {
  const double pi = std::numbers::pi;
  const float x = 0.3f;   // in f0
  const float y = -2.5f;  // in f1
  // One-operand functions take a slot in p2 or hundredths in p3. Two-operand ones take slots in p2
  // and p3, and kPow may take its exponent from p4 in hundredths, so 300 cubes the base. The
  // expected values start from the float inputs widened to double, as 0.3f is not the double 0.3.
  const struct {
    const char* name;
    int command, p2, p3, p4;
    double expected;
  } kCases[] = {
      {"sin", kSin, 0, 50, 0, std::sin(0.5)},
      {"cos", kCos, kF0, 0, 0, std::cos(double{x})},
      {"tan", kTan, 0, 50, 0, std::tan(0.5)},
      {"asin", kAsin, kF0, 0, 0, std::asin(double{x})},
      {"acos", kAcos, 0, -50, 0, std::acos(-0.5)},
      {"atan", kAtan, kF1, 0, 0, std::atan(double{y})},
      {"radians", kRadians, 0, 18000, 0, pi},
      {"degrees", kDegrees, kF0, 0, 0, double{x} * 180 / pi},
      {"sqrt", kSqrt, 0, 200, 0, std::sqrt(2.0)},
      {"exp", kExp, 0, 100, 0, std::exp(1.0)},
      {"log", kLog, 0, 1000, 0, std::log(10.0)},
      {"log10", kLog10, 0, 100000, 0, 3.0},
      {"ceil", kCeil, kF1, 0, 0, -2.0},
      {"floor", kFloor, kF1, 0, 0, -3.0},
      {"atan2 takes y from p3", kAtan2, kF0, kF1, 0, std::atan2(double{y}, double{x})},
      {"hypot", kHypot, kF0, kF1, 0, std::sqrt(double{x} * x + double{y} * y)},
      {"pow with a literal exponent", kPow, kF1, 0, 300, std::pow(double{y}, 3.0)},
      {"pow with a slot exponent", kPow, kF1, kF0, 999, std::pow(double{y}, double{x})},
      {"max", kMax, kF0, kF1, 0, x},
      {"min", kMin, kF0, kF1, 0, y},
      {"sign of a negative", kSign, kF1, 0, 0, -1},
      {"sign of a literal", kSign, 0, 1, 0, 1},
      {"sign of zero", kSign, 0, 0, 0, 0},
      {"abs", kAbs, kF1, 0, 0, 2.5},
      {"sqrt of a negative is NaN", kSqrt, kF1, 0, 0, std::sqrt(-2.5)},
      {"log of 0 is minus infinity", kLog, 0, 0, 0, -HUGE_VAL},
  };
  for (const auto& k : kCases) {
    ValueFixture f;
    f.F(0) = x;
    f.F(1) = y;
    f.Command(k.command, kF2, k.p2, k.p3, k.p4);
    // The only rounding to float on the expected side; rounding earlier could change the last bit
    // and fail the exact comparison.
    const float want = static_cast<float>(k.expected);
    // NaN compares unequal even to itself, so it needs its own test.
    if (std::isnan(want))
      EXPECT_TRUE(std::isnan(f.F(2))) << k.name;
    else
      EXPECT_EQ(f.F(2), want) << k.name;
  }
  ValueFixture f;  // x * factor + add in double
  f.F(0) = 0.1f;
  f.F(3) = 3.0f;
  // f3 supplies the factor and 7 hundredths the addend, giving about 0.1 * 3 + 0.07 = 0.37 in
  // place of f0.
  f.Command(kMulAdd, kF0, 0, 7, kF3);
  EXPECT_EQ(f.F(0), static_cast<float>(double{0.1f} * 3.0 + 0.07));
}

TEST(ScriptValueMore, TwoSlotCommandsReadTheSecondSlotFirst) {
  // Dividing by 32768 maps a draw of 0 to 32767 into the range from 0 up to but not including 1.
  // The first draw becomes about 0.00125 and the second about 0.56, far enough apart to tell which
  // operand got which.
  const double r0 = kDraws[0] / 32768.0, r1 = kDraws[1] / 32768.0;
  // With the random slot as both operands, the value read first is r0. kAtan2 takes y from p3, so
  // y = r0 and x = r1 prove that p3 is read before p2. The maximum and minimum also show that
  // neither slot is read twice, since another read would bring in the third draw.
  const struct {
    int command, p2, p3;
    double expected;
  } kCases[] = {
      {kAtan2, kRandSlot, kRandSlot, std::atan2(r0, r1)},
      {kHypot, kRandSlot, kF0, std::sqrt(r0 * r0 + 4.0)},
      {kMax, kRandSlot, kRandSlot, r1},
      {kMin, kRandSlot, kRandSlot, r0},
  };
  for (const auto& k : kCases) {
    ValueFixture f;
    f.F(0) = 2;
    f.Command(k.command, kF2, k.p2, k.p3);
    EXPECT_EQ(f.F(2), static_cast<float>(k.expected)) << k.command;
  }
  ValueFixture f;  // pow: the exponent, then the base
  f.Command(kPow, kF2, kRandSlot, kRandSlot);
  EXPECT_EQ(f.F(2), static_cast<float>(std::pow(r1, r0)));
}

TEST(ScriptValueMore, RandomCommandsDrawOnceFromTheEngineGenerator) {
  // A new fixture starts from seed 1, so the draws in kDraws apply from its first random command
  // on.
  ValueFixture f;
  f.Command(kRandom, kF0, 0, 10000);
  // The bounds are 0 and 100, and the first draw gives 41 / 32768 * 100 = 0.1251220703125.
  EXPECT_EQ(f.F(0), 0.1251220703125f);
  f.Command(kRandom, kF0, 0, 10000);
  EXPECT_EQ(f.F(0), 56.3568115234375f);
  f.Command(kSeedRandom, 5);
  EXPECT_EQ(f.e.runtime.randomSeed, 5);
  f.Command(kRandom, kF0, 0, 10000);
  EXPECT_EQ(f.F(0), 0.164794921875f);
  // The random slot and the random commands share one generator: this read takes the second draw
  // after seed 5, scaled to below 1.
  EXPECT_EQ(GetVariable(f.e, f.Ev(f.kRunner).body, kRandSlot), 0.875640869140625f);

  ValueFixture g;  // bounds in the other order, and the add form reads its slot before the draw
  g.Command(kRandom, kF0, 200, 100);
  // The result is first bound plus difference times draw, with no sorting of the bounds. From 2 to
  // 1 the difference is -1, so the small first draw gives a value just under 2.
  EXPECT_EQ(g.F(0), static_cast<float>(2.0 + (1.0 - 2.0) * (kDraws[0] / 32768.0)));
  g.F(1) = 1.0f;
  g.Command(kAddRandom, kF1, 0, 100);
  EXPECT_EQ(g.F(1), static_cast<float>(1.0 + kDraws[1] / 32768.0));
  g.F(2) = 10.0f;
  g.F(3) = 20.0f;
  // Here the bounds come from slots as whole values, 10 and 20, and the third draw picks the point
  // between them.
  g.Command(kRandomBetween, kF0, kF2, kF3);
  EXPECT_EQ(g.F(0), static_cast<float>(10.0 + 10.0 * (kDraws[2] / 32768.0)));

  ValueFixture h;  // the slots of RandomBetween are read before its own draw
  // Both bounds draw as they are read, the lower one first, and the command's own draw is the
  // third. That gives about 0.0013 + 0.5623 * 0.1933 = 0.11; drawing before the reads would give
  // another number.
  h.Command(kRandomBetween, kF0, kRandSlot, kRandSlot);
  const double low = kDraws[0] / 32768.0, high = kDraws[1] / 32768.0;
  EXPECT_EQ(h.F(0), static_cast<float>(low + (high - low) * (kDraws[2] / 32768.0)));
}

TEST(ScriptValueMore, SeedRandomTakesASlotAndFallsBackToTheClock) {
  ValueFixture f;
  f.F(0) = 77.9f;
  // The slot replaces the literal and is truncated, so 77.9 seeds with 77.
  f.Command(kSeedRandom, 5, kF0);
  EXPECT_EQ(f.e.runtime.randomSeed, 77);
  // The state equals the seed because nothing has drawn since.
  EXPECT_EQ(f.e.runtime.random.state, 77u);
  // The test host's date is 2000-01-01 00:00:00: 946684800 seconds after 1970.
  for (int seed : {0, -4}) {
    // A literal seed of 0 or below asks for the time instead, so -4 must not be used as a seed
    // itself.
    ValueFixture g;
    g.Command(kSeedRandom, seed);
    EXPECT_EQ(g.e.runtime.randomSeed, 946684800) << seed;
    EXPECT_EQ(g.e.runtime.random.state, 946684800u) << seed;
  }
}

TEST(ScriptValueMore, CycleFiresOnTheFirstStepThenAfterTheDelayThenEveryPeriod) {
  // After the first firing the delay sets the gap to the second one, and later gaps are period + 1
  // steps. Delay 5 and period 2 fire at 1, at 1 + 5 = 6, then at 9 and 12. Delay 0 adds no gap of
  // its own, so with period 2 the steps are 1, 4, 7 and 10.
  const struct {
    int delay, period;
    std::vector<int> fires;  // steps 1..12 that fire
  } kCases[] = {
      {0, 2, {1, 4, 7, 10}},
      {5, 2, {1, 6, 9, 12}},
      {1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  for (const auto& k : kCases) {
    ValueFixture f;
    f.F(0) = 1;  // enabled
    std::vector<int> fires;
    for (int step = 1; step <= 12; ++step) {
      // f0 enables the cycle and f1 keeps its count between calls, so both must stay with the same
      // event from step to step.
      f.Command(kCycle, kF0, kF1, k.delay, k.period);
      if (f.RetVal() == 1) fires.push_back(step);
    }
    EXPECT_EQ(fires, k.fires) << k.delay << " " << k.period;
  }
  ValueFixture f;  // disabling resets the counter; the next enabled step fires again
  f.F(0) = 1;
  f.Command(kCycle, kF0, kF1, 0, 2);
  f.Command(kCycle, kF0, kF1, 0, 2);
  EXPECT_EQ(f.RetVal(), 0);
  f.F(0) = 0;
  f.Command(kCycle, kF0, kF1, 0, 2);
  EXPECT_EQ(f.F(1), 0);
  EXPECT_EQ(f.RetVal(), 0);
  f.F(0) = 1;
  f.Command(kCycle, kF0, kF1, 0, 2);
  EXPECT_EQ(f.RetVal(), 1);
  f.Command(kCycle, 0, kF1, 0, 2);  // no enable slot: nothing moves
  // The return value was 1 after the step before, so this 0 was written even though the count in
  // f1 stays at 1.
  EXPECT_EQ(f.RetVal(), 0);
  EXPECT_EQ(f.F(1), 1);
  f.F(1) = 0;  // extreme literals wrap rather than overflow
  // No result is compared here. The calls put the extreme values through the counter arithmetic,
  // where signed overflow would be undefined behaviour.
  f.Command(kCycle, kF0, kF1, INT32_MIN, INT32_MAX);
  f.Command(kCycle, kF0, kF1, INT32_MAX, INT32_MAX);
}

// Events 4 to 6 form a group of arrays with 256 values each. Element 300 of the group is 300 - 256
// = 44 in the second event, where 6.5 is planted.
struct ArrayFixture : ValueFixture {
  static constexpr int kBase = 4;
  ArrayFixture() {
    Ev(kBase).kind = Ev(kBase + 1).kind = Ev(kBase + 2).kind = kKindArray;
    Ev(kBase + 1).body.array.values[44] = 6.5f;
  }
  float Word(int event, int i) { return Ev(event).body.array.values[i]; }
};

TEST(ScriptValueMore, ArrayGroupsSpanConsecutiveArrayEvents) {
  constexpr int b = ArrayFixture::kBase;
  {
    ArrayFixture f;
    // Element numbers are plain integers, so 300 is not 3.00.
    f.Command(kArrayGet, kF0, b, 0, 300);
    EXPECT_EQ(f.F(0), 6.5f);
    EXPECT_EQ(f.RetVal(), 1);
    f.F(1) = 300.7f;
    f.F(0) = 0;
    // A slot again wins over the literal: 300.7 truncates to element 300, and 999 is ignored.
    f.Command(kArrayGet, kF0, b, kF1, 999);
    EXPECT_EQ(f.F(0), 6.5f);
    // Element 511 is the last value of the second array, 256 + 255. The value operand, unlike the
    // element, is in hundredths.
    f.Command(kArraySet, b, 511, 0, 125);
    EXPECT_EQ(f.Word(b + 1, 255), 1.25f);
    f.F(2) = 3.0f;
    f.F(3) = 0.1f;
    // In this form the element comes from a slot too: f2 = 3 chooses it, and f3 supplies 0.1 in
    // place of the literal.
    f.Command(kArraySetAt, b, kF2, kF3, 999);
    EXPECT_EQ(f.Word(b, 3), 0.1f);
    EXPECT_EQ(f.RetVal(), 1);
  }
  {
    ArrayFixture f;  // only the holder is tested for its kind
    f.Ev(b).kind = kKindCharacter;
    // The base event is no longer an array, but element 300 lies in the next event, which still
    // is, so the read succeeds.
    f.Command(kArrayGet, kF0, b, 0, 300);
    EXPECT_EQ(f.F(0), 6.5f);
    f.Ev(b + 1).kind = kKindCharacter;
    f.Command(kArrayGet, kF0, b + 1, 0);
    EXPECT_EQ(f.RetVal(), 0);
  }
  // The holder is base + element / 256, and base and holder must both be valid. Base -1 with
  // element 256 * 5 would reach event 4, a real array, and must still fail. Element 812 from base
  // 4 falls in event 7, which is not an array.
  const struct {
    const char* name;
    int base, element;
  } kFailures[] = {
      {"holder not an array", b, 300 + 256 * 2},
      {"negative element", b, -1},
      {"holder past the events", b + 2, 256 * 2},
      {"base at the spare", ScriptFixture::kEvents, 0},
      {"negative base", -1, 256 * 5},
      {"huge element", b, INT32_MAX},
  };
  for (const auto& k : kFailures) {
    ArrayFixture f;
    // Makes the spare record an array too, so that its refusal can only come from the index and
    // not from its kind.
    f.Ev(ScriptFixture::kEvents).kind = kKindArray;
    const std::vector<EventRecord> before = f.e.runtime.scene.events;
    f.F(0) = -1;
    // Set to 1 so that the 0 checked below must have been written by the failing command.
    f.RetVal() = 1;
    f.Command(kArrayGet, kF0, k.base, 0, k.element);
    EXPECT_EQ(f.F(0), -1) << k.name;
    EXPECT_EQ(f.RetVal(), 0) << k.name;
    f.RetVal() = 1;
    f.Command(kArraySet, k.base, k.element, 0, 100);
    EXPECT_EQ(f.RetVal(), 0) << k.name;
    // Starts at the arrays because the running event's own variables change after the copy was
    // taken; the spare record is included.
    for (int i = b; i <= ScriptFixture::kEvents; ++i)
      EXPECT_EQ(std::memcmp(&before[i], &f.Ev(i), sizeof(EventRecord)), 0) << k.name << " " << i;
  }
}

TEST(ScriptValueMore, CrossEventCommandsNameTheirEventAndSwitchTheCurrentOneAsSpecified) {
  constexpr int kO = ScriptFixture::kOther, kR = ScriptFixture::kRunner;
  {
    ValueFixture f;  // the selector: before, after, absolute, or a slot
    // Three different values show by themselves which event was read.
    f.Char(kR - 1).f[1] = 1.0f;
    f.Char(kR + 1).f[1] = 2.0f;
    f.Char(kO).f[1] = 4.0f;
    // A negative selector means the event just before, whatever its size: -5 does not step back
    // five. Zero means the one just after, and a positive number is the event's index.
    f.Command(kGetVarFrom, kF0, -5, kF1);
    EXPECT_EQ(f.F(0), 1.0f);
    f.Command(kGetVarFrom, kF0, 0, kF1);
    EXPECT_EQ(f.F(0), 2.0f);
    f.Command(kGetVarFrom, kF0, kO, kF1);
    EXPECT_EQ(f.F(0), 4.0f);
    f.F(2) = kO + 0.9f;
    f.Command(kGetVarFrom, kF0, 0, kF1, kF2);
    EXPECT_EQ(f.F(0), 4.0f);
  }
  {
    ValueFixture f;  // cNowSt is read on the source, made current meanwhile
    f.Ev(kO).state = kStateStopped;
    // This slot reads the state of the current event, so without the switch the runner's own state
    // would come back.
    f.Command(kGetVarFrom, kF0, kO, kNowStSlot);
    EXPECT_EQ(f.F(0), static_cast<float>(kStateStopped));
    EXPECT_EQ(f.e.runtime.eventStep.currentEventIndex, kR);
  }
  // A selector taken from a slot is an index and nothing else, so -1 does not mean the event
  // before. An index outside the events leaves the destination at -7.
  for (int source : {-1, ScriptFixture::kEvents, 1000}) {
    ValueFixture f;
    f.F(0) = -7;
    f.F(1) = static_cast<float>(source);
    f.Command(kGetVarFrom, kF0, 0, kF0, kF1);
    EXPECT_EQ(f.F(0), -7) << source;
  }
  {
    ValueFixture f;  // event 0 has no event before it
    f.Char(0).f[0] = 5;
    // Called through the command table because f.Command runs on the runner, while this case needs
    // event 0 as the running one.
    f.e.runtime.commands.Slot(kGetVarFrom)(f.e, 0, kF1, -1, kF0, 0);
    EXPECT_EQ(f.Char(0).f[1], 0);
  }
  {
    ValueFixture f;  // SetVarOn: the target from a slot, made current for the write
    f.F(0) = kO;
    f.Command(kSetVarOn, kNowStSlot, 0, 30000, kF0);
    EXPECT_EQ(f.Ev(kO).state, kStateStopped);
    EXPECT_EQ(f.Ev(kR).state, kStateActive);
    EXPECT_EQ(f.e.runtime.eventStep.currentEventIndex, kR);
    f.F(1) = 2.5f;
    // The value slot is read on the running event, where f1 is 2.5; only the write goes to the
    // target.
    f.Command(kSetVarOn, kF2, kF1, 0, kF0);
    EXPECT_EQ(f.Char(kO).f[2], 2.5f);
    EXPECT_EQ(f.F(2), 0);
  }
  // Index 0 is refused here although event 0 exists. 1e10 does not fit an int32 and must not turn
  // into a valid index.
  for (float target : {0.0f, -1.0f, static_cast<float>(ScriptFixture::kEvents), 1e10f}) {
    ValueFixture f;
    f.F(0) = target;
    f.Counter() = 7;
    // Copied after f0 and the counter are set, so whole records can be compared, the running
    // event's included.
    const std::vector<EventRecord> before = f.e.runtime.scene.events;
    f.Command(kSetVarOn, kF2, 0, 100, kF0);
    for (size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(std::memcmp(&before[i], &f.e.runtime.scene.events[i], sizeof(EventRecord)), 0)
          << target << " " << i;
  }
  {
    ValueFixture f;  // SetInt writes the whole number and leaves the current event alone
    f.Command(kSetInt, kF0, 123456789, kO);
    // The number is not in hundredths, and it passes through float: both sides round to 123456792.
    EXPECT_EQ(f.Char(kO).f[0], 123456789.0f);
    f.Command(kSetInt, kF0, 7);
    EXPECT_EQ(f.F(0), 7.0f);
    // The target is named but not made current, so a slot that acts on the current event changes
    // the runner's state and leaves the target's alone.
    f.Command(kSetInt, kNowStSlot, kStateStopped, kO);
    EXPECT_EQ(f.Ev(kO).state, kStateActive);
    EXPECT_EQ(f.Ev(kR).state, kStateStopped);
    f.Command(kSetInt, kF0, 9, ScriptFixture::kEvents);
    f.Command(kSetInt, kF0, 9, -2);
    EXPECT_EQ(f.F(0), 7.0f);
  }
}

// The fields all differ, so two of them swapped in the output would show. The third one, 4, is
// expected in the last slot.
struct DatedHost : EventTestHost {
  plat::LocalTime GetLocalTime() override { return {2024, 2, 4, 29, 23, 59, 58, 987}; }
};

TEST(ScriptValueMore, GetDateTimeFillsEightSlotsInItsOwnOrder) {
  // Declared before the engine and so destroyed after it.
  DatedHost host;
  auto engine = std::make_unique<Engine>(host);
  Engine& e = *engine;
  RegisterVariableGetters(e);
  RegisterVariableSetters(e);
  RegisterCommands(e);
  RegisterValueMoreCommands(e);
  // Three records with a count of 2 leave the last one as a spare past the events.
  e.runtime.scene.events.assign(3, EventRecord{});
  e.runtime.scene.header.eventCount = 2;
  // The reference stays valid only while the event vector is not resized.
  EventRecord& run = e.runtime.scene.events[1];
  run.kind = kKindCharacter;
  e.runtime.commands.Slot(kGetDateTime)(e, 1, kF0 + 1, 0, 0, 0);
  // The first entry is f0, just before the destination f1, and must stay 0.
  const float want[9] = {0, 2024, 2, 29, 23, 59, 58, 987, 4};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(run.body.character.f[k], want[k]) << k;
  // Slots past the table are no variables; nothing beyond them is touched.
  const EventRecord before = run;
  e.runtime.commands.Slot(kGetDateTime)(e, 1, 676, 0, 0, 0);
  // Adding up to 7 to this slot number would pass the largest int, so the later fields must not
  // wrap round onto real variables.
  e.runtime.commands.Slot(kGetDateTime)(e, 1, INT32_MAX - 3, 0, 0, 0);
  EXPECT_EQ(
      std::memcmp(&before.body.character.f, &run.body.character.f, sizeof before.body.character.f),
      0);
}

}  // namespace
}  // namespace tsl::test
