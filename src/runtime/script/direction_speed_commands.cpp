/*
 * Computes directions, distances, velocities and positions for script commands that act on the
 * event running them. Thin wrappers fix the number of directions per turn and pass on to shared
 * workers, and the register function at the end binds them to their numbers. An event holds its
 * motion twice, as cXadd and cYadd and as cMAngle and cMSpeed; some commands update both forms and
 * others only one, so the order of commands in a script matters. Direction 0 points toward
 * negative y, and a quarter turn on is positive x.
 */
#include "runtime/script/direction_speed_commands.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "runtime/script/operands.h"
#include "runtime/vars/value_conversions.h"
#include "shell/math/angle_of.h"
#include "shell/math/angle_rounding.h"
#include "shell/math/geometry.h"
#include "shell/math/sine_tables.h"

namespace tsl {

namespace {

constexpr int kRetValSlot = 1;

struct Vec {
  float x = 0.0f;
  float y = 0.0f;
};

CharacterBody& Char(EventRecord* r) {
  return r->body.character;
}

// Target operands are absolute indexes of the scene's events; the spare record is not one.
EventRecord* TargetEvent(Engine& e, int32_t index) {
  return index >= 0 && index < EventCount(e) ? EventAt(e, index) : nullptr;
}

// Centres are position plus centre offset. From (10, 10) with offset (8, 8) to (50, 10) with
// offset (16, 16) the vector is (48, 8).
Vec CentreVector(const CharacterBody& from, const CharacterBody& to) {
  return {
      to.cXnpos + static_cast<float>(to.cCentX) - from.cXnpos - static_cast<float>(from.cCentX),
      to.cYnpos + static_cast<float>(to.cCentY) - from.cYnpos - static_cast<float>(from.cCentY)};
}

// Toward another event its centre; toward itself the way back to where it was last frame.
Vec VectorTo(EventRecord* run, EventRecord* target) {
  const CharacterBody& c = Char(run);
  // The centre vector to itself would be zero. An event that went from x 100 to 104 gets x -4
  // instead.
  if (run == target) return {c.cXpos - c.cXnpos, c.cYpos - c.cYnpos};
  return CentreVector(c, Char(target));
}

// D_N in a fixed number of steps; 0.0 - b keeps the zero vector at direction 0.
int32_t DirectionIn(double a, double b, int steps) {
  // The divisor is the angle of one step: with 16 steps, the vector (1, 0) gives a quarter turn
  // over pi/8, direction 4. Plain negation of a zero b would give -0.0, for which atan2 returns
  // pi, and a zero vector would come out as direction 8.
  const double q = std::atan2(a, 0.0 - b) / (std::numbers::pi / (steps * 0.5));
  return RoundDirection(q, steps);
}

// Gives null for a step count without a table, which Lookup turns into direction 0.
const DirectionTable* TableOf(const Engine& e, int steps) {
  for (size_t i = 0; i < kDirectionSteps.size(); ++i)
    if (kDirectionSteps[i] == steps) return &e.shell.angles.directionTables[i];
  return nullptr;
}

int32_t Lookup(const Engine& e, int steps, int32_t ix, int32_t iy) {
  const DirectionTable* t = TableOf(e, steps);
  if (t == nullptr) return 0;
  // Rows are y and columns x, both shifted by the origin so that negative components index from 0.
  // Nothing is checked here: callers must have passed both components through InTableSpan.
  return (*t)[(iy + kDirectionOrigin) * kDirectionSpan + (ix + kDirectionOrigin)];
}

bool InTableSpan(int32_t v) {
  return v >= -kDirectionOrigin && v <= kDirectionOrigin;
}

// The step of length s along direction d (already masked) of `steps` per turn, in double.
void StepAlong(const Engine& e, int steps, int32_t d, double s, double& x, double& y) {
  const AngleState& a = e.shell.angles;
  // The cosine is read from the sine table a quarter turn further on. With d masked to 255 the
  // highest index is 255 + 64 = 319, and for 4096 steps it is 5119, so the tables must extend past
  // one full turn.
  if (steps == 256) {
    x = a.sineTable256[d] * s;
    y = -a.sineTable256[d + 64] * s;
  } else if (steps == 4096) {
    x = a.sineTable4096[d] * s;
    y = -a.sineTable4096[d + 1024] * s;
  } else {
    // The direction vectors are whole ten-thousandths: with 16 steps, direction 2 gives 7071 for
    // x, hence 0.7071 times s.
    x = DirectionVectorX(steps, d) * s * 0.0001;
    y = DirectionVectorY(steps, d) * s * 0.0001;
  }
}

// Rebuilds angle and speed from the x and y velocity; call it after changing those. A velocity of
// (3, 4) gives speed 5, and the speed is never negative.
void PolarFromVelocity(const Engine& e, CharacterBody& c) {
  c.cMAngle = AngleOf(e.shell.angles, c.cXadd, c.cYadd);
  const double x = c.cXadd, y = c.cYadd;
  c.cMSpeed = static_cast<float>(std::sqrt(x * x + y * y));
}

void AngleTo(Engine& e, int ev, int p1, int p2, int p3, int steps) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // An invalid target ends the command before anything is written, so the variable p3 keeps its
  // old value.
  EventRecord* target = TargetEvent(e, IO(e, run->body, p2, p1));
  if (target == nullptr) return;
  const Vec v = VectorTo(run, target);
  int32_t dir;
  // Coarse directions work on whole pixels, even when the vector is too long for the table and has
  // to be computed. An offset of (0.9, -0.9) therefore counts as (0, 0). The 256 and 4096 step
  // forms keep the fractions.
  if (steps <= 128) {
    const int32_t ix = TruncToInt(v.x), iy = TruncToInt(v.y);
    dir =
        InTableSpan(ix) && InTableSpan(iy) ? Lookup(e, steps, ix, iy) : DirectionIn(ix, iy, steps);
  } else {
    dir = DirectionIn(v.x, v.y, steps);
  }
  SetV(e, run->body, p3, dir);
}

void SetDirSpeed(Engine& e, int ev, int p1, int p2, int p3, int p4, int steps) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = Char(run);
  // The mask works because the step counts are powers of two. With 16 steps, 18 becomes 2 and -1
  // becomes 15.
  const int32_t d = IO(e, run->body, p2, p1) & (steps - 1);
  const double s = VO(e, run->body, p4, p3);
  double x, y;
  StepAlong(e, steps, d, s, x, y);
  c.cXadd = static_cast<float>(x);
  c.cYadd = static_cast<float>(y);
  const AngleResolution& r = e.shell.angles.resolution;
  // cMAngle is kept in the engine's current angle units. With 256 units, direction 1024 of 4096 is
  // stored as 64. Coarser directions are first scaled to 256: direction 4 of 16 becomes 64, and a
  // shift of 4 would make that 1024.
  if (steps == 4096)
    c.cMAngle = r.units == 256 ? d >> 4 : d;
  else
    c.cMAngle = (d * (256 / steps)) << r.shift;
  // The sign is kept: a negative speed stays negative beside the angle d, whereas Thrust derives a
  // speed of at least 0.
  c.cMSpeed = static_cast<float>(s);
}

