/*
 * Pins down three small core pieces that other code relies on to the exact number: the conversion
 * from floating point to int, the random sequence, and the bounds handling of the routine table.
 * Each test is independent and needs no engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/engine_random.h"
#include "core/float_to_int.h"
#include "core/routine_table.h"

namespace tsl {
namespace {

// INT32_MIN stands both for a true -2147483648 and for whatever does not fit, NaN included. The
// edge lies after truncation: 2147483647.9 still fits, 2147483648.0 does not.
TEST(TruncToInt, TruncatesTowardZeroAndMapsUnrepresentableToIndefinite) {
  struct Case {
    double in;
    int32_t out;
  };
  const Case cases[] = {
      {0.0, 0},
      {1.9, 1},
      {-1.9, -1},
      {-0.5, 0},
      {2147483647.0, 2147483647},
      {2147483647.9, 2147483647},
      {2147483648.0, INT32_MIN},
      {-2147483648.0, INT32_MIN},
      {-2147483648.9, INT32_MIN},
      {-2147483649.0, INT32_MIN},
      {1e30, INT32_MIN},
      {-1e30, INT32_MIN},
      {std::numeric_limits<double>::infinity(), INT32_MIN},
      {-std::numeric_limits<double>::infinity(), INT32_MIN},
      {std::nan(""), INT32_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncToInt(c.in), c.out) << "input " << c.in;
  EXPECT_EQ(TruncToInt(3.99f), 3);
  EXPECT_EQ(TruncToInt(std::nanf("")), INT32_MIN);
  EXPECT_EQ(TruncToInt(3e9f), INT32_MIN);
}

TEST(EngineRandom, FollowsTheLinearCongruentialSequence) {
  EngineRandom r;
  r.Seed(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
  for (int v : expected) EXPECT_EQ(r.Next(), v);

  // Reference model written from the recurrence, checked far into the sequence and across the
  // 32-bit wrap of the state.
  r.Seed(0xFFFFFFF0u);
  // Masking the 64-bit product to 32 bits repeats the generator's wrap. From seed 1 the first
  // state is 214013 + 2531011 = 2745024, and shifted right by 16 that gives 41.
  uint64_t state = 0xFFFFFFF0u;
  for (int i = 0; i < 1000; ++i) {
    state = (state * 214013u + 2531011u) & 0xFFFFFFFFu;
    ASSERT_EQ(r.Next(), static_cast<int>((state >> 16) & 0x7FFF)) << "draw " << i;
  }
}

void Mark(int& hits) {
  ++hits;
}

TEST(RoutineTable, IndexesOutsideTheTableFindNoRoutine) {
  RoutineTable<void (*)(int&), 4> t;
  // All four slots are filled, so a null result below can come only from the range check.
  t.Fill(&Mark);
  t.Set(4, nullptr);   // ignored
  t.Set(-1, nullptr);  // ignored
  EXPECT_EQ(t.Slot(0), &Mark);
  EXPECT_EQ(t.Slot(3), &Mark);
  EXPECT_EQ(t.Slot(4), nullptr);
  EXPECT_EQ(t.Slot(-1), nullptr);
  EXPECT_EQ(t.Slot(INT32_MIN), nullptr);
}

}  // namespace
}  // namespace tsl
