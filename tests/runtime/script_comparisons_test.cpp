// Comparisons of a variable with a variable or a literal in hundredths, and the bit tests: the
// result in cRetVal without a target, a jump with one.
#include <gtest/gtest.h>

#include <limits>

#include "runtime/script_fixture.h"

namespace tsl::test {
namespace {

// Runs the comparison and bit-test commands through the script fixture, one table row per case,
// and reads back cRetVal and the line counter. Slot 0 holds the left operand; the right one comes
// from slot 1 when p2 names it, or from the literal p3 when p2 is 0. The first two tests pass no
// jump target and expect the result in cRetVal, while the last passes a target and expects the
// counter to move instead.
constexpr int kF1 = kF0 + 1;
// A quiet NaN makes the C++ comparisons ==, <, >, <= and >= false and != true; the NaN rows expect
// the commands to give the same answers.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kLiteral = 0;  // p2 0: compare with the literal p3

// The equality tests, >= and <= work on truncated hundredths near zero: 2.509 and 2.5 both become
// 250, so they count as equal. Strict greater and less compare floats, so 2.509 is also greater
// than 2.5. The rows at 4095.004 and 4096.004, with either sign, enclose the point where equality
// changes over to floats.
TEST(ScriptComparisons, CompareHundredthsNearZeroAndFloatsElsewhere) {
  const struct {
    const char* name;
    int command;
    float a;
    int p2;  // kF1 or kLiteral
    float b;
    int p3;
    int result;
  } kCases[] = {
      {"1.005 equals literal 100: 100 against 100", kIfEqual, 1.005f, kLiteral, 0, 100, 1},
      {"5000.5 against 5000 compares floats", kIfEqual, 5000.5f, kF1, 5000.0f, 0, 0},
      {"5000.5 greater than 5000", kIfGreater, 5000.5f, kF1, 5000.0f, 0, 1},
      {"3.004 equals literal 300", kIfEqual, 3.004f, kLiteral, 0, 300, 1},
      {"3.004 greater than literal 300 as floats", kIfGreater, 3.004f, kLiteral, 0, 300, 1},
      {"a stored 0.29 equals literal 29", kIfEqual, 0.29f, kLiteral, 0, 29, 1},
      {"0.29 is not less than literal 29 in float", kIfLess, 0.29f, kLiteral, 0, 29, 0},
      {"0.29 against a variable 0.29", kIfLessEqual, 0.29f, kF1, 0.29f, 0, 1},
      {"4095.004 still compares hundredths", kIfEqual, 4095.004f, kLiteral, 0, 409500, 1},
      {"-4095.004 still compares hundredths", kIfEqual, -4095.004f, kLiteral, 0, -409500, 1},
      {"4096.004 compares floats", kIfEqual, 4096.004f, kLiteral, 0, 409600, 0},
      {"-4096.004 compares floats", kIfNotEqual, -4096.004f, kLiteral, 0, -409600, 1},
      {"hundredths: 2.509 not equal 2.5", kIfNotEqual, 2.509f, kF1, 2.5f, 0, 0},
      {"hundredths: 2.5 >= literal 250", kIfGreaterEqual, 2.5f, kLiteral, 0, 250, 1},
      {"hundredths: 2.5 >= literal 251", kIfGreaterEqual, 2.5f, kLiteral, 0, 251, 0},
      {"hundredths: 2.5 <= literal 251", kIfLessEqual, 2.5f, kLiteral, 0, 251, 1},
      {"hundredths: 2.509 <= 2.5", kIfLessEqual, 2.509f, kF1, 2.5f, 0, 1},
      {"floats: -1 less than 2", kIfLess, -1.0f, kF1, 2.0f, 0, 1},
      {"floats: 2.509 greater than 2.5", kIfGreater, 2.509f, kF1, 2.5f, 0, 1},
      {"NaN differs", kIfNotEqual, kNaN, kLiteral, 0, 0, 1},
      {"NaN is not equal", kIfEqual, kNaN, kLiteral, 0, 0, 0},
      {"NaN is not greater", kIfGreater, kNaN, kLiteral, 0, -100, 0},
      {"NaN is not less", kIfLess, kNaN, kLiteral, 0, 100, 0},
      {"NaN is not greater or equal", kIfGreaterEqual, kNaN, kLiteral, 0, 0, 0},
      {"NaN is not less or equal", kIfLessEqual, kNaN, kLiteral, 0, 0, 0},
  };
  for (const auto& k : kCases) {
    ScriptFixture f;
    f.F(0) = k.a;
    f.F(1) = k.b;
    // 7 is neither possible result, so a command that writes nothing fails the row.
    f.RetVal() = 7;
    // The last argument is the jump target, and 0 means there is none.
    f.Command(k.command, kF0, k.p2, k.p3, 0);
    EXPECT_EQ(f.RetVal(), k.result) << k.name;
    EXPECT_EQ(f.Counter(), 7) << k.name;
  }
}

// Both operands lose their fraction first, so 6.9 is tested as 6. One shared bit is enough for
// kIfBitsSet: the mask 3.9 becomes 3, and 6 & 3 is 2, which gives 1. That row also shows the slot
// winning over the literal, since 6 & 1 would give 0.
TEST(ScriptComparisons, BitTestsUseTheTruncatedValueAndMask) {
  const struct {
    const char* name;
    int command;
    float a, mask;
    int p2, p3;
    int result;
  } kCases[] = {
      {"6 has bit 4", kIfBitsSet, 6.9f, 0, 0, 4, 1},
      {"6 lacks bit 1", kIfBitsSet, 6.0f, 0, 0, 1, 0},
      {"mask from a variable, truncated", kIfBitsSet, 6.0f, 3.9f, kF1, 1, 1},
      {"6 clear of bit 1", kIfBitsClear, 6.0f, 0, 0, 1, 1},
      {"6 not clear of bit 2", kIfBitsClear, 6.0f, 0, 0, 2, 0},
      {"-1 has the sign bit", kIfBitsSet, -1.0f, 0, 0, static_cast<int>(0x80000000u), 1},
  };
  for (const auto& k : kCases) {
    ScriptFixture f;
    f.F(0) = k.a;
    f.F(1) = k.mask;
    f.RetVal() = 7;
    f.Command(k.command, kF0, k.p2, k.p3, 0);
    EXPECT_EQ(f.RetVal(), k.result) << k.name;
  }
}

TEST(ScriptComparisons, WithATargetTrueJumpsAndFalseLeavesCRetVal) {
  // a = 1 (100 hundredths, bit 1 set) against literals.
  const struct {
    int command, p3;
    bool truth;
  } kCases[] = {
      {kIfNotEqual, 200, true},      {kIfNotEqual, 100, false}, {kIfEqual, 100, true},
      {kIfEqual, 200, false},        {kIfGreater, 50, true},    {kIfGreater, 150, false},
      {kIfLess, 200, true},          {kIfLess, 50, false},      {kIfGreaterEqual, 100, true},
      {kIfGreaterEqual, 200, false}, {kIfLessEqual, 100, true}, {kIfLessEqual, 50, false},
      {kIfBitsSet, 1, true},         {kIfBitsSet, 2, false},    {kIfBitsClear, 2, true},
      {kIfBitsClear, 1, false},
  };
  for (const auto& k : kCases) {
    ScriptFixture f;
    f.F(0) = 1.0f;
    f.RetVal() = 7;
    f.Command(k.command, kF0, 0, k.p3, 20);
    // A jump to 20 leaves the counter at 19, one line before the target. A false condition leaves
    // it at 7.
    EXPECT_EQ(f.Counter(), k.truth ? 19 : 7) << k.command << " " << k.p3;
    // With a target, cRetVal keeps its old value whether the jump is taken or not.
    EXPECT_EQ(f.RetVal(), 7) << k.command << " " << k.p3;
  }
}

}  // namespace
}  // namespace tsl::test