// Adds to the velocity instead of replacing it, so angle and speed have to be recomputed from the
// sum.
void Thrust(Engine& e, int ev, int p1, int p2, int p3, int p4, int steps) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = Char(run);
  const int32_t d = IO(e, run->body, p2, p1) & (steps - 1);
  const double s = VO(e, run->body, p4, p3);
  double x, y;
  StepAlong(e, steps, d, s, x, y);
  c.cXadd += static_cast<float>(x);
  c.cYadd += static_cast<float>(y);
  PolarFromVelocity(e, c);
}

void VelocityDir(Engine& e, int ev, int p1, int steps) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = Char(run);
  c.cRetVal = 0;
  // Tenths of a pixel keep slow movement apart: 0.5 becomes 5. If either axis leaves the table,
  // both are rescaled to half pixels, because mixing scales would bend the direction. Components
  // below a tenth truncate to 0, and with both at 0 the event counts as standing.
  int32_t ix = TruncToInt(c.cXadd * 10), iy = TruncToInt(c.cYadd * 10);
  if (!InTableSpan(ix) || !InTableSpan(iy)) {
    ix = TruncToInt(c.cXadd * 0.5);
    iy = TruncToInt(c.cYadd * 0.5);
  }
  // Past 127 on either axis, or standing: no direction.
  if (!InTableSpan(ix) || !InTableSpan(iy) || (ix == 0 && iy == 0)) return;
  c.cRetVal = 1;
  SetV(e, run->body, p1, Lookup(e, steps, ix, iy));
}

