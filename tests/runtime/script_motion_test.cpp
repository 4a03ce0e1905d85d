// The motion commands: position and velocity, keeping inside a rectangle, riding on a parent,
// rotating followers, arm chains, the perspective zoom and carrying by another event's motion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "runtime/event_fixture.h"
#include "runtime/event_numbers.h"
#include "runtime/script/command_table.h"
#include "runtime/script/motion_commands.h"
#include "runtime/vars/variable_tables.h"
#include "shell/math/sine_tables.h"

namespace tsl::test {
namespace {

// Each motion command is called straight from the command table, without a script loop, and
// checked by the fields it leaves on the acting event or on the next one. Where a value can come
// from a variable, a nonzero slot number takes precedence over the literal, and literals for
// positions, velocities and distances are in hundredths. Parents are named by an offset from the
// rider's own index, while bounding events and motion sources are absolute indices. Every block or
// table case builds its own MotionFixture, so state carries over only between commands inside one
// block.
enum : int {
  kMoveByVelocity = 28,
  kMoveWithParent = 29,
  kKeepInside = 35,
  kMoveToMouse = 84,
  kPlaceNextAt = 106,
  kPlaceOnParent = 120,
  kGetParentVelocity = 121,
  kGetCombinedVelocity = 122,
  kSetPosition = 134,
  kSetVelocity = 135,
  kPerspectiveZoom = 201,
  kFollowLinked = 202,
  kPlaceOnParentOrigin = 231,
  kAddMotionOf = 258,
};

// Variable slot numbers as passed in command parameters. They resolve against the acting event:
// kF0 and kF1 reach its f[0] and f[1], and the others reach character fields, which lets a test
// make a command read or overwrite a field it also uses itself.
constexpr int kXnposSlot = 13, kYnposSlot = 14, kDAngleSlot = 24, kParentSlot = 59;
constexpr int kF0 = 400, kF1 = 401;

// Twelve active characters at 256 angle units, so that parents up to ten back can be named.
struct MotionFixture : EventFixture {
  static constexpr int kEvents = 12;
  MotionFixture() {
    RegisterVariableGetters(e);
    RegisterVariableSetters(e);
    RegisterCommands(e);
    RegisterMotionCommands(e);
    FillSineTables(e.shell.angles);
    // The scene has to exist before the loop below, which fills in the records of its events.
    MakeScene(kEvents, kEvents);
    for (int i = 0; i < kEvents; ++i) {
      Ev(i).kind = kKindCharacter;
      Ev(i).state = kStateActive;
      Char(i).cScrCnt = 1;
    }
  }
  // Makes ev the current event as well as the routine's argument, as both name the acting event.
  // Parameters left out are 0, which selects the literal or the command's default in place of a
  // variable.
  void Command(int number, int ev, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0) {
    e.runtime.eventStep.currentEventIndex = ev;
    e.runtime.commands.Slot(number)(e, ev, p1, p2, p3, p4);
  }
  void Place(int i, float x, float y) {
    Char(i).cXnpos = x;
    Char(i).cYnpos = y;
  }
};

TEST(ScriptMotionCommands, MoveAndSetPositionAndVelocity) {
  {
    MotionFixture f;  // 28: the velocity on all three axes
    f.Place(3, 10, 10);
    f.Char(3).cXadd = 1.5f, f.Char(3).cYadd = -2, f.Char(3).cZadd = 0;
    f.Command(kMoveByVelocity, 3);
    EXPECT_EQ(f.Char(3).cXnpos, 11.5f);
    EXPECT_EQ(f.Char(3).cYnpos, 8.0f);
    EXPECT_EQ(f.Char(3).cZnpos, 0.0f);
  }
  const struct {
    const char* name;
    int parentLink;
    int parentState;
    float x, y, z;
  } kRides[] = {
      {"an active parent lends its velocity", -3, kStateActive, 11.0f, 22.0f, 33.0f},
      {"a stopped parent still lends it", -3, 300, 11.0f, 22.0f, 33.0f},
      {"a removed parent still lends it", -3, 100, 11.0f, 22.0f, 33.0f},
      {"cParent 0 moves by the own velocity only", 0, kStateActive, 1.0f, 2.0f, 3.0f},
      {"a parent past the last event: nothing", 2, kStateActive, 0.0f, 0.0f, 0.0f},
      {"a parent before event 0: nothing", -11, kStateActive, 0.0f, 0.0f, 0.0f},
  };
  // With cParent -3 the parent is event 7, so x becomes 1 + 10 = 11. A link of 0 adds the own
  // velocity once, not twice as if the event were its own parent. Links 2 and -11 lead to events
  // 12 and -1, and then even the own velocity is not applied.
  for (const auto& k : kRides) {
    MotionFixture f;  // 29 on event 10
    f.Char(10).cParent = k.parentLink;
    f.Char(10).cXadd = 1, f.Char(10).cYadd = 2, f.Char(10).cZadd = 3;
    f.Ev(7).state = k.parentState;
    f.Char(7).cXadd = 10, f.Char(7).cYadd = 20, f.Char(7).cZadd = 30;
    f.Command(kMoveWithParent, 10);
    EXPECT_EQ(f.Char(10).cXnpos, k.x) << k.name;
    EXPECT_EQ(f.Char(10).cYnpos, k.y) << k.name;
    EXPECT_EQ(f.Char(10).cZnpos, k.z) << k.name;
  }
  {
    MotionFixture f;  // 134 and 135: literal hundredths or variables
    f.Char(2).f[0] = 7.25f;
    f.Command(kSetPosition, 2, 0, 0, 150, -250);
    EXPECT_EQ(f.Char(2).cXnpos, 1.5f);
    EXPECT_EQ(f.Char(2).cYnpos, -2.5f);
    // x comes from f0 and its literal 999 is ignored; y has no variable, so its literal 1 becomes
    // 0.01.
    f.Command(kSetVelocity, 2, kF0, 0, 999, 1);
    EXPECT_EQ(f.Char(2).cXadd, 7.25f);
    EXPECT_EQ(f.Char(2).cYadd, static_cast<float>(0.01));
    // y is read after x is written.
    f.Command(kSetPosition, 2, kF0, kXnposSlot);
    // Reading both values before writing would have given the old x, 1.5.
    EXPECT_EQ(f.Char(2).cYnpos, 7.25f);
  }
}

TEST(ScriptMotionCommands, KeepInsideClampsTheFrameAndStopsTheBlockedAxis) {
  {
    MotionFixture f;  // the view rectangle anchored at event 0
    f.e.runtime.scene.trailer = {0, 0, 320, 240, 0};
    f.Char(1).frameWidth = f.Char(1).frameHeight = 32;
    f.Place(1, 300, -5);
    f.Char(1).cXadd = 2, f.Char(1).cYadd = -1;
    f.Command(kKeepInside, 1);
    // The right edge limits the whole frame, not its origin: 320 - 32 = 288.
    EXPECT_EQ(f.Char(1).cXnpos, 288.0f);
    EXPECT_EQ(f.Char(1).cYnpos, 0.0f);
    EXPECT_EQ(f.Char(1).cXadd, 0.0f);
    EXPECT_EQ(f.Char(1).cYadd, 0.0f);
    // Event 0 carries the view rectangle with it; margins widen it.
    f.Place(0, 100, 0);
    f.Place(1, 10, 20);
    f.Char(1).cXadd = 3, f.Char(1).cYadd = 4;
    // The view now starts at x 100 and the margin of 5 moves its left edge to 95. y 20 is already
    // inside, so cYadd keeps its 4: only an axis that was clamped is stopped.
    f.Command(kKeepInside, 1, 0, 5, 0);
    EXPECT_EQ(f.Char(1).cXnpos, 95.0f);
    EXPECT_EQ(f.Char(1).cYnpos, 20.0f);
    EXPECT_EQ(f.Char(1).cXadd, 0.0f);
    EXPECT_EQ(f.Char(1).cYadd, 4.0f);
  }
  const struct {
    const char* name;
    int dwType, scrCnt, bound;
    float x, y, xAdd, yAdd;
  } kCases[] = {
      // Event 3's drawn rectangle (10, 20)-(110, 220) widened by (5, 6) at (100, 50).
      {"the drawn rectangle of a drawn event", 1, 1, 3, 105.0f, 266.0f, 0.0f, 0.0f},
      // The view (0, 0)-(50, 50) widened by (5, 6) at (100, 50).
      {"the view rectangle for an undrawn event", 0, 1, 3, 95.0f, 96.0f, 0.0f, 0.0f},
      {"an event not yet started: nothing", 1, 0, 3, 0.0f, 300.0f, 1.0f, 1.0f},
      {"an event past the last: nothing", 1, 1, 12, 0.0f, 300.0f, 1.0f, 1.0f},
      {"a negative event: nothing", 1, 1, -1, 0.0f, 300.0f, 1.0f, 1.0f},
  };
  // For the drawn event the rectangle moves to (110, 70)-(210, 270) and widens to (105, 64)-(215,
  // 276), so x rises to 105 and y drops to 276 - 10 = 266. The view case works the same way from
  // (95, 44)-(155, 106). In the last three cases position and velocity both stay as they were.
  for (const auto& k : kCases) {
    MotionFixture f;
    f.e.runtime.scene.trailer = {0, 0, 50, 50, 0};
    f.Char(3).dDwType = k.dwType;
    f.Char(3).cScrCnt = k.scrCnt;
    f.Char(3).dDrawX1 = 10, f.Char(3).dDrawY1 = 20, f.Char(3).dDrawX2 = 110,
    f.Char(3).dDrawY2 = 220;
    f.Place(3, 100, 50);
    f.Char(1).frameWidth = f.Char(1).frameHeight = 10;
    f.Place(1, 0, 300);
    f.Char(1).cXadd = f.Char(1).cYadd = 1;
    f.Command(kKeepInside, 1, k.bound, 5, 6);
    EXPECT_EQ(f.Char(1).cXnpos, k.x) << k.name;
    EXPECT_EQ(f.Char(1).cYnpos, k.y) << k.name;
    EXPECT_EQ(f.Char(1).cXadd, k.xAdd) << k.name;
    EXPECT_EQ(f.Char(1).cYadd, k.yAdd) << k.name;
  }
  {
    MotionFixture f;  // a frame wider and taller than the rectangle ends on its far edges
    f.e.runtime.scene.trailer = {0, 0, 20, 20, 0};
    f.Char(1).frameWidth = f.Char(1).frameHeight = 30;
    f.Place(1, -50, -50);
    f.Command(kKeepInside, 1);
    // The near edge first brings -50 up to 0, then the far edge pulls it back to 20 - 30 = -10.
    // The order decides the result: with the near edge applied last it would be 0.
    EXPECT_EQ(f.Char(1).cXnpos, -10.0f);
    EXPECT_EQ(f.Char(1).cYnpos, -10.0f);
  }
}

TEST(ScriptMotionCommands, ParentCommandsPlaceAndReportTheParent) {
  // Event 6 rides on event 4 (cParent -2).
  const struct {
    const char* name;
    int command, p1, p2;
    int parentState;
    float x, y;  // the rider's position, or f0 and f1 for the velocity commands
    int retVal;
  } kCases[] = {
      {"place on an active parent", kPlaceOnParent, kF0, 0, kStateActive, 106.5f, 43.0f, 1},
      {"place on a stopped parent", kPlaceOnParent, kF0, 0, 300, 106.5f, 43.0f, 0},
      {"the parent's velocity", kGetParentVelocity, kF0, kF1, kStateActive, 2.0f, -3.0f, 1},
      {"the combined velocity", kGetCombinedVelocity, kF0, kF1, 100, 2.5f, -2.0f, 0},
      // Centres (8, 8) on the parent and (4, 2) on the rider: 1.5 + 4 + 100, 0 + 6 + 50.
      {"centre on the parent's centre", kPlaceOnParentOrigin, kF0, 0, kStateActive, 105.5f, 56.0f,
       1},
  };
  // Placing adds the parent's position, cInitX and the variable: 100 + 5 + 1.5 = 106.5, and 50 - 7
  // = 43 for y. The centred variant leaves cInitX and cInitY out. cRetVal reports whether the
  // parent is active, but the values are written either way.
  for (const auto& k : kCases) {
    MotionFixture f;
    f.Ev(4).state = k.parentState;
    f.Place(4, 100, 50);
    f.Char(4).cXadd = 2, f.Char(4).cYadd = -3;
    f.Char(4).cCentX = f.Char(4).cCentY = 8;
    f.Char(6).cParent = -2;
    f.Char(6).cInitX = 5, f.Char(6).cInitY = -7;
    f.Char(6).cCentX = 4, f.Char(6).cCentY = 2;
    f.Char(6).cXadd = 0.5f, f.Char(6).cYadd = 1;
    f.Char(6).f[0] = 1.5f;
    // Neither 0 nor 1, so that both possible results are seen to be written.
    f.Char(6).cRetVal = 77;
    f.Command(k.command, 6, k.p1, k.p2);
    const bool velocity = k.command == kGetParentVelocity || k.command == kGetCombinedVelocity;
    EXPECT_EQ(velocity ? f.Char(6).f[0] : f.Char(6).cXnpos, k.x) << k.name;
    EXPECT_EQ(velocity ? f.Char(6).f[1] : f.Char(6).cYnpos, k.y) << k.name;
    EXPECT_EQ(f.Char(6).cRetVal, k.retVal) << k.name;
  }
  for (int command : {kPlaceOnParent, kGetParentVelocity, kGetCombinedVelocity,
                      kPlaceOnParentOrigin, kFollowLinked}) {
    MotionFixture f;  // a parent outside the scene's events changes nothing
    // Event 6 + 6 = 12 lies just past the last one. cRetVal must keep its 77 too, so a script
    // cannot take this case for an inactive parent, which gives 0.
    f.Char(6).cParent = 6;
    f.Char(6).cRetVal = 77;
    f.Char(6).f[0] = 9;
    f.Place(6, 1, 2);
    f.Command(command, 6, kF0, kF1);
    EXPECT_EQ(f.Char(6).cRetVal, 77) << command;
    EXPECT_EQ(f.Char(6).f[0], 9.0f) << command;
    EXPECT_EQ(f.Char(6).cXnpos, 1.0f) << command;
    EXPECT_EQ(f.Char(6).cYnpos, 2.0f) << command;
  }
  {
    MotionFixture f;  // with cParent 0 the event is its own parent: the offset accumulates
    f.Place(2, 10, 10);
    f.Char(2).cInitX = 3;
    f.Char(2).f[0] = 1;
    // Each call starts from the position the last one left: 10 + 3 + 1 = 14, then 18. Here a
    // cParent of 0 is not a special case, unlike in kMoveWithParent.
    f.Command(kPlaceOnParent, 2, kF0);
    f.Command(kPlaceOnParent, 2, kF0);
    EXPECT_EQ(f.Char(2).cXnpos, 18.0f);
    EXPECT_EQ(f.Char(2).cYnpos, 10.0f);
  }
  {
    MotionFixture f;  // cParent is read again after the writes
    f.Char(5).cParent = -1;
    f.Char(4).cXadd = 2;
    f.Ev(7).state = 300;
    // The velocity 2 of event 4 is written into cParent itself, so the link now leads to event 7.
    // That event is stopped and cRetVal becomes 0; the first parent, event 4, is active and would
    // have given 1.
    f.Command(kGetParentVelocity, 5, kParentSlot, kF1);
    EXPECT_EQ(f.Char(5).cParent, 2);
    EXPECT_EQ(f.Char(5).cRetVal, 0);
  }
}

TEST(ScriptMotionCommands, FollowLinkedRotatesTheOffsetWithTheParent) {
  const struct {
    const char* name;
    int parentAngle, initX, initY, exact;
    float x, y;
  } kCases[] = {
      {"above, turned a quarter, is to the right", 64, 0, -20, 0, 120.0f, 50.0f},
      {"the same, exact", 64, 0, -20, 1, 120.0f, 50.0f},
      {"unturned: the offset itself", 0, 0, -20, 0, 100.0f, 30.0f},
      {"unturned, exact", 0, 7, -20, 1, 107.0f, 30.0f},
      {"above, turned a half, is below", 128, 0, -20, 0, 100.0f, 70.0f},
  };
  // With 256 units to a turn, 64 is a quarter, which carries an offset of 20 above to 20 on the
  // right. The equal centres cancel out. The cases without the exact flag use offsets along an
  // axis, where rounding direction and distance loses nothing. p3 is 1, so the follower also takes
  // over the parent's angle.
  for (const auto& k : kCases) {
    MotionFixture f;
    f.Place(4, 100, 50);
    f.Char(4).dAngle = k.parentAngle;
    f.Char(4).cCentX = f.Char(5).cCentX = 3;
    f.Char(4).cCentY = f.Char(5).cCentY = 3;
    f.Char(5).cParent = -1;
    f.Char(5).cInitX = k.initX, f.Char(5).cInitY = k.initY;
    f.Command(kFollowLinked, 5, 0, 0, 1, k.exact);
    EXPECT_NEAR(f.Char(5).cXnpos, k.x, 1e-4) << k.name;
    EXPECT_NEAR(f.Char(5).cYnpos, k.y, 1e-4) << k.name;
    EXPECT_EQ(f.Char(5).dAngle, k.parentAngle) << k.name;
    EXPECT_EQ(f.Char(5).cRetVal, 1) << k.name;
  }
  {
    MotionFixture f;  // the angle branch quantises direction and distance; the exact one does not
    const double pi = std::numbers::pi;
    f.Char(5).cParent = -1;
    f.Char(5).dAngle = 9;
    f.Char(5).f[0] = 10, f.Char(5).f[1] = 10;
    // The parent, event 4, stands at the origin. An offset of (10, 10) points down and right,
    // which is 135 degrees clockwise from up, or 96 of 256 units. Its length 14.142 is cut to
    // hundredths, so the result falls just short of 10 on both axes.
    f.Command(kFollowLinked, 5, kF0, kF1, 0, 0);
    // Direction 96 of 256 and 14.14 pixels.
    const double d = 1414 * 0.01;
    EXPECT_EQ(f.Char(5).cXnpos, static_cast<float>(std::sin(96 * pi * 0.0078125) * d));
    // 160 is 96 plus a quarter turn, so this sine stands for the cosine of the direction, negated
    // because y grows downwards.
    EXPECT_EQ(f.Char(5).cYnpos, static_cast<float>(-std::sin(160 * pi * 0.0078125) * d));
    EXPECT_EQ(f.Char(5).dAngle, 9);  // p3 0 keeps the own angle
    f.Place(5, 0, 0);
    f.Command(kFollowLinked, 5, kF0, kF1, 0, 1);
    EXPECT_EQ(f.Char(5).cXnpos, static_cast<float>(std::sin(pi / 4) * std::sqrt(200.0)));
    EXPECT_EQ(f.Char(5).cYnpos, static_cast<float>(std::cos(pi / 4) * std::sqrt(200.0)));
  }
}

TEST(ScriptMotionCommands, ChainsZoomMouseAndCarriedMotion) {
  {
    MotionFixture f;  // an arm link places the next one and hands on the summed angle
    f.Place(4, 50, 50);
    f.Char(4).dAngle = 64;
    f.Char(4).f[0] = 64;
    // The angle is the sum of two variables, 64 + 64 = 128, which points straight down. The
    // literal 1000 is a distance of 10, so event 5 lands at (50, 60).
    f.Command(kPlaceNextAt, 4, kDAngleSlot, kF0, 1000);
    EXPECT_EQ(f.Char(5).cXnpos, 50.0f);
    EXPECT_EQ(f.Char(5).cYnpos, 60.0f);
    EXPECT_EQ(f.Char(5).dAngle, 128);
    // The command writes to event 5 but must leave event 4 as the current one.
    EXPECT_EQ(f.e.runtime.eventStep.currentEventIndex, 4);
    f.Char(4).f[1] = 2.5f;  // the distance from a variable; the angle is masked
    f.Char(4).dAngle = 200;
    // 200 + 64 = 264 wraps to 8. The nonzero p4 takes the distance 2.5 from f1 and the literal
    // 1000 no longer counts.
    f.Command(kPlaceNextAt, 4, kDAngleSlot, kF0, 1000, kF1);
    EXPECT_EQ(f.Char(5).dAngle, 8);
    EXPECT_EQ(f.Char(5).cXnpos,
              static_cast<float>(50 + std::sin(8 * std::numbers::pi * 0.0078125) * 2.5));
  }
  {
    MotionFixture f;  // the last event has no next one
    f.Place(11, 5, 5);
    f.Command(kPlaceNextAt, 11, kDAngleSlot, 0, 1000);
    // Record 12 can be read although it lies past the scene's events, so a stray write would show
    // here.
    EXPECT_EQ(f.Char(12).dAngle, 0);
    EXPECT_EQ(f.Char(12).cXnpos, 0.0f);
  }
  const struct {
    const char* name;
    int p1, p2;
    float depth, zoom;
  } kZooms[] = {
      {"defaults at depth 90", 0, 0, 90.0f, 100.0f},
      {"defaults at depth 80", 0, 0, 80.0f, 50.0f},
      {"focal 500 and eye 20", 50000, 2000, 10.0f, 50.0f},
      {"depth at the eye keeps the zoom", 0, 0, 100.0f, 7.0f},
  };
  // The zoom is the focal length divided by the eye's distance from the depth. The defaults act as
  // focal 1000 and eye 100: 1000 / (100 - 90) = 100 and 1000 / (100 - 80) = 50. The given pair
  // makes 500 / (20 - 10) = 50. At depth 100 the divisor is 0, and the 7 set beforehand has to
  // survive.
  for (const auto& k : kZooms) {
    MotionFixture f;
    f.Char(2).dZoom = 7.0f;
    f.Char(2).cZnpos = k.depth;
    f.Command(kPerspectiveZoom, 2, k.p1, k.p2);
    EXPECT_EQ(f.Char(2).dZoom, k.zoom) << k.name;
  }
  {
    MotionFixture f;
    f.Outside().sMseX = 123, f.Outside().sMseY = -4;
    f.Command(kMoveToMouse, 2);
    EXPECT_EQ(f.Char(2).cXnpos, 123.0f);
    // A negative mouse coordinate is passed on without clamping.
    EXPECT_EQ(f.Char(2).cYnpos, -4.0f);
  }
  const struct {
    const char* name;
    int p1, p2, p3;
    float x, y;
  } kCarries[] = {
      {"both axes", 8, 0, 0, 11.5f, 18.0f},
      {"x only", 8, 0, 1, 11.5f, 20.0f},
      {"y only", 8, 0, 2, 10.0f, 18.0f},
      {"another p3 does nothing", 8, 0, 3, 10.0f, 20.0f},
      {"the source from a variable", 99, kF0, 0, 11.5f, 18.0f},
      {"event 0 is an absolute index", 0, 0, 0, 10.25f, 20.0f},
      {"a source past the last event", 12, 0, 0, 10.0f, 20.0f},
  };
  // p3 selects the axes: 0 for both, 1 for x, 2 for y. A nonzero p2 overrides p1, so the source 99
  // is ignored and 8.9 truncates to event 8; rounding would pick event 9, which has no motion set.
  for (const auto& k : kCarries) {
    MotionFixture f;
    f.Char(8).cXlsadd = 1.5f, f.Char(8).cYlsadd = -2;
    f.Char(0).cXlsadd = 0.25f;
    // Gives the record past the last event a motion, so that using it as a source would show as x
    // 15 instead of 10.
    f.Char(12).cXlsadd = 5;
    f.Char(2).f[0] = 8.9f;
    f.Place(2, 10, 20);
    f.Command(kAddMotionOf, 2, k.p1, k.p2, k.p3);
    EXPECT_EQ(f.Char(2).cXnpos, k.x) << k.name;
    EXPECT_EQ(f.Char(2).cYnpos, k.y) << k.name;
  }
}

}  // namespace
}  // namespace tsl::test
