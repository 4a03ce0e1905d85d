#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/refresh_clock.h"

namespace plat {
namespace {

TEST(RefreshClock, NextBoundaryFallsOnCeilOfKTimesPeriod) {
  struct Case {
    uint32_t start;
    uint32_t now;
    uint32_t next;
  };
  // 60 Hz: 16.67, 33.33, 50, 66.67, ... rounded up.
  const Case cases[] = {
      {0, 0, 17},
      {0, 16, 17},
      {0, 17, 34},
      {0, 33, 34},
      {0, 34, 50},
      {0, 50, 67},
      {0, 999, 1000},
      {0, 1000, 1017},
      {0x10000, 0x10000 + 100, 0x10000 + 117},
      // Near the wrap of the 32-bit clock.
      {0xFFFFFFF0u, 0xFFFFFFF0u, 1},
      {0xFFFFFFF0u, 0, 1},
      {0xFFFFFFF0u, 1, 18},
      {0xFFFFFF00u, 0xFFFFFF00u + 249, 0xFFFFFF00u + 250},
      {0xFFFFFF00u, 0xFFFFFF00u + 250, 11},  // 267 after the start
  };
  for (const Case& c : cases) {
    RefreshClock clock(c.start, 60);
    EXPECT_EQ(clock.NextBoundary(c.now), c.next) << "start " << c.start << " now " << c.now;
  }
}

// A naive model: boundaries found by walking k = 1, 2, ... in double precision; the line is the
// share of the period passed by the end of the millisecond, scaled to the lines.
int ReferenceLine(uint32_t elapsed, int height) {
  double prev = 0;
  double next = std::ceil(1000.0 / 60);
  for (int k = 2; next <= elapsed; ++k) {
    prev = next;
    next = std::ceil(k * 1000.0 / 60);
  }
  const double share = (elapsed - prev + 1) / (next - prev);
  return static_cast<int>(std::floor(share * (height + 45))) - 1;
}

TEST(RefreshClock, ScanLineFollowsThePhaseAcrossTheWrap) {
  for (uint32_t start : {0u, 0x10000u, 0xFFFFFFC0u}) {
    for (int height : {480, 1080, 2160}) {
      RefreshClock clock(start, 60);
      for (uint32_t e = 0; e < 2000; ++e) {
        const int line = clock.ScanLine(start + e, height);
        ASSERT_EQ(line, ReferenceLine(e, height)) << start << " " << height << " at " << e;
        ASSERT_EQ(clock.InBlank(start + e, height), line >= height);
      }
    }
  }
}

TEST(RefreshClock, EveryPeriodEndsInTheBlankAndStartsOutsideIt) {
  for (int height : {200, 480, 1080, 4320}) {
    RefreshClock clock(0x7FFFFFF0u, 60);
    uint32_t boundary = clock.Start();
    for (int k = 0; k < 120; ++k) {
      const uint32_t next = clock.NextBoundary(boundary);
      EXPECT_TRUE(clock.InBlank(next - 1, height)) << height << " period " << k;
      EXPECT_FALSE(clock.InBlank(boundary, height)) << height << " period " << k;
      EXPECT_EQ(clock.ScanLine(next - 1, height), height + 44);
      boundary = next;
    }
  }
}

}  // namespace
}  // namespace plat