// Shifts the position directly; the stored velocity, angle and speed stay as they are.
void MoveAlong(Engine& e, int ev, int p1, int p2, int p3, int p4, int steps) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = Char(run);
  const int32_t a = IO(e, run->body, p2, p1) & (steps - 1);
  const double d = VO(e, run->body, p4, p3);
  double x, y;
  StepAlong(e, steps, a, d, x, y);
  c.cXnpos = static_cast<float>(c.cXnpos + x);
  c.cYnpos = static_cast<float>(c.cYnpos + y);
}

// Slot first + k, or 0 when the sum leaves the table (GetVariable reads 0 past 679).
float SlotAfter(Engine& e, EventBody& b, int first, int k) {
  // Added in 64 bits, since a first slot near INT32_MAX would overflow an int.
  const int64_t slot = static_cast<int64_t>(first) + k;
  return slot <= INT32_MAX ? V(e, b, static_cast<int>(slot)) : 0.0f;
}

}  // namespace

// The x part of direction i in ten-thousandths, truncated: direction 1 of 8 gives 7071. Step
// counts outside 8 to 128 and directions outside the turn give 0.
int32_t DirectionVectorX(int steps, int i) {
  if (steps < 8 || steps > 128 || i < 0 || i >= steps) return 0;
  return TruncToInt(10000 * std::sin(2 * std::numbers::pi * i / steps));
}

// Negated cosine, so direction 0 gives -10000 and a quarter turn gives 0.
int32_t DirectionVectorY(int steps, int i) {
  if (steps < 8 || steps > 128 || i < 0 || i >= steps) return 0;
  return TruncToInt(-10000 * std::cos(2 * std::numbers::pi * i / steps));
}

// Writes the angle into the return slot of the event `from`. If either event is missing nothing is
// written; with both the same, the angle is that of the way back to last frame's position.
void SetRetToAngle(Engine& e, int from, int to) {
  EventRecord* a = EventAt(e, from);
  EventRecord* b = EventAt(e, to);
  if (a == nullptr || b == nullptr) return;
  const Vec v = VectorTo(a, b);
  SetVariable(e, a->body, kRetValSlot,
              IntToVar(AngleOf(e.shell.angles, static_cast<double>(v.x), v.y)));
}

void Cmd_AimAt(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  EventRecord* target = TargetEvent(e, IO(e, run->body, p3, p1));
  if (target == nullptr) return;
  const double s = VO(e, run->body, p4, p2);
  CharacterBody& c = Char(run);
  // The centre vector is used even when the target is the running event, which then has length 0
  // and is stopped.
  const Vec v = CentreVector(c, Char(target));
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  // Dividing by a zero length would put NaN into the velocity.
  if (len == 0.0f) {
    c.cXadd = c.cYadd = 0.0f;
    return;
  }
  // A vector of (30, 40) and speed 5 give (3, 4). cMAngle and cMSpeed are not touched, so a later
  // Cmd_StepForward replaces this velocity with one made from them.
  c.cXadd = static_cast<float>((v.x / len) * s);
  c.cYadd = static_cast<float>((v.y / len) * s);
}

void Cmd_SetDirSpeed256(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SetDirSpeed(e, ev, p1, p2, p3, p4, 256);
}
void Cmd_SetDirSpeed128(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SetDirSpeed(e, ev, p1, p2, p3, p4, 128);
}
void Cmd_SetDirSpeed64(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SetDirSpeed(e, ev, p1, p2, p3, p4, 64);
}
void Cmd_SetDirSpeed32(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SetDirSpeed(e, ev, p1, p2, p3, p4, 32);
}
void Cmd_SetDirSpeed16(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SetDirSpeed(e, ev, p1, p2, p3, p4, 16);
}
void Cmd_SetDirSpeed4096(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SetDirSpeed(e, ev, p1, p2, p3, p4, 4096);
}

