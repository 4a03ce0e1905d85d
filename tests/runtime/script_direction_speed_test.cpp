// Directions to events and of velocities, velocities from directions, thrust, the polar velocity,
// moving along a direction, aiming and distances, through the command table.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

#include "runtime/script/direction_speed_commands.h"
#include "runtime/script_fixture.h"
#include "shell/math/angle_resolution.h"
#include "shell/math/direction_tables.h"
#include "shell/math/sine_tables.h"

namespace tsl::test {
namespace {

// Runs the direction and speed commands on a small scene and compares the runner's velocity,
// position and script slots with values worked out by hand or with the standard math functions.
// Directions count clockwise from 0 at up, with y growing downward, and a turn has as many steps
// as the command's own resolution. The stored angle cMAngle instead uses the turn of 256 or 4096
// units that DirectionFixture sets. Literal speeds and distances are hundredths, while values read
// from slots are taken as they are.
constexpr double kPi = std::numbers::pi;
constexpr int kF1 = kF0 + 1;
constexpr int kXaddSlot = 18, kYaddSlot = 19;

// An unscoped enum, so the numbers pass straight to Command as ints. Two names are easily
// confused: kAddSpeedDir256L (49) adds plain thrust, while kAddSpeedDir256 (113) scales the old
// velocity by a factor from its fourth parameter first.
enum : int {
  kAimAt = 46,
  kSetDirSpeed256 = 48,
  kAddSpeedDir256L = 49,
  kAngleTo256 = 55,
  kSetDirSpeed128 = 56,
  kAddSpeedDir128 = 57,
  kAngleTo128 = 58,
  kAngleTo64 = 61,
  kSetDirSpeed32 = 62,
  kAngleTo32 = 64,
  kSetDirSpeed16 = 65,
  kAddSpeedDir16 = 66,
  kAngleTo16 = 67,
  kDistanceTo = 71,
  kStepForward = 85,
  kMoveAlong256 = 90,
  kVelocityDir16 = 110,
  kAddVelocity = 111,
  kAddSpeedDir256 = 113,
  kVelocityDir32 = 115,
  kTurnAndAccelerate = 125,
  kVelocityDir8 = 143,
  kSetDirSpeed4096 = 207,
  kAddSpeed4096 = 208,
  kAngleTo4096 = 209,
  kDistanceToLine = 223,
  kMoveAlong4096 = 224,
};

// Adds the sine and direction tables and the angle resolution to the script fixture. The argument
// is the number of angle units in a turn, 256 unless a test passes another.
struct DirectionFixture : ScriptFixture {
  explicit DirectionFixture(int units = 256) {
    RegisterDirectionSpeedCommands(e);
    AngleState& a = e.shell.angles;
    FillSineTables(a);
    BuildDirectionTables(a);
    SetAngleResolution(a, units);
  }
  CharacterBody& Run() { return Char(kRunner); }
  // Sets the new position and the committed one together, so the character counts as not having
  // moved. Tests that need movement change cXnpos or cYnpos afterwards.
  void Place(int i, float x, float y) {
    Char(i).cXnpos = Char(i).cXpos = x;
    Char(i).cYnpos = Char(i).cYpos = y;
  }
};

// Nearest integer of atan2(dx, -dy) in n steps, halves away from zero, wrapped into the turn.
int NaiveDirection(double dx, double dy, int n) {
  // Writing 0.0 - dy instead of -dy avoids a negative zero: atan2(0, -0.0) is half a turn, while
  // the zero vector has to be direction 0.
  double q = std::atan2(dx, 0.0 - dy) * n / (2 * kPi);
  // The cast truncates toward zero, so half a step is added with the sign of q to round to the
  // nearest step.
  long r = q >= 0 ? static_cast<long>(q + 0.5) : static_cast<long>(q - 0.5);
  // atan2 gives minus half a turn to half a turn. Left in 16 steps comes out as -4 and becomes 12;
  // the check follows the rounding, so -0.3 has already become 0 and stays 0.
  if (r < 0) r += n;
  return static_cast<int>(r);
}

// The rounding rows look up from 100 px below the target. At x 99.999 the angle is about -0.007 of
// a 4096th step and rounds to 0; at 99.8 it is about -1.3, rounds to -1 and wraps to 4095. In the
// last row the vector (136.75, -10.75) is cut to (136, -10), about 30.5 steps of 128, and gives
// 31; uncut it would be about 30.4 and give 30.
TEST(ScriptDirectionSpeed, DirectionToAnEventByTableOrArcTangent) {
  constexpr int kO = ScriptFixture::kOther;
  const struct {
    const char* name;
    int command;
    int target;
    float tx, ty;  // the target's now position; the runner stands at (100, 100)
    int centreX;   // the target's centre offset
    float expected;
  } kCases[] = {
      {"10 px right in 16 steps", kAngleTo16, kO, 110, 100, 0, 4},
      {"300 px left takes the arc tangent", kAngleTo16, kO, -200, 100, 0, 12},
      {"the centre offset counts", kAngleTo256, kO, 100, 100, 10, 64},
      {"straight below in 4096 steps", kAngleTo4096, kO, 100, 150, 0, 2048},
      {"a hair left of up rounds to 0", kAngleTo4096, kO, 99.999f, 0, 0, 0},
      {"a little more left of up wraps to 4095", kAngleTo4096, kO, 99.8f, 0, 0, 4095},
      {"index 0 is the first event, not the runner", kAngleTo32, 0, 110, 100, 0, 8},
      {"down-left in 64 steps", kAngleTo64, kO, 90, 110, 0, 40},
      {"the atan2 path truncates to integers", kAngleTo128, kO, 236.75f, 89.25f, 0, 31},
  };
  for (const auto& k : kCases) {
    DirectionFixture f;
    f.Place(f.kRunner, 100, 100);
    f.Place(k.target, k.tx, k.ty);
    // Runner and target share a position in the centre row, so the offset of 10 alone makes the
    // vector (10, 0), which is right, or 64 of 256 steps.
    f.Char(k.target).cCentX = k.centreX;
    f.Command(k.command, k.target, 0, kF0);
    EXPECT_EQ(f.F(0), k.expected) << k.name;
  }
}

// When an event targets itself, the vector runs from its new position to its committed one. After
// a move from 50 to 52 it is (-2, 0), so the answer is left, 12 of 16.
TEST(ScriptDirectionSpeed, DirectionToItselfPointsBackToTheCommittedPosition) {
  DirectionFixture f;
  f.Place(f.kRunner, 50, 50);
  f.Run().cXnpos = 52;  // moved right by 2 this frame
  f.Command(kAngleTo16, f.kRunner, 0, kF0);
  EXPECT_EQ(f.F(0), 12);
  f.Run().cXnpos = 50;  // not moved: the zero vector is direction 0, not half a turn
  // A non-zero value beforehand shows that direction 0 is really written and not left over.
  f.F(0) = 9;
  f.Command(kAngleTo4096, f.kRunner, 0, kF0);
  EXPECT_EQ(f.F(0), 0);
  // 1.9 is cut to 1, the runner's index. The literal 999 in the call lies outside the scene, so
  // the result would stay unchanged if the slot did not take precedence.
  f.F(1) = ScriptFixture::kRunner + 0.9f;  // the target through a slot, truncated
  f.Run().cYnpos = 47;
  f.Command(kAngleTo256, 999, kF1, kF0);
  EXPECT_EQ(f.F(0), 128);
}

// Sweeps a grid of vectors in all four quadrants and checks five resolutions against the plain arc
// tangent, so a wrong table entry or a seam between the table and the computed path would show up.
TEST(ScriptDirectionSpeed, DirectionToAnEventMatchesTheNearestStepEverywhere) {
  DirectionFixture f;
  constexpr int kO = ScriptFixture::kOther;
  const int commands[] = {kAngleTo16, kAngleTo32, kAngleTo64, kAngleTo128, kAngleTo256};
  const int steps[] = {16, 32, 64, 128, 256};
  for (int dy = -140; dy <= 140; dy += 7) {
    for (int dx = -140; dx <= 140; dx += 9) {
      // The runner is left at the origin, so the target's position is the vector itself.
      f.Place(kO, static_cast<float>(dx), static_cast<float>(dy));
      for (int c = 0; c < 5; ++c) {
        f.Command(commands[c], kO, 0, kF0);
        // An assertion, so that a systematic error stops at the first vector instead of filling
        // the output.
        ASSERT_EQ(f.F(0), NaiveDirection(dx, dy, steps[c]))
            << steps[c] << " steps, (" << dx << ", " << dy << ")";
      }
    }
  }
}

// An index outside the scene must leave the result slot and the velocity as they were. Aiming at
// such a target differs from aiming at an event at zero distance, which stops the runner.
TEST(ScriptDirectionSpeed, TargetsOutsideTheSceneDoNothing) {
  const int commands[] = {kAngleTo16, kAngleTo128, kAngleTo256, kAngleTo4096};
  // kEvents is the first index past the scene; INT_MAX is the extreme case of a large index.
  for (int target : {ScriptFixture::kEvents, -1, INT_MAX}) {
    for (int command : commands) {
      DirectionFixture f;
      f.F(0) = 77;
      f.Command(command, target, 0, kF0);
      EXPECT_EQ(f.F(0), 77) << command << " toward " << target;
    }
    DirectionFixture f;
    f.F(0) = 77;
    f.Run().cXadd = 3;
    // The parameter order differs between the commands: the distance command takes the result slot
    // first and the target second, while the direction commands take the target first and the
    // result slot third.
    f.Command(kDistanceTo, kF0, target);
    f.Command(kAimAt, target, 100);
    EXPECT_EQ(f.F(0), 77) << target;
    EXPECT_EQ(f.Run().cXadd, 3) << target;
  }
}

// Success sets cRetVal to 1 and writes the direction; failure sets it to 0 and leaves the slot
// alone. A component of 255 is still accepted and 256 is not. The shallow vector (10, -1) lies at
// about 7.49 of 32 steps and rounds down to 7.
TEST(ScriptDirectionSpeed, DirectionOfTheOwnVelocity) {
  const struct {
    const char* name;
    int command;
    float vx, vy;
    int retVal;
    float expected;  // 99: nothing written
  } kCases[] = {
      {"tenths that truncate to 0", kVelocityDir8, 0.05f, 0, 0, 99},
      {"straight up", kVelocityDir8, 0, -3, 1, 0},
      {"12.7 still in tenths", kVelocityDir8, 12.7f, 0, 1, 2},
      {"fast diagonal in halves", kVelocityDir8, 20, 20, 1, 3},
      {"255 in halves", kVelocityDir8, -255, 0, 1, 6},
      {"256 is too fast", kVelocityDir8, 256, 0, 0, 99},
      {"300 is too fast", kVelocityDir8, 300, 0, 0, 99},
      {"down in 16 steps", kVelocityDir16, 0, 3, 1, 8},
      {"left in 32 steps", kVelocityDir32, -1, 0, 1, 24},
      {"shallow in 32 steps", kVelocityDir32, 10, -1, 1, 7},
      {"NaN gives no direction", kVelocityDir16, NAN, 0, 0, 99},
  };
  for (const auto& k : kCases) {
    DirectionFixture f;
    f.Run().cXadd = k.vx;
    f.Run().cYadd = k.vy;
    // 5 is neither result, so a missing write to cRetVal is noticed.
    f.RetVal() = 5;
    f.F(0) = 99;
    f.Command(k.command, kF0);
    EXPECT_EQ(f.RetVal(), k.retVal) << k.name;
    EXPECT_EQ(f.F(0), k.expected) << k.name;
  }
}

// Each command sets the velocity and its polar form together. Direction 17 of 16 wraps to 1, and
// -1 wraps to 15, which is 240 of 256 units. The 16-step and 128-step vectors come from truncated
// ten-thousandths, so sin 22.5 degrees counts as 0.3826. In the last row 4112 wraps to 16 of 4096,
// which is 1 of 256 units, while the velocity keeps the finer direction.
TEST(ScriptDirectionSpeed, VelocityAndPolarVelocityFromADirection) {
  const float s22 = static_cast<float>(std::sin(kPi / 4));
  const struct {
    const char* name;
    int units, command, p1, p3;
    float vx, vy;
    int angle;
    float speed;
  } kCases[] = {
      {"16: right at speed 2", 256, kSetDirSpeed16, 4, 200, 2, 0, 64, 2},
      {"16: right at 4096 units", 4096, kSetDirSpeed16, 4, 200, 2, 0, 1024, 2},
      {"16: direction 17 is 1", 256, kSetDirSpeed16, 17, 100, static_cast<float>(3826 * 0.0001),
       static_cast<float>(-9238 * 0.0001), 16, 1},
      {"16: direction -1 is 15", 256, kSetDirSpeed16, -1, 100, static_cast<float>(-3826 * 0.0001),
       static_cast<float>(-9238 * 0.0001), 240, 1},
      {"128: vectors are truncated", 256, kSetDirSpeed128, 1, 100, 0.049f,
       static_cast<float>(-9987 * 0.0001), 2, 1},
      {"32: down at speed 0.5", 256, kSetDirSpeed32, 16, 50, 0, 0.5f, 128, 0.5f},
      {"256: right at speed 3", 256, kSetDirSpeed256, 64, 300, 3, 0, 64, 3},
      {"256: diagonal at 4096 units", 4096, kSetDirSpeed256, 32, 100, s22, -s22, 512, 1},
      {"4096: right at 256 units", 256, kSetDirSpeed4096, 1024, 100, 1, 0, 64, 1},
      {"4096: right at 4096 units", 4096, kSetDirSpeed4096, 1024, 100, 1, 0, 1024, 1},
      {"4096: below a step of 256 units", 256, kSetDirSpeed4096, 4097 + 15, 100,
       static_cast<float>(std::sin(16 * kPi / 2048)),
       static_cast<float>(-std::cos(16 * kPi / 2048)), 1, 1},
  };
  for (const auto& k : kCases) {
    DirectionFixture f(k.units);
    f.Command(k.command, k.p1, 0, k.p3);
    EXPECT_EQ(f.Run().cXadd, k.vx) << k.name;
    EXPECT_FLOAT_EQ(f.Run().cYadd, k.vy) << k.name;
    EXPECT_EQ(f.Run().cMAngle, k.angle) << k.name;
    EXPECT_EQ(f.Run().cMSpeed, k.speed) << k.name;
  }
  DirectionFixture f;  // slots take precedence over the literals
  f.F(0) = 8.7f;
  f.F(1) = 1.5f;
  // The direction slot holds 8.7, which is cut to 8 and means down. The speed slot holds 1.5 and
  // is used directly, not as hundredths.
  f.Command(kSetDirSpeed16, 99, kF0, 999, kF1);
  EXPECT_EQ(f.Run().cXadd, 0.0f);
  EXPECT_EQ(f.Run().cYadd, 1.5f);
  EXPECT_EQ(f.Run().cMAngle, 128);
}

// Thrust adds a vector to cXadd and cYadd, then derives cMAngle and cMSpeed from the sum. Up
// followed by right gives (1, -1): an eighth of a turn, 32 units, at the square root of 2.
TEST(ScriptDirectionSpeed, ThrustAddsAStepAndRecomputesThePolarVelocity) {
  {
    DirectionFixture f;
    f.Command(kAddSpeedDir16, 0, 0, 100);
    EXPECT_EQ(f.Run().cXadd, 0.0f);
    EXPECT_EQ(f.Run().cYadd, -1.0f);
    EXPECT_EQ(f.Run().cMAngle, 0);
    EXPECT_EQ(f.Run().cMSpeed, 1.0f);
    f.Command(kAddSpeedDir16, 4, 0, 100);
    EXPECT_EQ(f.Run().cXadd, 1.0f);
    EXPECT_EQ(f.Run().cYadd, -1.0f);
    EXPECT_EQ(f.Run().cMAngle, 32);
    EXPECT_FLOAT_EQ(f.Run().cMSpeed, 1.41421356f);
  }
  {
    DirectionFixture f;  // the step is rounded to float before it is added
    f.Run().cXadd = 1.0f;
    f.Command(kAddSpeedDir128, 1, 0, 100);
    EXPECT_EQ(f.Run().cXadd, 1.0f + 0.049f);
  }
  {
    DirectionFixture f(4096);
    f.Command(kAddSpeed4096, 2048, 0, 100);
    EXPECT_EQ(f.Run().cXadd, 0.0f);
    EXPECT_EQ(f.Run().cYadd, 1.0f);
    EXPECT_EQ(f.Run().cMAngle, 2048);
    // 192 is left in the command's own 256 steps. Added to the downward (0, 1) it gives (-1, 1),
    // five eighths of a turn, which is 2560 of 4096 units.
    f.Command(kAddSpeedDir256L, 192, 0, 100);  // down-left, in 4096 units
    EXPECT_EQ(f.Run().cMAngle, 2560);
  }
  {
    DirectionFixture f;  // cancelled thrust leaves the zero vector at direction 0
    f.Command(kAddSpeedDir256L, 0, 0, 100);
    f.Command(kAddSpeedDir256L, 128, 0, 100);
    EXPECT_EQ(f.Run().cYadd, 0.0f);
    EXPECT_EQ(f.Run().cMAngle, 0);
    EXPECT_EQ(f.Run().cMSpeed, 0.0f);
  }
}

// The old velocity is multiplied before the thrust is added. With factor 0.5, (2, 4) becomes (1,
// 2), and one step up makes it (1, 1), which is 96 units. The opposite order would give (1, 1.5).
TEST(ScriptDirectionSpeed, DampedThrustScalesTheVelocityFirst) {
  const struct {
    const char* name;
    int dir, speed;
    float factor, vx, vy;
    float ex, ey;
    int angle;
  } kCases[] = {
      {"factor 0 replaces the velocity", 64, 300, 0, 5, 7, 3, 0, 64},
      {"half the velocity plus thrust up", 0, 100, 0.5f, 2, 4, 1, 1, 96},
      {"direction wraps at 256", 256 + 128, 200, 1, 0, 0, 0, 2, 128},
  };
  for (const auto& k : kCases) {
    DirectionFixture f;
    f.Run().cXadd = k.vx;
    f.Run().cYadd = k.vy;
    f.F(0) = k.factor;
    // Passing 0 instead of a slot for the factor means factor 0, so the old velocity is dropped.
    f.Command(kAddSpeedDir256, k.dir, 0, k.speed, k.factor == 0 ? 0 : kF0);
    EXPECT_EQ(f.Run().cXadd, k.ex) << k.name;
    EXPECT_EQ(f.Run().cYadd, k.ey) << k.name;
    EXPECT_EQ(f.Run().cMAngle, k.angle) << k.name;
    EXPECT_FLOAT_EQ(f.Run().cMSpeed, std::hypot(k.ex, k.ey)) << k.name;
  }
}

// These commands work on the polar velocity. Adding angles 3 and 0 at equal speed meets at 1.5,
// which is cut to 1. Angles 254 and 255 meet at 254.5, which counts as -1.5, is cut to -1 and
// wraps to 255. The summed speed uses the exact half difference and not the cut angle.
TEST(ScriptDirectionSpeed, PolarVelocityAddTurnAndStep) {
  const struct {
    const char* name;
    int units, angle;
    float speed;
    int addAngle, addSpeed;
    int expectedAngle;
    float expectedSpeed;
  } kCases[] = {
      {"the same direction doubles", 256, 0, 1, 0, 100, 0, 2},
      {"halfway is truncated, not rounded", 256, 3, 1, 0, 100, 1,
       static_cast<float>(2 * std::cos(1.5 * kPi / 128))},
      {"negative results wrap into the turn", 256, 254, 1, 255, 100, 255,
       static_cast<float>(2 * std::cos(0.5 * kPi / 128))},
      {"opposite directions cancel to 0", 256, 0, 1, 128, 100, 0, 0},
      {"4096 units", 4096, 1024, 2, 3072, 100, 1024, 1},
  };
  for (const auto& k : kCases) {
    DirectionFixture f(k.units);
    f.Run().cMAngle = k.angle;
    f.Run().cMSpeed = k.speed;
    // The value 7 shows that adding polar velocities leaves cXadd alone; the step command further
    // down is what turns the polar form into a velocity.
    f.Run().cXadd = 7;
    f.Command(kAddVelocity, k.addAngle, 0, k.addSpeed);
    EXPECT_EQ(f.Run().cMAngle, k.expectedAngle) << k.name;
    EXPECT_FLOAT_EQ(f.Run().cMSpeed, k.expectedSpeed) << k.name;
    EXPECT_EQ(f.Run().cXadd, 7.0f) << k.name;
  }
  {
    DirectionFixture f;
    f.Run().cMAngle = 250;
    f.Run().cMSpeed = 1;
    // 250 + 10 is 260, which wraps to 4. The next call takes 5 off again and wraps -1 to 255.
    f.Command(kTurnAndAccelerate, 10, 0, 50);
    EXPECT_EQ(f.Run().cMAngle, 4);
    EXPECT_EQ(f.Run().cMSpeed, 1.5f);
    f.Command(kTurnAndAccelerate, -5, 0, -300);  // the speed is not limited
    EXPECT_EQ(f.Run().cMAngle, 255);
    EXPECT_EQ(f.Run().cMSpeed, -1.5f);
  }
  {
    DirectionFixture f;
    f.Place(f.kRunner, 10, 20);
    f.Run().cMAngle = 300;
    f.Run().cMSpeed = 2;
    // The step first wraps the angle, 300 to 44, then derives cXadd and cYadd from angle and
    // speed, and then moves the new position by them.
    f.Command(kStepForward, 0);
    EXPECT_EQ(f.Run().cMAngle, 44);
    const float vx = static_cast<float>(std::sin(44 * kPi / 128) * 2);
    const float vy = static_cast<float>(-std::cos(44 * kPi / 128) * 2);
    EXPECT_FLOAT_EQ(f.Run().cXadd, vx);
    EXPECT_FLOAT_EQ(f.Run().cYadd, vy);
    EXPECT_EQ(f.Run().cXnpos, 10 + f.Run().cXadd);
    EXPECT_EQ(f.Run().cYnpos, 20 + f.Run().cYadd);
  }
  {
    DirectionFixture f(4096);
    // 7168 is one full turn plus 3072, so the wrapped angle points left.
    f.Run().cMAngle = 4096 + 3072;
    f.Run().cMSpeed = 3;
    f.Command(kStepForward, 0);
    EXPECT_EQ(f.Run().cMAngle, 3072);
    EXPECT_EQ(f.Run().cXadd, -3.0f);
    EXPECT_EQ(f.Run().cXnpos, -3.0f);
  }
}

// These commands shift the new position and leave the velocity alone. The direction counts in the
// command's own steps: 320 wraps to 64, right, even when a turn has 4096 angle units.
TEST(ScriptDirectionSpeed, MoveAlongUsesItsOwnTableWhateverTheResolution) {
  const struct {
    const char* name;
    int units, command, dir, dist;
    float ex, ey;
  } kCases[] = {
      {"256: right 2.5", 256, kMoveAlong256, 64, 250, 12.5f, 20},
      {"256 steps at 4096 units", 4096, kMoveAlong256, 64 + 256, 250, 12.5f, 20},
      {"4096: down 1", 256, kMoveAlong4096, 2048, 100, 10, 21},
      {"4096 at 4096 units: up 1", 4096, kMoveAlong4096, 4096, 100, 10, 19},
  };
  for (const auto& k : kCases) {
    DirectionFixture f(k.units);
    f.Place(f.kRunner, 10, 20);
    f.Run().cXadd = 4;
    f.Command(k.command, k.dir, 0, k.dist);
    EXPECT_EQ(f.Run().cXnpos, k.ex) << k.name;
    EXPECT_EQ(f.Run().cYnpos, k.ey) << k.name;
    EXPECT_EQ(f.Run().cXadd, 4.0f) << k.name;
  }
}

// The runner's centre is at (11, 10) and the target's at (14, 14), 5 apart. Speed 1000 hundredths
// is 10, so the velocity is (3, 4) doubled.
TEST(ScriptDirectionSpeed, AimAndDistanceUseTheCentres) {
  constexpr int kO = ScriptFixture::kOther;
  DirectionFixture f;
  f.Place(f.kRunner, 10, 10);
  f.Run().cCentX = 1;
  f.Place(kO, 14, 14);  // centre vector (3, 4)
  f.Run().cMAngle = 9;
  f.Command(kAimAt, kO, 1000);
  EXPECT_FLOAT_EQ(f.Run().cXadd, 6);
  EXPECT_FLOAT_EQ(f.Run().cYadd, 8);
  // Aiming changes the velocity components and leaves the polar angle as it was.
  EXPECT_EQ(f.Run().cMAngle, 9);
  f.Command(kDistanceTo, kF0, kO);
  EXPECT_EQ(f.F(0), 5);
  f.F(1) = kO;
  f.Command(kDistanceTo, kF0, 0, kF1);
  EXPECT_EQ(f.F(0), 5);
  f.Command(kDistanceTo, kF0, f.kRunner);
  EXPECT_EQ(f.F(0), 0);
  f.Command(kAimAt, f.kRunner, 1000);  // zero distance stops the event
  EXPECT_EQ(f.Run().cXadd, 0.0f);
  EXPECT_EQ(f.Run().cYadd, 0.0f);
  f.F(1) = 2.5f;
  f.Command(kAimAt, kO, 0, 0, kF1);  // the speed through a slot
  EXPECT_FLOAT_EQ(f.Run().cXadd, 1.5f);
  EXPECT_FLOAT_EQ(f.Run().cYadd, 2.0f);
}

// The distance is signed: with the line direction d and the point p measured from its first end,
// it is (d.y * p.x - d.x * p.y) / |d|. For the slanted row that is (4 * 4 + 3 * 3) / 5 = 5. A
// point to the left of the direction of travel counts as positive.
TEST(ScriptDirectionSpeed, DistanceOfAPointFromALine) {
  const struct {
    const char* name;
    float ax, ay, bx, by, px, py;
    float expected;
  } kCases[] = {
      {"right of a line going up", 0, 0, 0, -10, 5, 0, -5},
      {"left of a line going right is above it", 0, 0, 10, 0, 0, -3, 3},
      {"on the line", 1, 1, 4, 5, 7, 9, 0},
      {"slanted", 0, 0, 3, 4, 4, -3, 5},
  };
  for (const auto& k : kCases) {
    DirectionFixture f;
    f.F(0) = k.px;
    f.F(1) = k.py;
    const float line[] = {k.ax, k.ay, k.bx, k.by};
    for (int i = 0; i < 4; ++i) f.F(4 + i) = line[i];
    // The parameters are the result slot, the slots of the point's x and y, and the first of four
    // consecutive slots holding the two ends of the line.
    f.Command(kDistanceToLine, kF0 + 2, kF0, kF1, kF0 + 4);
    EXPECT_FLOAT_EQ(f.F(2), k.expected) << k.name;
  }
  DirectionFixture f;
  f.RetVal() = 3;  // p4 = 0 is four zeros, not slots 0 to 3
  f.F(0) = 5;
  f.F(2) = 9;
  // Four zeros make a line without length, and the result must then be 0 and not a division by
  // zero.
  f.Command(kDistanceToLine, kF0 + 2, kF0, 0, 0);
  EXPECT_EQ(f.F(2), 0);
  for (int first : {680, INT_MAX, -3}) {  // slots outside the table read 0
    f.F(2) = 9;
    f.Command(kDistanceToLine, kF0 + 2, kF0, 0, first);
    EXPECT_EQ(f.F(2), 0) << first;
  }
  // Slots 678 and 679 still lie in the table while the next two do not. No result is compared; the
  // call just has to return.
  f.Command(kDistanceToLine, kF0 + 2, kF0, 0, 678);  // the last two reach past the table
}

// SetRetToAngle is called directly and not through the table. Its result follows the angle
// resolution: right is a quarter of the turn, 64 or 1024.
TEST(ScriptDirectionSpeed, RetValTakesTheDirectionInAngleUnits) {
  constexpr int kO = ScriptFixture::kOther;
  for (int units : {256, 4096}) {
    DirectionFixture f(units);
    f.Place(f.kRunner, 0, 0);
    f.Place(kO, 5, 0);
    SetRetToAngle(f.e, f.kRunner, kO);
    EXPECT_EQ(f.RetVal(), units / 4) << units;
    f.Run().cYnpos = -1;  // toward itself: back down to the committed position
    SetRetToAngle(f.e, f.kRunner, f.kRunner);
    EXPECT_EQ(f.RetVal(), units / 2) << units;
    f.Run().cYnpos = 0;
    SetRetToAngle(f.e, f.kRunner, f.kRunner);
    EXPECT_EQ(f.RetVal(), 0) << units;
  }
}

// The first argument is the number of steps in a turn, the second the direction. Truncation goes
// toward zero for negative values too: -0.99879 gives -9987. A direction past the last step is not
// wrapped but gives 0, so it has to be wrapped before the call.
TEST(ScriptDirectionSpeed, DirectionVectorsAreTruncatedTenThousandths) {
  EXPECT_EQ(DirectionVectorX(128, 1), 490);
  EXPECT_EQ(DirectionVectorY(128, 1), -9987);
  EXPECT_EQ(DirectionVectorX(8, 1), 7071);
  EXPECT_EQ(DirectionVectorY(8, 3), 7071);
  EXPECT_EQ(DirectionVectorX(16, 4), 10000);
  EXPECT_EQ(DirectionVectorY(16, 4), 0);
  EXPECT_EQ(DirectionVectorY(32, 16), 10000);
  EXPECT_EQ(DirectionVectorX(8, 8), 0);  // outside the table
}

}  // namespace
}  // namespace tsl::test
