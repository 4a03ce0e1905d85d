/*
 * Compares five precomputed direction tables with a plain arc tangent calculation. Each table maps
 * an offset of -127 to 127 on both axes to a direction, counted clockwise from up. The fixture
 * builds all tables anew before each test; spot values and axes come first, then the full
 * comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "shell/math/direction_tables.h"

namespace tsl {
namespace {

// The direction of (dx, dy) in n steps per turn, written out from the rounding rule: halves away
// from zero, negatives wrapped, and no direction for the zero vector.
int NaiveDirection(int dx, int dy, int n) {
  if (dx == 0 && dy == 0) return 0;
  // Passing (dx, -dy) measures clockwise from up. With n = 8, (-5, 5) gives -3, which wraps to 5.
  const double q =
      std::atan2(static_cast<double>(dx), static_cast<double>(-dy)) / (2 * std::numbers::pi / n);
  int r = q >= 0 ? static_cast<int>(q + 0.5) : static_cast<int>(q - 0.5);
  if (r < 0) r += n;
  return r;
}

int Entry(const DirectionTable& t, int dx, int dy) {
  // Rows of 255 entries, one per dy, with both offsets shifted by 127: (0, -5) is 122 * 255 + 127
  // = 31237. Offsets beyond 127 either way would hit another row or leave the table.
  return t[(dy + 127) * 255 + (dx + 127)];
}

class DirectionTables : public ::testing::Test {
 protected:
  void SetUp() override { BuildDirectionTables(*s); }
  std::unique_ptr<AngleState> s = std::make_unique<AngleState>();
  // The order the tables are held in.
  const int steps[5] = {128, 64, 32, 16, 8};
};

TEST_F(DirectionTables, EightDirectionSpotValues) {
  const DirectionTable& t = s->directionTables[4];
  EXPECT_EQ(Entry(t, 0, -5), 0);
  EXPECT_EQ(Entry(t, 5, 0), 2);
  EXPECT_EQ(Entry(t, 5, -5), 1);
  EXPECT_EQ(Entry(t, 0, 5), 4);
  EXPECT_EQ(Entry(t, 0, 0), 0);
}

TEST_F(DirectionTables, AxesAndDiagonalsInEveryTable) {
  struct Case {
    int dx, dy, eighths;
  };
  const Case cases[] = {
      {0, -1, 0}, {1, -1, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}, {-1, 1, 5}, {-1, 0, 6}, {-1, -1, 7},
  };
  for (int i = 0; i < 5; ++i) {
    const int n = steps[i];
    for (const Case& c : cases) {
      // 127 reaches the outermost entries of the table.
      for (int len : {1, 5, 127}) {
        EXPECT_EQ(Entry(s->directionTables[i], c.dx * len, c.dy * len), c.eighths * n / 8)
            << "n " << n << " (" << c.dx * len << ", " << c.dy * len << ")";
      }
    }
    EXPECT_EQ(Entry(s->directionTables[i], 0, 0), 0) << n;
  }
}

TEST_F(DirectionTables, EveryEntryMatchesTheRoundedArcTangent) {
  for (int i = 0; i < 5; ++i) {
    for (int dy = -127; dy <= 127; ++dy) {
      for (int dx = -127; dx <= 127; ++dx) {
        // An assert, so that a wrong table stops at its first bad entry instead of reporting up to
        // 325125 of them.
        ASSERT_EQ(Entry(s->directionTables[i], dx, dy), NaiveDirection(dx, dy, steps[i]))
            << "n " << steps[i] << " (" << dx << ", " << dy << ")";
      }
    }
  }
}

}  // namespace
}  // namespace tsl
