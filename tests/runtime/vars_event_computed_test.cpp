// Event variables whose getters compute (centre offsets, zoomed edges, scaled script counter) and
// whose setters do more than store (the base rectangle's top, the path to follow).
#include <gtest/gtest.h>

#include <limits>

#include "runtime/vars_fixture.h"

namespace tsl::test {
namespace {

// Puts values straight into a character body, reads or writes the matching slot through the
// fixture, and compares the result with the fields. Expected values are compared exactly, so the
// tests fix the rounding and the width of the arithmetic as well as the formula. Setter tests also
// check neighbouring fields that must stay put. The path tests pass the follower's body, because
// the short Get and Set act on event 0.
constexpr int kAnimY = 3, kCentX = 47, kCentY = 48, kCentnX = 49, kCentnY = 50, kCentdX = 51,
              kCentdY = 52, kPthEvt = 180, kZXnpos = 184, kZYnpos = 185, kZXdpos = 186,
              kZYdpos = 187, kSC01 = 420, kSC001 = 421, kSC0001 = 422;

TEST(VarsEventComputed, CentreVariablesAddTheOffsetAndWriteTheOffsetOrThePosition) {
  VarsFixture f;
  CharacterBody& c = f.Char(0);
  c.cCentX = 16;
  c.cCentY = -4;
  c.cXpos = 100.5f;
  c.cYpos = 20.25f;
  c.cXnpos = 7.5f;
  c.cYnpos = 1.0f;
  c.dXdwpos = -3.0f;
  c.dYdwpos = 0.5f;
  EXPECT_EQ(f.Get(kCentX), 116.5f);
  EXPECT_EQ(f.Get(kCentY), 16.25f);
  EXPECT_EQ(f.Get(kCentnX), 23.5f);
  EXPECT_EQ(f.Get(kCentnY), -3.0f);
  EXPECT_EQ(f.Get(kCentdX), 13.0f);
  EXPECT_EQ(f.Get(kCentdY), -3.5f);

  // Writing the position-based centre stores the truncated offset (8.9 gives 8, -2.5 gives -2) and
  // leaves the position alone.
  f.Set(kCentX, 8.9f);
  EXPECT_EQ(c.cCentX, 8);
  EXPECT_EQ(c.cXpos, 100.5f);
  f.Set(kCentY, -2.5f);
  EXPECT_EQ(c.cCentY, -2);

  c.cCentX = 16;
  f.Set(kCentnX, 50.0f);
  EXPECT_EQ(c.cXnpos, 34.0f);
  EXPECT_EQ(c.cCentX, 16);
  // The offset is still -2 from the cCentY write above, so the position becomes 0.5 - (-2) = 2.5.
  f.Set(kCentnY, 0.5f);
  EXPECT_EQ(c.cYnpos, 2.5f);
}

// The sum is formed in double and rounded once: a large offset plus a small fraction.
TEST(VarsEventComputed, CentreSumsRoundOnce) {
  VarsFixture f;
  CharacterBody& c = f.Char(0);
  // Floats are 2 apart here. The exact sum 16777217.75 rounds to 16777218, while rounding the
  // offset first would lose its last unit.
  c.cCentX = 16777217;  // not a float
  c.cXpos = 0.75f;
  EXPECT_EQ(f.Get(kCentX), 16777218.0f);  // a float-first sum would give 16777216
}

TEST(VarsEventComputed, ZoomedEdgesCentreTheShownSizeOnTheFrame) {
  // The edge is the position plus half of what the shown size leaves of the frame. Zoom 50 shows
  // 16 of 32, so 100 + 8 = 108; zoom 200 shows 64, so 100 - 16 = 84. At 9999, 20000 and NaN the
  // explicit size replaces the zoomed one: 100 + (32 - 10) / 2 = 111.
  const struct {
    float zoom;
    float size;  // dSXsize and dSYsize
    float x;     // expected cZXnpos with cXnpos 100 and W 32
  } kCases[] = {
      {100.0f, 0.0f, 100.0f},    {50.0f, 0.0f, 108.0f},
      {200.0f, 0.0f, 84.0f},     {9999.0f, 10.0f, 111.0f},
      {20000.0f, 10.0f, 111.0f}, {std::numeric_limits<float>::quiet_NaN(), 10.0f, 111.0f},
      {0.0f, 0.0f, 116.0f},
  };
  VarsFixture f;
  CharacterBody& c = f.Char(0);
  c.frameWidth = 32;
  c.frameHeight = 32;
  c.cXnpos = 100.0f;
  c.cYnpos = 100.0f;
  c.dXdwpos = 100.0f;
  c.dYdwpos = 100.0f;
  for (const auto& k : kCases) {
    c.dZoom = k.zoom;
    c.dSXsize = k.size;
    c.dSYsize = k.size;
    // Frame, positions and sizes are equal on both axes, so one expected value serves all four
    // slots.
    for (int slot : {kZXnpos, kZYnpos, kZXdpos, kZYdpos}) {
      EXPECT_EQ(f.Get(slot), k.x) << "zoom " << k.zoom << " slot " << slot;
    }
  }
}

// The zoom factor is the nearest float of 0.01, slightly below it: with W 1 and zoom 60 the
// shown width is 0.5999999642372131, so the edge is 0.20000001788139343 (0.01 exact: 0.19999998).
TEST(VarsEventComputed, ZoomedWidthUsesTheFloatHundredth) {
  VarsFixture f;
  CharacterBody& c = f.Char(0);
  c.frameWidth = 1;
  c.dZoom = 60.0f;
  c.cXnpos = 0.0f;
  EXPECT_EQ(f.Get(kZXnpos), 0.20000001788139343f);
}

TEST(VarsEventComputed, ScaledScriptCounterUsesTheNearestFloatsOfItsFactors) {
  VarsFixture f;
  CharacterBody& c = f.Char(0);
  c.cScrCnt = 150;
  EXPECT_EQ(f.Get(kSC001), 1.5f);
  // The long decimals are 0.1f and 0.001f widened to double; the product is formed in double and
  // rounded once.
  EXPECT_EQ(f.Get(kSC01), static_cast<float>(150 * 0.10000000149011612));
  EXPECT_EQ(f.Get(kSC0001), static_cast<float>(150 * 0.0010000000474974513));
  c.cScrCnt = 7;
  EXPECT_EQ(f.Get(kSC01), static_cast<float>(7 * 0.10000000149011612));
}

TEST(VarsEventComputed, AnimYMovesTheBaseRectangleAndTheDrawnRows) {
  VarsFixture f;
  CharacterBody& c = f.Char(0);
  c.baseX1 = 3;
  c.cAnimY = 10;
  c.baseX2 = 40;
  c.baseY2 = 30;  // height 20
  c.framesPerRow = 4;
  c.frameHeight = 16;
  c.cNowFrm = 9;  // row 2
  c.dDrawX1 = 5;
  c.dDrawX2 = 21;
  // The top truncates to 100 and the height of 20 is kept, so the bottom is 120. The drawn rows
  // follow: 2 * 16 + 100 = 132 to 148.
  f.Set(kAnimY, 100.7f);
  EXPECT_EQ(c.cAnimY, 100);
  EXPECT_EQ(c.baseY2, 120);
  EXPECT_EQ(c.baseX1, 3);
  EXPECT_EQ(c.baseX2, 40);
  EXPECT_EQ(c.dDrawY1, 2 * 16 + 100);
  EXPECT_EQ(c.dDrawY2, 2 * 16 + 100 + 16);
  EXPECT_EQ(c.dDrawX1, 5);
  EXPECT_EQ(c.dDrawX2, 21);
  EXPECT_EQ(f.Get(kAnimY), 100.0f);

  c.framesPerRow = 0;  // no row to find: must not fault
  f.Set(kAnimY, 7.0f);
  EXPECT_EQ(c.cAnimY, 7);
  EXPECT_EQ(c.baseY2, 27);
}

// Gives the follower nonzero route state, so that a reset shows, and makes two path events that
// differ in default speed and first command. kOther stays a character event.
struct PathFixture : VarsFixture {
  static constexpr int kFollower = 1, kPath = 4, kCurvePath = 5, kOther = 6;
  PathFixture() {
    Ev(kPath).kind = kKindPath;
    Ev(kPath).body.path.defaultSpeed = 2.5f;
    Ev(kCurvePath).kind = kKindPath;
    Ev(kCurvePath).body.path.defaultSpeed = 4.0f;
    Ev(kCurvePath).body.path.nodes[0].command = 13;
    CharacterBody& c = Char(kFollower);
    c.cPthEvt = 9;
    c.cPtNPoi = 3;
    c.cPtWait = 2;
    c.routeOffsetX = 5;
    c.routeOffsetY = 6;
    c.cPtNSpd = 1.25f;
  }
};

TEST(VarsEventComputed, PathEventStartsARouteOnlyForANewPathEvent) {
  const struct {
    const char* name;
    float value;
    bool starts;
    float speed;
  } kCases[] = {
      {"path", PathFixture::kPath, true, 2.5f},
      {"curve path", PathFixture::kCurvePath + 0.9f, true, 0.0f},
      {"not a path", PathFixture::kOther, false, 0},
      {"the path followed", 9, false, 0},
      {"outside the array", 100, false, 0},
      {"negative", -1, false, 0},
      {"0 is not a path", 0, false, 0},
  };
  for (const auto& k : kCases) {
    PathFixture f;
    // Event 9 must be a real path, so that writing 9 is ignored because it is already followed and
    // not because of its kind.
    f.Ev(9).kind = kKindPath;
    CharacterBody& c = f.Char(PathFixture::kFollower);
    c.cXnpos = 12.0f;
    const CharacterBody before = c;
    f.Set(f.Ev(PathFixture::kFollower).body, kPthEvt, k.value);
    if (!k.starts) {
      EXPECT_EQ(std::memcmp(&before, &c, sizeof c), 0) << k.name;
      continue;
    }
    EXPECT_EQ(c.cPthEvt, static_cast<int>(k.value)) << k.name;
    EXPECT_EQ(c.cPtNPoi, 0) << k.name;
    EXPECT_EQ(c.cPtWait, 0) << k.name;
    EXPECT_EQ(c.routeOffsetX, 0) << k.name;
    EXPECT_EQ(c.routeOffsetY, 0) << k.name;
    // A first node with command 13 starts the route at speed 0; otherwise the path's default speed
    // is taken.
    EXPECT_EQ(c.cPtNSpd, k.speed) << k.name;
    EXPECT_EQ(c.cXnpos, 12.0f) << k.name;
  }
}

}  // namespace
}  // namespace tsl::test
