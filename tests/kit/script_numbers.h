// Command numbers and variable slots for fixtures that write scripts, named after the commands'
// handlers and the variables. Scripts and event files store these numbers.
#pragma once

#include <cstdint>

namespace kit {

// Flow control.
inline constexpr int32_t kCmdFirstRun = 1;
// Two constants sharing a number would still compile, so compare a new one with the whole list,
// not just its group.
inline constexpr int32_t kCmdIf = 4;
inline constexpr int32_t kCmdGoto = 5;
inline constexpr int32_t kCmdEnd = 8;
inline constexpr int32_t kCmdLoop = 16;
inline constexpr int32_t kCmdCallScript = 20;
// The comparisons from here run from 39 to 44 without a gap; kCmdIfBitsSet, 290, lies outside that
// run.
inline constexpr int32_t kCmdIfNotEqual = 39;
inline constexpr int32_t kCmdIfEqual = 40;
inline constexpr int32_t kCmdIfGreater = 41;
inline constexpr int32_t kCmdIfLess = 42;
inline constexpr int32_t kCmdIfGreaterEqual = 43;
inline constexpr int32_t kCmdIfLessEqual = 44;
inline constexpr int32_t kCmdIfBitsSet = 290;
// Values.
inline constexpr int32_t kCmdSetVar = 6;
inline constexpr int32_t kCmdAdd = 14;
inline constexpr int32_t kCmdMul = 15;
inline constexpr int32_t kCmdRandom = 18;
inline constexpr int32_t kCmdAnd = 22;
inline constexpr int32_t kCmdXor = 23;
inline constexpr int32_t kCmdSub = 32;
inline constexpr int32_t kCmdAddRandom = 47;
inline constexpr int32_t kCmdShiftLeft = 70;
inline constexpr int32_t kCmdOr = 73;
inline constexpr int32_t kCmdDiv = 98;
inline constexpr int32_t kCmdClamp = 109;
inline constexpr int32_t kCmdMulAdd = 114;
inline constexpr int32_t kCmdAbs = 141;
inline constexpr int32_t kCmdArraySet = 184;
inline constexpr int32_t kCmdArraySetAt = 185;
inline constexpr int32_t kCmdArrayGet = 186;
inline constexpr int32_t kCmdMod = 193;
// 194 and 195 are commands of their own beside 269 and 270 below; using one for the other compiles
// but stores a different command.
inline constexpr int32_t kCmdSin256 = 194;
inline constexpr int32_t kCmdCos256 = 195;
inline constexpr int32_t kCmdRandomBetween = 213;
inline constexpr int32_t kCmdCycle = 217;
inline constexpr int32_t kCmdSin = 269;
inline constexpr int32_t kCmdCos = 270;
inline constexpr int32_t kCmdAtan2 = 275;
inline constexpr int32_t kCmdHypot = 278;
inline constexpr int32_t kCmdSqrt = 279;
inline constexpr int32_t kCmdPow = 280;
inline constexpr int32_t kCmdMax = 286;
inline constexpr int32_t kCmdMin = 287;
inline constexpr int32_t kCmdSetInt = 294;
// Animation.
inline constexpr int32_t kCmdAnimForwardLoop = 80;
// Motion.
inline constexpr int32_t kCmdMoveByVelocity = 28;
inline constexpr int32_t kCmdKeepInside = 35;
inline constexpr int32_t kCmdSetPosition = 134;
inline constexpr int32_t kCmdSetVelocity = 135;
// Direction and speed.
inline constexpr int32_t kCmdAimAt = 46;
// Likewise distinct from kCmdSetDirSpeed16, 65.
inline constexpr int32_t kCmdSetDirSpeed256 = 48;
inline constexpr int32_t kCmdAngleTo256 = 55;
inline constexpr int32_t kCmdSetDirSpeed16 = 65;
inline constexpr int32_t kCmdDistanceTo = 71;
inline constexpr int32_t kCmdStepForward = 85;
inline constexpr int32_t kCmdMoveAlong256 = 90;
inline constexpr int32_t kCmdVelocityDir16 = 110;
inline constexpr int32_t kCmdAddSpeedDir256 = 113;
inline constexpr int32_t kCmdTurnAndAccelerate = 125;
// Paths.
inline constexpr int32_t kCmdPathStep = 257;

// Variable slots of the running event (and a few of the engine).
namespace slot {

// Slots are plain int32_t like the commands, and their values overlap: cNowFlg and kCmdIf are both
// 4. Only the place in a script line tells them apart. In LabelledScript, op(kCmdSub, slot::cXpos)
// stores command 32 with first operand 10; swapped, it would store command 10 without a compile
// error.
inline constexpr int32_t cRetVal = 1;
inline constexpr int32_t cAnmCnt = 2;
inline constexpr int32_t cNowFlg = 4;
inline constexpr int32_t cScrCnt = 6;
inline constexpr int32_t dHalfAB = 7;
inline constexpr int32_t cNowSt = 8;
inline constexpr int32_t cEvtID = 9;
// The runs 10 to 12, 13 to 15 and 18 to 20 each go in X, Y, Z order.
inline constexpr int32_t cXpos = 10;
inline constexpr int32_t cYpos = 11;
inline constexpr int32_t cZpos = 12;
inline constexpr int32_t cXnpos = 13;
inline constexpr int32_t cYnpos = 14;
inline constexpr int32_t cZnpos = 15;
inline constexpr int32_t dSXsize = 16;
inline constexpr int32_t dSYsize = 17;
inline constexpr int32_t cXadd = 18;
inline constexpr int32_t cYadd = 19;
inline constexpr int32_t cZadd = 20;
inline constexpr int32_t cNowAnm = 21;
inline constexpr int32_t cNowFrm = 22;
inline constexpr int32_t cAnimSp = 23;
inline constexpr int32_t dAngle = 24;
inline constexpr int32_t dBlend = 36;
inline constexpr int32_t dZoom = 37;
inline constexpr int32_t dDrawFn = 42;
inline constexpr int32_t cMAngle = 53;
inline constexpr int32_t cMSpeed = 54;
inline constexpr int32_t dBMPID = 57;
inline constexpr int32_t cInitX = 66;
inline constexpr int32_t cInitY = 67;
// 180 to 183 lie between the last b local, 163, and the first i local, 200, so no valid index
// reaches them.
inline constexpr int32_t cPthEvt = 180;
inline constexpr int32_t cPtNPoi = 181;
inline constexpr int32_t cPtNSpd = 182;
inline constexpr int32_t cPtWait = 183;

// The locals b0-b63, i0-i63, l0-l31 and f0-f11; an index outside its group is a programming
// error of the fixture.
constexpr int32_t b(int k) {
  // The index is not checked: b(63) is 163, but b(80) would give 180, the number of cPthEvt, and
  // b(100) would equal i(0).
  return 100 + k;
}
constexpr int32_t i(int k) {
  return 200 + k;
}
constexpr int32_t l(int k) {
  // This group is shorter: l(31) = 331 is its last slot.
  return 300 + k;
}
constexpr int32_t f(int k) {
  // The last valid slot is f(11) = 411.
  return 400 + k;
}

}  // namespace slot

}  // namespace kit
