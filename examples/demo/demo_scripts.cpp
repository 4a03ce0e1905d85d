#include "demo_scripts.h"

#include "kit/labelled_script.h"
#include "kit/script_numbers.h"

namespace demo {
namespace {

using kit::At;
using kit::LabelledScript;
namespace slot = kit::slot;

// Literal operands are hundredths.
constexpr int32_t Hundredths(int whole) {
  return whole * 100;
}

// The right and bottom edges a 32-pixel frame may reach before it bounces.
constexpr int32_t kRightEdge = Hundredths(kScreenWidth - kCell);
constexpr int32_t kBottomEdge = Hundredths(kScreenHeight - kCell);

// The scroll position wanders over the whole map: x = 320 + 320 sin(t / 200),
// y = 240 - 240 cos(t / 310), t counting frames in i0.
LabelledScript MapScroll() {
  LabelledScript s;
  s.op(kit::kCmdAdd, slot::i(0), 0, Hundredths(1));
  s.op(kit::kCmdDiv, slot::i(0), 0, Hundredths(200), slot::f(0));
  s.op(kit::kCmdSin, slot::f(1), slot::f(0));
  s.op(kit::kCmdMul, slot::f(1), 0, Hundredths(320), slot::f(2));
  s.op(kit::kCmdAdd, slot::f(2), 0, Hundredths(320), slot::cXnpos);
  s.op(kit::kCmdDiv, slot::i(0), 0, Hundredths(310), slot::f(0));
  s.op(kit::kCmdCos, slot::f(1), slot::f(0));
  s.op(kit::kCmdMul, slot::f(1), 0, Hundredths(-240), slot::f(2));
  s.op(kit::kCmdAdd, slot::f(2), 0, Hundredths(240), slot::cYnpos);
  s.op(kit::kCmdEnd);
  return s;
}

// Called by the bouncers: a frame past an edge of the screen turns its velocity back inwards.
LabelledScript Bounce() {
  LabelledScript s;
  s.op(kit::kCmdIfLess, slot::cXnpos, 0, 0, At("left"));
  s.op(kit::kCmdIfGreater, slot::cXnpos, 0, kRightEdge, At("right"));
  s.label("vertical").op(kit::kCmdIfLess, slot::cYnpos, 0, 0, At("top"));
  s.op(kit::kCmdIfGreater, slot::cYnpos, 0, kBottomEdge, At("bottom"));
  s.op(kit::kCmdEnd);
  s.label("left").op(kit::kCmdAbs, slot::cXadd, slot::cXadd);
  s.op(kit::kCmdGoto, At("vertical"));
  s.label("right").op(kit::kCmdAbs, slot::cXadd, slot::cXadd);
  s.op(kit::kCmdMul, slot::cXadd, 0, Hundredths(-1));
  s.op(kit::kCmdGoto, At("vertical"));
  s.label("top").op(kit::kCmdAbs, slot::cYadd, slot::cYadd);
  s.op(kit::kCmdEnd);
  s.label("bottom").op(kit::kCmdAbs, slot::cYadd, slot::cYadd);
  s.op(kit::kCmdMul, slot::cYadd, 0, Hundredths(-1));
  s.op(kit::kCmdEnd);
  return s;
}

// The common tail of the bouncers: bounce, turn the ball's stripes.
void BounceAndSpin(LabelledScript& s) {
  s.label("main").op(kit::kCmdCallScript, ContainerOf(kScriptBounce));
  s.op(kit::kCmdAnimForwardLoop);
  s.op(kit::kCmdEnd);
}

// Starts with the velocity of its own (f0, f1); the move kind adds it every frame.
LabelledScript FixedBouncer() {
  LabelledScript s;
  s.op(kit::kCmdFirstRun, At("start"), At("main"));
  s.label("start").op(kit::kCmdSetVelocity, slot::f(0), slot::f(1));
  BounceAndSpin(s);
  return s;
}

// Thrown once in a random direction at a random speed from 1.5 to 3.5.
LabelledScript RandomBouncer() {
  LabelledScript s;
  s.op(kit::kCmdFirstRun, At("start"), At("main"));
  s.label("start").op(kit::kCmdRandom, slot::f(2), 0, Hundredths(256));
  s.op(kit::kCmdRandom, slot::f(3), 150, 350);
  s.op(kit::kCmdSetDirSpeed256, 0, slot::f(2), 0, slot::f(3));
  BounceAndSpin(s);
  return s;
}

// dAngle := (dAngle + step + 256) mod 256, the step from a slot or a literal: a turn either way,
// kept within one turn.
void Spin(LabelledScript& s, int32_t stepSlot, int32_t stepHundredths) {
  s.op(kit::kCmdAdd, slot::dAngle, stepSlot, stepHundredths);
  s.op(kit::kCmdAdd, slot::dAngle, 0, Hundredths(256));
  s.op(kit::kCmdMod, slot::dAngle, slot::dAngle, 0, Hundredths(256));
}

// The path moves it; the script only turns it.
LabelledScript PatrolSpin() {
  LabelledScript s;
  Spin(s, slot::i(0), 0);
  s.op(kit::kCmdEnd);
  return s;
}

// Drifts with the velocity (f0, f1) and turns by i0 a frame; leaving the screen on one side it
// comes back on the other.
LabelledScript Drift() {
  LabelledScript s;
  s.op(kit::kCmdFirstRun, At("start"), At("main"));
  s.label("start").op(kit::kCmdSetVelocity, slot::f(0), slot::f(1));
  s.label("main");
  Spin(s, slot::i(0), 0);
  s.op(kit::kCmdIfGreater, slot::cXnpos, 0, Hundredths(kScreenWidth), At("toLeft"));
  s.op(kit::kCmdIfLess, slot::cXnpos, 0, Hundredths(-kCell), At("toRight"));
  s.label("vertical")
      .op(kit::kCmdIfGreater, slot::cYnpos, 0, Hundredths(kScreenHeight), At("toTop"));
  s.op(kit::kCmdIfLess, slot::cYnpos, 0, Hundredths(-kCell), At("toBottom"));
  s.op(kit::kCmdEnd);
  s.label("toLeft").op(kit::kCmdSetVar, slot::cXnpos, 0, Hundredths(-kCell));
  s.op(kit::kCmdGoto, At("vertical"));
  s.label("toRight").op(kit::kCmdSetVar, slot::cXnpos, 0, Hundredths(kScreenWidth));
  s.op(kit::kCmdGoto, At("vertical"));
  s.label("toTop").op(kit::kCmdSetVar, slot::cYnpos, 0, Hundredths(-kCell));
  s.op(kit::kCmdEnd);
  s.label("toBottom").op(kit::kCmdSetVar, slot::cYnpos, 0, Hundredths(kScreenHeight));
  s.op(kit::kCmdEnd);
  return s;
}

// dZoom := 65 + 35 sin(i0) with the phase i0 advancing by i1 a frame (table sine, 256 steps),
// while the star turns back 2 units a frame.
LabelledScript Zoom() {
  LabelledScript s;
  s.op(kit::kCmdAdd, slot::i(0), slot::i(1));
  s.op(kit::kCmdSin256, slot::f(0), slot::i(0));
  s.op(kit::kCmdMul, slot::f(0), 0, Hundredths(35), slot::dZoom);
  s.op(kit::kCmdAdd, slot::dZoom, 0, Hundredths(65));
  Spin(s, 0, Hundredths(-2));
  s.op(kit::kCmdEnd);
  return s;
}

// Sets off in direction i0 at speed f0, then turns by i1 a frame and steps along the turned
// direction: a circle. The sprite animates, and its blend follows the direction:
// dBlend = 55 + 45 cos(cMAngle).
LabelledScript Circle() {
  LabelledScript s;
  s.op(kit::kCmdFirstRun, At("start"), At("main"));
  s.label("start").op(kit::kCmdSetDirSpeed256, 0, slot::i(0), 0, slot::f(0));
  s.label("main").op(kit::kCmdTurnAndAccelerate, 0, slot::i(1));
  s.op(kit::kCmdStepForward);
  s.op(kit::kCmdAnimForwardLoop);
  s.op(kit::kCmdCos256, slot::f(1), slot::cMAngle);
  s.op(kit::kCmdMul, slot::f(1), 0, Hundredths(45));
  s.op(kit::kCmdAdd, slot::f(1), 0, Hundredths(55), slot::dBlend);
  s.op(kit::kCmdEnd);
  return s;
}

// Drifts slowly (direction i0, speed f0) while dBlend rises and falls by i1 between 10 and 100;
// every 180 frames (counted in i2 while b0 is set) it hops to a random place and direction.
LabelledScript Flash() {
  LabelledScript s;
  s.op(kit::kCmdFirstRun, At("start"), At("main"));
  s.label("start").op(kit::kCmdSetDirSpeed256, 0, slot::i(0), 0, slot::f(0));
  s.label("main").op(kit::kCmdAdd, slot::dBlend, slot::i(1));
  s.op(kit::kCmdIfGreaterEqual, slot::dBlend, 0, Hundredths(100), At("fadeOut"));
  s.op(kit::kCmdIfLessEqual, slot::dBlend, 0, Hundredths(10), At("fadeIn"));
  s.label("cycle").op(kit::kCmdCycle, slot::b(0), slot::i(2), 0, 179);
  s.op(kit::kCmdIfEqual, slot::cRetVal, 0, Hundredths(1), At("hop"));
  s.op(kit::kCmdEnd);
  s.label("fadeOut").op(kit::kCmdAbs, slot::i(1), slot::i(1));
  s.op(kit::kCmdMul, slot::i(1), 0, Hundredths(-1));
  s.op(kit::kCmdGoto, At("cycle"));
  s.label("fadeIn").op(kit::kCmdAbs, slot::i(1), slot::i(1));
  s.op(kit::kCmdGoto, At("cycle"));
  s.label("hop").op(kit::kCmdRandom, slot::cXnpos, Hundredths(32), Hundredths(576));
  s.op(kit::kCmdRandom, slot::cYnpos, Hundredths(32), Hundredths(416));
  s.op(kit::kCmdRandom, slot::i(0), 0, Hundredths(256));
  s.op(kit::kCmdSetDirSpeed256, 0, slot::i(0), 0, slot::f(0));
  s.op(kit::kCmdEnd);
  return s;
}

// Creeps 0.3 pixels a frame in direction i0 and twinkles; every 240 frames it hops to a random
// place and turns its direction by up to 32 units either way.
LabelledScript Twinkle() {
  LabelledScript s;
  s.op(kit::kCmdMoveAlong256, 0, slot::i(0), 30);
  s.op(kit::kCmdAnimForwardLoop);
  s.op(kit::kCmdCycle, slot::b(0), slot::i(2), 0, 239);
  s.op(kit::kCmdIfEqual, slot::cRetVal, 0, Hundredths(1), At("hop"));
  s.op(kit::kCmdEnd);
  s.label("hop").op(kit::kCmdRandom, slot::cXnpos, Hundredths(16), Hundredths(592));
  s.op(kit::kCmdRandom, slot::cYnpos, Hundredths(16), Hundredths(432));
  s.op(kit::kCmdAddRandom, slot::i(0), Hundredths(-32), Hundredths(32));
  s.op(kit::kCmdEnd);
  return s;
}

}  // namespace

kit::Script DemoScript(ScriptName name) {
  switch (name) {
    case kScriptMapScroll:
      return MapScroll().script();
    case kScriptBounce:
      return Bounce().script();
    case kScriptFixedBouncer:
      return FixedBouncer().script();
    case kScriptRandomBouncer:
      return RandomBouncer().script();
    case kScriptPatrolSpin:
      return PatrolSpin().script();
    case kScriptDrift:
      return Drift().script();
    case kScriptZoom:
      return Zoom().script();
    case kScriptCircle:
      return Circle().script();
    case kScriptFlash:
      return Flash().script();
    case kScriptTwinkle:
      return Twinkle().script();
    case kScriptCount:
      break;
  }
  return kit::Script{};
}

}  // namespace demo