void Cmd_AddSpeedDir256L(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Thrust(e, ev, p1, p2, p3, p4, 256);
}
void Cmd_AddSpeedDir128(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Thrust(e, ev, p1, p2, p3, p4, 128);
}
void Cmd_AddSpeedDir64(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Thrust(e, ev, p1, p2, p3, p4, 64);
}
void Cmd_AddSpeedDir32(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Thrust(e, ev, p1, p2, p3, p4, 32);
}
void Cmd_AddSpeedDir16(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Thrust(e, ev, p1, p2, p3, p4, 16);
}
void Cmd_AddSpeed4096(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Thrust(e, ev, p1, p2, p3, p4, 4096);
}

void Cmd_AngleTo256(Engine& e, int ev, int p1, int p2, int p3, int) {
  AngleTo(e, ev, p1, p2, p3, 256);
}
void Cmd_AngleTo128(Engine& e, int ev, int p1, int p2, int p3, int) {
  AngleTo(e, ev, p1, p2, p3, 128);
}
void Cmd_AngleTo64(Engine& e, int ev, int p1, int p2, int p3, int) {
  AngleTo(e, ev, p1, p2, p3, 64);
}
void Cmd_AngleTo32(Engine& e, int ev, int p1, int p2, int p3, int) {
  AngleTo(e, ev, p1, p2, p3, 32);
}
void Cmd_AngleTo16(Engine& e, int ev, int p1, int p2, int p3, int) {
  AngleTo(e, ev, p1, p2, p3, 16);
}
void Cmd_AngleTo4096(Engine& e, int ev, int p1, int p2, int p3, int) {
  AngleTo(e, ev, p1, p2, p3, 4096);
}

// Measures centre to centre, so offsets of 30 and 40 give 50, and an event's distance to itself is
// 0.
void Cmd_DistanceTo(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  EventRecord* target = TargetEvent(e, IO(e, run->body, p3, p2));
  if (target == nullptr) return;
  const Vec v = CentreVector(Char(run), Char(target));
  const double x = v.x, y = v.y;
  SetV(e, run->body, p1, std::sqrt(x * x + y * y));
}

// Angle and speed are the source here: the x and y velocity is overwritten from them and then
// added to the position in the same call.
void Cmd_StepForward(Engine& e, int ev, int, int, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = Char(run);
  const AngleState& a = e.shell.angles;
  c.cMAngle &= a.resolution.mask;
  c.cXadd = static_cast<float>(SinOf(a, c.cMAngle) * c.cMSpeed);
  c.cYadd = static_cast<float>(NegCosOf(a, c.cMAngle) * c.cMSpeed);
  c.cXnpos += c.cXadd;
  c.cYnpos += c.cYadd;
}

void Cmd_MoveAlong256(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  MoveAlong(e, ev, p1, p2, p3, p4, 256);
}
void Cmd_MoveAlong4096(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  MoveAlong(e, ev, p1, p2, p3, p4, 4096);
}

void Cmd_VelocityDir16(Engine& e, int ev, int p1, int, int, int) {
  VelocityDir(e, ev, p1, 16);
}
void Cmd_VelocityDir32(Engine& e, int ev, int p1, int, int, int) {
  VelocityDir(e, ev, p1, 32);
}
void Cmd_VelocityDir8(Engine& e, int ev, int p1, int, int, int) {
  VelocityDir(e, ev, p1, 8);
}

// Adds a push to the motion given by cMAngle and cMSpeed and stores the sum in that form only. The
// x and y velocity follows when Cmd_StepForward next runs.
void Cmd_AddVelocity(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = Char(run);
  const AngleState& as = e.shell.angles;
  const int32_t mask = as.resolution.mask;
  const int32_t a = IO(e, run->body, p2, p1) & mask;
  const double s = VO(e, run->body, p4, p3);
  const int32_t b = c.cMAngle & mask;
  const double speed = c.cMSpeed;
  const double x = SinOf(as, a) * s + SinOf(as, b) * speed;
  const double y = NegCosOf(as, a) * s + NegCosOf(as, b) * speed;
  const int units = as.resolution.units == 4096 ? 4096 : 256;
  // Truncated, not rounded; 0.0 - y keeps a cancelled velocity at direction 0.
  int32_t angle = TruncToInt(std::atan2(x, 0.0 - y) / (2 * std::numbers::pi / units));
  c.cMSpeed = static_cast<float>(std::sqrt(x * x + y * y));
  // atan2 is negative for the half turn toward negative x: -64 of 256 units becomes 192.
  if (angle < 0) angle = WrapAdd(angle, as.resolution.units);
  c.cMAngle = angle;
}

