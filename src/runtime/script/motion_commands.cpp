/*
 * Moves and places events for script lines: the interpreter calls a handler by number with an
 * event index, and the handler looks up that event, and a parent or other partner if it needs one,
 * before it writes. An event that cannot be found ends the command with nothing changed. Setting a
 * velocity moves nothing by itself; Cmd_MoveByVelocity or Cmd_MoveWithParent has to run afterwards
 * to add it to the position. Commands that place an event on its parent also leave in cRetVal
 * whether that parent is active.
 */
#include "runtime/script/motion_commands.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "runtime/event_numbers.h"
#include "runtime/event_step_links.h"
#include "runtime/script/operands.h"
#include "shell/math/angle_rounding.h"
#include "shell/math/sine_tables.h"

namespace tsl {

namespace {

CharacterBody& Char(EventRecord* r) {
  return r->body.character;
}

// Parent, source and bounding events are scene events: the spare record is not one.
EventRecord* SceneEvent(Engine& e, int64_t index) {
  // The range test is made in 64 bits, before narrowing, so an extreme offset added to an event
  // index cannot wrap round into a valid one.
  return index >= 0 && index < EventCount(e) ? EventAt(e, static_cast<int>(index)) : nullptr;
}

// cParent is relative and 0 names the event itself.
EventRecord* ParentOf(Engine& e, int ev, const CharacterBody& c) {
  return SceneEvent(e, static_cast<int64_t>(ev) + c.cParent);
}

int32_t IsActive(const EventRecord* r) {
  return r->state == kStateActive ? 1 : 0;
}

// Margins come from scripts: the widened rectangle wraps rather than overflows.
int32_t Wrap(int64_t v) {
  // Keeps the low 32 bits, so 2147483648 becomes -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

}  // namespace

// Angle 0 points towards negative y and a quarter turn towards positive x. A distance of 250 is
// 2.5 units.
void MoveByAngle(Engine& e, CharacterBody& c, int32_t angle, int32_t distance) {
  const AngleState& s = e.shell.angles;
  // The mask brings negative angles and angles beyond a full turn into the table's range before
  // the lookup.
  const int a = angle & s.resolution.mask;
  const double d = distance * 0.01;
  c.cXnpos += static_cast<float>(SinOf(s, a) * d);
  c.cYnpos += static_cast<float>(NegCosOf(s, a) * d);
}

void Cmd_MoveByVelocity(Engine& e, int ev, int, int, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = Char(run);
  c.cXnpos += c.cXadd;
  c.cYnpos += c.cYadd;
  c.cZnpos += c.cZadd;
}

// A stopped or removed parent still lends its velocity.
void Cmd_MoveWithParent(Engine& e, int ev, int, int, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = Char(run);
  EventRecord* parent = nullptr;
  // With cParent 0 the lookup would return the event itself and its velocity would be added twice,
  // so that case skips it.
  if (c.cParent != 0) {
    parent = ParentOf(e, ev, c);
    // This return comes before the own velocity is added: an event whose parent index is out of
    // range does not move at all.
    if (parent == nullptr) return;
  }
  c.cXnpos += c.cXadd;
  c.cYnpos += c.cYadd;
  c.cZnpos += c.cZadd;
  if (parent == nullptr) return;
  const CharacterBody& p = Char(parent);
  c.cXnpos += p.cXadd;
  c.cYnpos += p.cYadd;
  c.cZnpos += p.cZadd;
}

// With p1 = 0 the view rectangle is anchored at event 0's now position, so it follows event 0.
void Cmd_KeepInside(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  EventRecord* anchor = SceneEvent(e, p1);
  if (run == nullptr || anchor == nullptr) return;
  const CharacterBody& a = Char(anchor);
  // Event 0 is exempt from this test; another anchor with cScrCnt 0 imposes no limits.
  if (p1 != 0 && a.cScrCnt == 0) return;
  int32_t left, top, right, bottom;
  // An anchor with dDwType 0 uses the view rectangle too, but still placed at its own position.
  if (p1 != 0 && a.dDwType != 0) {
    left = a.dDrawX1, top = a.dDrawY1, right = a.dDrawX2, bottom = a.dDrawY2;
  } else {
    const EventFileTrailer& view = e.runtime.scene.trailer;
    left = view.viewLeft, top = view.viewTop, right = view.viewRight, bottom = view.viewBottom;
  }
  // Positive margins widen the rectangle on both sides, negative ones shrink it: left 0, right 640
  // and p2 16 give -16 to 656. All four edges are computed before the event is written, because it
  // may be its own anchor.
  const float l = a.cXnpos + Wrap(static_cast<int64_t>(left) - p2);
  const float t = a.cYnpos + Wrap(static_cast<int64_t>(top) - p3);
  const float r = a.cXnpos + Wrap(static_cast<int64_t>(right) + p2);
  const float b = a.cYnpos + Wrap(static_cast<int64_t>(bottom) + p3);
  CharacterBody& c = Char(run);
  // A frame larger than the rectangle ends on its right and bottom edges.
  if (l > c.cXnpos) {
    c.cXnpos = l;
    // Only the blocked axis loses its velocity, so the event can still slide along the edge.
    c.cXadd = 0.0f;
  }
  if (t > c.cYnpos) {
    c.cYnpos = t;
    c.cYadd = 0.0f;
  }
  // This tests the position already corrected on the left. With edges 0 and 100 and a width of
  // 120, x = -5 becomes 0 and then -20.
  if (c.cXnpos + c.frameWidth > r) {
    c.cXnpos = r - c.frameWidth;
    c.cXadd = 0.0f;
  }
  if (c.cYnpos + c.frameHeight > b) {
    c.cYnpos = b - c.frameHeight;
    c.cYadd = 0.0f;
  }
}

void Cmd_MoveToMouse(Engine& e, int ev, int, int, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  Char(run).cXnpos = static_cast<float>(MouseX(e));
  Char(run).cYnpos = static_cast<float>(MouseY(e));
}

// Each link of a chain places the next one and hands it the summed angle.
void Cmd_PlaceNextAt(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  EventRecord* next = SceneEvent(e, static_cast<int64_t>(ev) + 1);
  if (run == nullptr || next == nullptr) return;
  const AngleState& s = e.shell.angles;
  // The angles are added unsigned so that extreme values wrap, and the mask then reduces the sum:
  // with a mask of 1023, 1000 + 100 gives 76.
  const uint32_t sum = static_cast<uint32_t>(TruncToInt(V(e, run->body, p1))) +
                       static_cast<uint32_t>(TruncToInt(V(e, run->body, p2)));
  const int32_t a = static_cast<int32_t>(sum) & s.resolution.mask;
  const double d = VO(e, run->body, p4, p3);
  Char(next).cXnpos = static_cast<float>(Char(run).cXnpos + SinOf(s, a) * d);
  Char(next).cYnpos = static_cast<float>(Char(run).cYnpos + NegCosOf(s, a) * d);
  // The sum goes into the same slot p1 of the next event, where that event's own run of this
  // command reads it as its base angle. Chains therefore need ascending event order.
  SetV(e, next->body, p1, a);
}

void Cmd_PlaceOnParent(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  EventRecord* parent = ParentOf(e, ev, Char(run));
  if (parent == nullptr) return;
  CharacterBody& c = Char(run);
  const CharacterBody& p = Char(parent);
  // The parent's position is the base, not the event's own, so repeated runs do not accumulate.
  c.cXnpos = p.cXnpos + c.cInitX + V(e, run->body, p1);
  c.cYnpos = p.cYnpos + c.cInitY + V(e, run->body, p2);
  c.cRetVal = IsActive(parent);
}

namespace {

// V(p1) and V(p2) := the parent's velocity, plus the own one when `combined`; the writes may
// change cParent, which is read again for cRetVal.
void ParentVelocity(Engine& e, int ev, int p1, int p2, bool combined) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // With cParent 0 the event is its own parent, and the combined form starts from twice its own
  // velocity.
  EventRecord* parent = ParentOf(e, ev, Char(run));
  if (parent == nullptr) return;
  CharacterBody& c = Char(run);
  const CharacterBody& p = Char(parent);
  SetV(e, run->body, p1, combined ? p.cXadd + c.cXadd : p.cXadd);
  // Computed after the first write, so a velocity changed by that write is seen here.
  SetV(e, run->body, p2, combined ? p.cYadd + c.cYadd : p.cYadd);
  parent = ParentOf(e, ev, c);
  // If the new cParent names no scene event, cRetVal keeps its earlier value.
  if (parent != nullptr) c.cRetVal = IsActive(parent);
}

}  // namespace

void Cmd_GetParentVelocity(Engine& e, int ev, int p1, int p2, int, int) {
  ParentVelocity(e, ev, p1, p2, false);
}

void Cmd_GetCombinedVelocity(Engine& e, int ev, int p1, int p2, int, int) {
  ParentVelocity(e, ev, p1, p2, true);
}

void Cmd_SetPosition(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // A nonzero p1 or p2 selects a variable; otherwise p3 or p4 counts in hundredths, so 12550 gives
  // 125.5.
  Char(run).cXnpos = static_cast<float>(VO(e, run->body, p1, p3));
  Char(run).cYnpos = static_cast<float>(VO(e, run->body, p2, p4));
}

void Cmd_SetVelocity(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  Char(run).cXadd = static_cast<float>(VO(e, run->body, p1, p3));
  Char(run).cYadd = static_cast<float>(VO(e, run->body, p2, p4));
}

// The zoom is f / (eye - z). With p1 and p2 both 10000, z = 0 gives 1 and z = 50 gives 2; beyond
// the eye the zoom turns negative.
void Cmd_PerspectiveZoom(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const double f = p1 != 0 ? p1 * 0.01 : 1000.0;
  const double eye = p2 != 0 ? p2 * 0.01 : 100.0;
  const double depth = Char(run).cZnpos - eye;
  // At the eye itself the quotient has no finite value, so the old zoom stays.
  if (depth == 0.0) return;
  Char(run).dZoom = static_cast<float>(-(f / depth));
}

void Cmd_FollowLinked(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  EventRecord* parent = ParentOf(e, ev, Char(run));
  if (parent == nullptr) return;
  CharacterBody& c = Char(run);
  const CharacterBody& p = Char(parent);
  // The offset runs from the parent's centre to the event's centre as it is at parent angle 0. It
  // is read before the position is overwritten, since the operands may name that position.
  const float dx = V(e, run->body, p1) + c.cInitX + c.cCentX - p.cCentX;
  const float dy = V(e, run->body, p2) + c.cInitY + c.cCentY - p.cCentY;
  // Puts the two centres together; the branches below then move the event out along the turned
  // offset.
  c.cXnpos = p.cXnpos + p.cCentX - c.cCentX;
  c.cYnpos = p.cYnpos + p.cCentY - c.cCentY;
  const AngleResolution& res = e.shell.angles.resolution;
  const double length = std::sqrt(static_cast<double>(dx * dx + dy * dy));
  if (p4 == 0) {
    // Taking dx first and -dy second measures the angle as MoveByAngle does: an offset straight up
    // gives 0.
    const int32_t a = RoundDirection(
        std::atan2(static_cast<double>(dx), -static_cast<double>(dy)) / res.radiansPerUnit,
        res.units);
    const int32_t turn =
        static_cast<int32_t>(static_cast<uint32_t>(p.dAngle) + static_cast<uint32_t>(a));
    // The length is cut to whole hundredths here: 2.236 moves the event by 2.23.
    MoveByAngle(e, c, turn, TruncToInt(100 * length));
  } else {
    // This branch keeps full precision instead of whole angle units. Its angle starts at positive
    // y and runs the opposite way to dAngle, which is why the parent's angle is subtracted.
    const double phi = std::atan2(static_cast<double>(dx), static_cast<double>(dy)) -
                       static_cast<double>(p.dAngle) / res.units * (2 * std::numbers::pi);
    c.cXnpos = static_cast<float>(c.cXnpos + std::sin(phi) * length);
    c.cYnpos = static_cast<float>(c.cYnpos + std::cos(phi) * length);
  }
  if (p3 != 0) c.dAngle = p.dAngle;
  c.cRetVal = IsActive(parent);
}

void Cmd_PlaceOnParentOrigin(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  EventRecord* parent = ParentOf(e, ev, Char(run));
  if (parent == nullptr) return;
  CharacterBody& c = Char(run);
  const CharacterBody& p = Char(parent);
  const float x = V(e, run->body, p1);
  // Unlike Cmd_PlaceOnParent, this lines up the centres and ignores cInitX and cInitY.
  c.cXnpos = x + Wrap(static_cast<int64_t>(p.cCentX) - c.cCentX) + p.cXnpos;
  const float y = V(e, run->body, p2);
  c.cYnpos = y + Wrap(static_cast<int64_t>(p.cCentY) - c.cCentY) + p.cYnpos;
  c.cRetVal = IsActive(parent);
}

void Cmd_AddMotionOf(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // The index is absolute: a literal 0 means event 0, not the running event.
  EventRecord* source = SceneEvent(e, IO(e, run->body, p2, p1));
  if (source == nullptr) return;
  CharacterBody& c = Char(run);
  const CharacterBody& s = Char(source);
  // p3 picks the axes: 0 both, 1 x only, 2 y only; other values move nothing.
  if (p3 == 0 || p3 == 1) c.cXnpos += s.cXlsadd;
  if (p3 == 0 || p3 == 2) c.cYnpos += s.cYlsadd;
}

void RegisterMotionCommands(Engine& e) {
  struct Entry {
    int number;
    CommandFn fn;
  };
  // Script lines carry these numbers, so changing one redirects existing scripts.
  static constexpr Entry kEntries[] = {
      {28, Cmd_MoveByVelocity},       {29, Cmd_MoveWithParent},       {35, Cmd_KeepInside},
      {84, Cmd_MoveToMouse},          {106, Cmd_PlaceNextAt},         {120, Cmd_PlaceOnParent},
      {121, Cmd_GetParentVelocity},   {122, Cmd_GetCombinedVelocity}, {134, Cmd_SetPosition},
      {135, Cmd_SetVelocity},         {201, Cmd_PerspectiveZoom},     {202, Cmd_FollowLinked},
      {231, Cmd_PlaceOnParentOrigin}, {258, Cmd_AddMotionOf},
  };
  for (const Entry& c : kEntries) e.runtime.commands.Set(c.number, c.fn);
}

}  // namespace tsl