void Cmd_AddSpeedDir256(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = Char(run);
  const AngleState& a = e.shell.angles;
  const int32_t d = IO(e, run->body, p2, p1) & 255;
  // The push is a literal in hundredths, so 150 means 1.5. The variable p4 scales the old velocity
  // before the push is added: at 0.5 half of it is kept.
  const double s = p3 * 0.01;
  const double k = V(e, run->body, p4);
  c.cXadd = static_cast<float>(c.cXadd * k + a.sineTable256[d] * s);
  c.cYadd = static_cast<float>(c.cYadd * k - a.sineTable256[d + 64] * s);
  PolarFromVelocity(e, c);
}

void Cmd_TurnAndAccelerate(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = Char(run);
  const int32_t turn = IO(e, run->body, p2, p1);
  const double acceleration = VO(e, run->body, p4, p3);
  // The mask wraps the turn: with 256 units, 250 plus 10 gives 4. Only angle and speed change, and
  // the speed may go below 0.
  c.cMAngle = WrapAdd(c.cMAngle, turn) & e.shell.angles.resolution.mask;
  c.cMSpeed = static_cast<float>(c.cMSpeed + acceleration);
}

void Cmd_DistanceToLine(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  EventBody& b = run->body;
  Vec2f la, lb;
  // p4 names the first of four consecutive variables, x and y of one line point and then of the
  // other: 20 reads slots 20 to 23. With p4 0 both points keep their initial values.
  if (p4 != 0) {
    la = {SlotAfter(e, b, p4, 0), SlotAfter(e, b, p4, 1)};
    lb = {SlotAfter(e, b, p4, 2), SlotAfter(e, b, p4, 3)};
  }
  const Vec2f p = {V(e, b, p2), V(e, b, p3)};
  SetV(e, b, p1, LineDistance(la, lb, p));
}

// Has to run after the table's general fill, which would otherwise replace these handlers.
void RegisterDirectionSpeedCommands(Engine& e) {
  struct Entry {
    int number;
    CommandFn fn;
  };
  static constexpr Entry kEntries[] = {
      {46, Cmd_AimAt},           {48, Cmd_SetDirSpeed256},   {49, Cmd_AddSpeedDir256L},
      {55, Cmd_AngleTo256},      {56, Cmd_SetDirSpeed128},   {57, Cmd_AddSpeedDir128},
      {58, Cmd_AngleTo128},      {59, Cmd_SetDirSpeed64},    {60, Cmd_AddSpeedDir64},
      {61, Cmd_AngleTo64},       {62, Cmd_SetDirSpeed32},    {63, Cmd_AddSpeedDir32},
      {64, Cmd_AngleTo32},       {65, Cmd_SetDirSpeed16},    {66, Cmd_AddSpeedDir16},
      {67, Cmd_AngleTo16},       {71, Cmd_DistanceTo},       {85, Cmd_StepForward},
      {90, Cmd_MoveAlong256},    {110, Cmd_VelocityDir16},   {111, Cmd_AddVelocity},
      {113, Cmd_AddSpeedDir256}, {115, Cmd_VelocityDir32},   {125, Cmd_TurnAndAccelerate},
      {143, Cmd_VelocityDir8},   {207, Cmd_SetDirSpeed4096}, {208, Cmd_AddSpeed4096},
      {209, Cmd_AngleTo4096},    {223, Cmd_DistanceToLine},  {224, Cmd_MoveAlong4096},
  };
  for (const Entry& c : kEntries) e.runtime.commands.Set(c.number, c.fn);
}

}  // namespace tsl
