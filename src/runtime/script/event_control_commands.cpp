/*
 * Changes the state, pause and position of scene events on behalf of script commands. Index ranges
 * pass through Clamp, and a small step or switch function then acts on one event at a time.
 * Spawning runs through SpawnSearch, which picks stopped characters, lets a callback place them
 * and then makes them active. Every start value has to be set before InitEvent, and exact
 * positions and velocities after it. RegisterEventControlCommands ties the handlers to their
 * command numbers.
 */
#include "runtime/script/event_control_commands.h"

#include <algorithm>
#include <cstdint>

#include "runtime/event_numbers.h"
#include "runtime/init_event.h"
#include "runtime/script/operands.h"
#include "runtime/vars/value_conversions.h"
#include "shell/math/sine_tables.h"

namespace tsl {

namespace {

// Guards access to body.character. The layer kinds are tested as one numeric range, so a kind
// constant inserted between the first and the last of them counts as having a character body too.
bool HasCharacterBody(int32_t kind) {
  return kind == kKindCharacter || (kind >= kKindLayer && kind <= kKindYSortedLayer);
}

// Pausing swaps the kind, so both kinds must count here, or stopping a paused emitter with reset
// would leave its derived value standing.
bool IsEmitter(int32_t kind) {
  return kind == kKindEmitter || kind == kKindPausedEmitter;
}

bool IsStoppedCharacter(const EventRecord& r) {
  return r.state == kStateStopped && r.kind == kKindCharacter;
}

bool IsActiveCharacter(const EventRecord& r) {
  return r.state == kStateActive && r.kind == kKindCharacter;
}

// Indexes from scripts are walked only inside the scene's events; 64 bits keep a last index of
// INT32_MAX from wrapping the loop.
struct Span {
  // Both ends are inclusive; lo above hi means an empty span.
  int64_t lo, hi;
};
// With 100 events, -5..200 becomes 0..99, while 7..3 stays as it is and the loops run zero times.
// A scene without events gives hi = -1, which is empty as well.
Span Clamp(Engine& e, int64_t first, int64_t last) {
  return {std::max<int64_t>(first, 0), std::min<int64_t>(last, int64_t{EventCount(e)} - 1)};
}

// Takes 64 bits so that a sum of index and offset can be checked before it is narrowed to int.
EventRecord* InScene(Engine& e, int64_t i) {
  return i >= 0 && i < EventCount(e) ? EventAt(e, static_cast<int>(i)) : nullptr;
}

// The partner table: paused routines do nothing, so the event keeps its state and stays live.
void Pause(EventRecord& r) {
  // An emitter carries its pause in the kind itself, a character in moveKind.
  if (r.kind == kKindEmitter) {
    r.kind = kKindPausedEmitter;
    return;
  }
  if (!HasCharacterBody(r.kind)) return;
  int32_t& m = r.body.character.moveKind;
  switch (m) {
    case kMovePathOnly:
      m = kMovePathOnlyPaused;
      break;
    case kMoveRunScript:
      m = kMoveRunScriptPaused;
      break;
    case kMoveScriptOnly:
      m = kMoveScriptOnlyPaused;
      break;
    case kMoveAnimOnce:
      m = kMoveAnimOncePaused;
      break;
    case kMoveAnimLoop:
      m = kMoveAnimLoopPaused;
      break;
    // Other move kinds, the paused ones included, stay as they are, so pausing twice equals
    // pausing once.
    default:
      break;
  }
}

// The exact inverse of Pause. The two switches must list the same pairs: a move kind added only to
// Pause could not be resumed here.
void Resume(EventRecord& r) {
  if (r.kind == kKindPausedEmitter) {
    r.kind = kKindEmitter;
    return;
  }
  if (!HasCharacterBody(r.kind)) return;
  int32_t& m = r.body.character.moveKind;
  switch (m) {
    case kMovePathOnlyPaused:
      m = kMovePathOnly;
      break;
    case kMoveRunScriptPaused:
      m = kMoveRunScript;
      break;
    case kMoveScriptOnlyPaused:
      m = kMoveScriptOnly;
      break;
    case kMoveAnimOncePaused:
      m = kMoveAnimOnce;
      break;
    case kMoveAnimLoopPaused:
      m = kMoveAnimLoop;
      break;
    default:
      break;
  }
}

using Switch = void (*)(EventRecord&);

// Leaves out the running event, so a script cannot pause itself through a range, and skips events
// whose state lies numerically below kStateStopped.
void SwitchRangeButSelf(Engine& e, int ev, int64_t first, int64_t last, Switch sw) {
  const Span s = Clamp(e, first, last);
  for (int64_t i = s.lo; i <= s.hi; ++i) {
    EventRecord& r = *EventAt(e, static_cast<int>(i));
    if (i != ev && r.state >= kStateStopped) sw(r);
  }
}

void SwitchOne(Engine& e, int ev, int p1, int p2, Switch sw) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t target = IO(e, run->body, p2, p1);
  // Target 0 stands for the whole scene except the running event, not for the running event
  // itself.
  if (target == 0) {
    SwitchRangeButSelf(e, ev, 0, int64_t{EventCount(e)} - 1, sw);
    return;
  }
  // A target named by number may be the running event, since only the range form leaves it out. An
  // index outside the scene is ignored.
  EventRecord* r = InScene(e, target);
  if (r != nullptr && r->state >= kStateStopped) sw(*r);
}

void SwitchRange(Engine& e, int ev, int p1, int p2, int p3, int p4, Switch sw) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // Zero has no special meaning here: it is simply index 0, unlike in SwitchOne and StateRange.
  const int32_t first = IO(e, run->body, p3, p1);
  const int32_t last = IO(e, run->body, p4, p2);
  SwitchRangeButSelf(e, ev, first, last, sw);
}

// The range of commands 9 to 11: first IO(p3, p1) with 0 the running event, last V(p4) or first.
using RangeStep = void (*)(Engine& e, int ev, int i, EventRecord& r, int reset);

void StateRange(Engine& e, int ev, int p1, int p2, int p3, int p4, RangeStep step) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  int32_t first = IO(e, run->body, p3, p1);
  // The replacement happens before the clamp. With ev = 5, a first of 0 and a last of 3 give 5..3,
  // which touches nothing; a first of -1 is clamped to 0 and gives 0..3.
  if (first == 0) first = ev;
  const int32_t last = p4 != 0 ? TruncToInt(V(e, run->body, p4)) : first;
  const Span s = Clamp(e, first, last);
  for (int64_t i = s.lo; i <= s.hi; ++i)
    step(e, ev, static_cast<int>(i), *EventAt(e, static_cast<int>(i)), p2);
}

void RemoveStep(Engine&, int, int, EventRecord& r, int reset) {
  // An event already removed is skipped entirely, so reset has no effect on it.
  if (r.state == kStateRemoved) return;
  r.state = kStateRemoved;
  if (HasCharacterBody(r.kind)) {
    // Set whether or not reset is asked for. Cmd_FirstRun takes any value but 0 as a later run, so
    // this event does not go through its first-run branch unless the flag is cleared.
    r.body.character.cNowFlg = 2;
    if (reset != 0) r.body.character.cScrCnt = 0;
  } else if (IsEmitter(r.kind) && reset != 0) {
    r.body.emitter.derived = 0;
  }
}

// Stopping leaves cNowFlg alone, unlike removal. Without reset only the state changes, so cScrCnt
// keeps its value for a later activation.
void StopStep(Engine&, int, int, EventRecord& r, int reset) {
  if (r.state == kStateStopped) return;
  r.state = kStateStopped;
  if (reset == 0) return;
  if (HasCharacterBody(r.kind)) r.body.character.cScrCnt = 0;
  if (IsEmitter(r.kind)) r.body.emitter.derived = 0;
}

void ActivateStep(Engine& e, int ev, int i, EventRecord& r, int reset) {
  if (r.state == kStateActive) return;
  r.state = kStateActive;
  if (HasCharacterBody(r.kind)) {
    // Records who activated the event. An event that activates itself keeps the activator it
    // already had.
    if (i != ev) r.body.character.cActEvt = ev;
    // Without reset the character goes on with the values it had when it left the active state.
    if (reset != 0) InitEvent(e, i);
  } else if (IsEmitter(r.kind) && reset != 0) {
    r.body.emitter.derived = 0;
  }
}

void FindFirst(Engine& e, int ev, int p1, int p2, int32_t state) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  int32_t& ret = run->body.character.cRetVal;
  // Cleared before the search, so an empty span or a search without a match leaves 0.
  ret = 0;
  const Span s = Clamp(e, p1, p2);
  for (int64_t i = s.lo; i <= s.hi; ++i) {
    const EventRecord& r = *EventAt(e, static_cast<int>(i));
    if (r.kind == kKindCharacter && r.state == state) {
      ret = static_cast<int32_t>(i);
      return;
    }
  }
}

// Walks p1 up to p2 or p2 down to p1 over the stopped characters, placing each and activating it
// for the running event, until `limit` are spawned (a limit of 0 or below never matches).
template <typename Act>
void SpawnSearch(Engine& e, int ev, int p1, int p2, bool down, bool parentless, int32_t limit,
                 Act act) {
  const Span s = Clamp(e, p1, p2);
  int32_t count = 0;
  for (int64_t k = 0; k <= s.hi - s.lo; ++k) {
    // Both directions share one loop over k. For the span 10..12, down visits 12, 11, 10 and up
    // visits 10, 11, 12.
    const int c = static_cast<int>(down ? s.hi - k : s.lo + k);
    EventRecord& r = *EventAt(e, c);
    // A parentless search passes over characters linked to another event, and they do not count
    // towards the limit.
    if (!IsStoppedCharacter(r) || (parentless && r.body.character.cParent != 0)) continue;
    act(c, r.body.character);
    // State and activator are written after act, so they hold whatever InitEvent inside act does
    // to them.
    r.state = kStateActive;
    r.body.character.cActEvt = ev;
    if (++count == limit) return;
  }
}

// Start values, InitEvent, then the exact positions at the running event plus (dx, dy).
void PlaceWithOffset(Engine& e, const CharacterBody& run, int c, float dx, float dy) {
  CharacterBody& s = EventAt(e, c)->body.character;
  // The start values are whole numbers: a running event at 100.75 with dx 0.5 gives 101.
  s.cInitX = TruncToInt(dx + run.cXnpos);
  s.cInitY = TruncToInt(dy + run.cYnpos);
  s.startDepth = TruncToInt(run.cZnpos);
  InitEvent(e, c);
  // Written after InitEvent so that the fraction dropped from the start value comes back: 101.25
  // in the example above, in both the next and the committed position.
  s.cXnpos = s.cXpos = dx + run.cXnpos;
  s.cYnpos = s.cYpos = dy + run.cYnpos;
  s.cZnpos = s.cZpos = run.cZnpos;
}

void SpawnOffset(Engine& e, int ev, int p1, int p2, int p3, int p4, bool down) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // The offsets come from two neighbouring variables, p4 and p4 + 1. They are read once before the
  // search, so all characters of one command get the same offset.
  const float dx = V(e, run->body, p4);
  const float dy = V(e, run->body, p4 + 1);
  const CharacterBody& self = run->body.character;
  SpawnSearch(e, ev, p1, p2, down, false, p3,
              [&](int c, CharacterBody&) { PlaceWithOffset(e, self, c, dx, dy); });
}

// Modes 1 and 2 place c at the running event, 3 and 4 so that the centres coincide; 2 and 4
// also take its velocity. Other modes activate c where it is.
void PlaceByMode(Engine& e, const CharacterBody& run, int c, int mode, bool depth) {
  // Leaves before InitEvent, yet SpawnSearch still activates the character, which then goes on
  // with its old values.
  if (mode < 1 || mode > 4) return;
  CharacterBody& s = EventAt(e, c)->body.character;
  const bool centred = mode >= 3;
  // The difference of the two centre offsets. A running event at x 100 with cCentX 16 and a
  // character with cCentX 8 give cx = 8, so the character lands at 108 and both centres lie at
  // 116.
  const int32_t cx = centred ? WrapSub(run.cCentX, s.cCentX) : 0;
  const int32_t cy = centred ? WrapSub(run.cCentY, s.cCentY) : 0;
  s.cInitX = WrapAdd(TruncToInt(run.cXnpos), cx);
  s.cInitY = WrapAdd(TruncToInt(run.cYnpos), cy);
  if (depth) s.startDepth = TruncToInt(run.cZnpos);
  InitEvent(e, c);
  s.cXnpos = s.cXpos = centred ? run.cXnpos + static_cast<float>(cx) : run.cXnpos;
  s.cYnpos = s.cYpos = centred ? run.cYnpos + static_cast<float>(cy) : run.cYnpos;
  if (depth) s.cZnpos = s.cZpos = run.cZnpos;
  // Copied after InitEvent, so that the initialisation cannot replace the velocity taken over.
  if (mode == 2 || mode == 4) {
    s.cXadd = run.cXadd;
    s.cYadd = run.cYadd;
    if (depth) s.cZadd = run.cZadd;
  }
}

// Here p3 is the spawn limit and p4 the placement mode, both used as plain numbers.
void SpawnByMode(Engine& e, int ev, int p1, int p2, int p3, int p4, bool down, bool depth,
                 bool parentless) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const CharacterBody& self = run->body.character;
  SpawnSearch(e, ev, p1, p2, down, parentless, p3,
              [&](int c, CharacterBody&) { PlaceByMode(e, self, c, p4, depth); });
}

void WakeRange(Engine& e, int ev, int p1, int p2, int p3, bool down) {
  if (EventAt(e, ev) == nullptr) return;
  SpawnSearch(e, ev, p1, p2, down, false, p3, [&](int c, CharacterBody& s) {
    InitEvent(e, c);
    // The parent is stored as a distance, not an index: ev 10 waking event 14 stores -4, and
    // Parent adds it back to reach 10. It is set after InitEvent so that the link stands.
    s.cParent = WrapSub(ev, c);
  });
}

// A cParent of 0 yields the event itself. The sum is taken in 64 bits, so a large offset falls
// outside the scene instead of wrapping into it.
EventRecord* Parent(Engine& e, int ev, EventRecord& run) {
  return InScene(e, int64_t{ev} + run.body.character.cParent);
}

}  // namespace

void RemoveEvents(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  StateRange(e, ev, p1, p2, p3, p4, RemoveStep);
}

void StopEvents(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  StateRange(e, ev, p1, p2, p3, p4, StopStep);
}

void ActivateEvents(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  StateRange(e, ev, p1, p2, p3, p4, ActivateStep);
}

void Cmd_InitEvent(Engine& e, int ev, int, int, int, int) {
  InitEvent(e, ev);
}

void Cmd_FindRemoved(Engine& e, int ev, int p1, int p2, int, int) {
  FindFirst(e, ev, p1, p2, kStateRemoved);
}

void Cmd_FindStopped(Engine& e, int ev, int p1, int p2, int, int) {
  FindFirst(e, ev, p1, p2, kStateStopped);
}

void Cmd_SpawnOffset3DUp(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SpawnByMode(e, ev, p1, p2, p3, p4, false, true, false);
}

void Cmd_SpawnOffsetUp(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SpawnOffset(e, ev, p1, p2, p3, p4, false);
}

void Cmd_PauseEvent(Engine& e, int ev, int p1, int p2, int, int) {
  SwitchOne(e, ev, p1, p2, Pause);
}

void Cmd_ResumeEvent(Engine& e, int ev, int p1, int p2, int, int) {
  SwitchOne(e, ev, p1, p2, Resume);
}

void Cmd_StopActive(Engine& e, int, int p1, int p2, int p3, int p4) {
  const Span s = Clamp(e, p1, p2);
  int32_t count = 0;
  for (int64_t i = s.lo; i <= s.hi; ++i) {
    EventRecord& r = *EventAt(e, static_cast<int>(i));
    if (!IsActiveCharacter(r)) continue;
    r.state = kStateStopped;
    if (p4 != 0) r.body.character.cScrCnt = 0;
    // A p3 of 0 or below never equals the count, so the whole range is stopped.
    if (++count == p3) return;
  }
}

void Cmd_SpawnOffset3DDown(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SpawnByMode(e, ev, p1, p2, p3, p4, true, true, false);
}

void Cmd_SpawnOffsetDown(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SpawnOffset(e, ev, p1, p2, p3, p4, true);
}

void Cmd_CountActive(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  run->body.character.cRetVal = 0;
  const Span s = Clamp(e, p1, p2);
  int32_t count = 0;
  for (int64_t i = s.lo; i <= s.hi; ++i)
    if (IsActiveCharacter(*EventAt(e, static_cast<int>(i)))) ++count;
  if (p3 != 0) SetVariable(e, run->body, p3, static_cast<float>(count));
  // Written after the variable, so cRetVal ends up holding the count whatever the SetVariable call
  // changed.
  run->body.character.cRetVal = count;
}

void Cmd_SpawnFan(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  EventBody& b = run->body;
  // Four neighbouring variables from p3 on describe the fan: count, first angle, speed and angle
  // step.
  const int32_t n = TruncToInt(V(e, b, p3));
  int32_t a = TruncToInt(V(e, b, p3 + 1));
  const float speed = V(e, b, p3 + 2);
  const int32_t step = TruncToInt(V(e, b, p3 + 3));
  const float dx = V(e, b, p4);
  const float dy = V(e, b, p4 + 1);
  const AngleState& angles = e.shell.angles;
  // The first event found is always spawned, whatever n says.
  SpawnSearch(e, ev, p1, p2, false, false, std::max(n, 1), [&](int c, CharacterBody& s) {
    PlaceWithOffset(e, b.character, c, dx, dy);
    // Brings the angle back into one turn before each lookup, also after a negative step. With a
    // mask of 255, a start of 250 and a step of 10, the second character gets 260 & 255 = 4.
    a &= angles.resolution.mask;
    s.cXadd = static_cast<float>(SinOf(angles, a) * speed);
    s.cYadd = static_cast<float>(NegCosOf(angles, a) * speed);
    // The polar pair is stored along with cXadd and cYadd so that both describe the same velocity.
    s.cMAngle = a;
    s.cMSpeed = speed;
    a = WrapAdd(a, step);
  });
}

void Cmd_SpawnAtSelf(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SpawnByMode(e, ev, p1, p2, p3, p4, false, false, true);
}

void Cmd_WakeRangeUp(Engine& e, int ev, int p1, int p2, int p3, int) {
  WakeRange(e, ev, p1, p2, p3, false);
}

void Cmd_WakeRangeDown(Engine& e, int ev, int p1, int p2, int p3, int) {
  WakeRange(e, ev, p1, p2, p3, true);
}

void Cmd_StateFromParent(Engine& e, int ev, int, int, int, int) {
  EventRecord* run = InScene(e, ev);
  if (run == nullptr) return;
  const EventRecord* parent = Parent(e, ev, *run);
  if (parent != nullptr) run->state = parent->state;
}

void Cmd_ShowWithParent(Engine& e, int ev, int, int, int, int) {
  EventRecord* run = InScene(e, ev);
  // An event without a parent keeps its state; otherwise Parent would return the event itself.
  if (run == nullptr || run->body.character.cParent == 0) return;
  const EventRecord* parent = Parent(e, ev, *run);
  if (parent == nullptr) return;
  // A parent that is stopped, removed or on another frame stops this event, so its state follows
  // the parent's frame on each call.
  const bool shown = parent->state == kStateActive &&
                     parent->body.character.cNowFrm == run->body.character.parentFrame;
  run->state = shown ? kStateActive : kStateStopped;
}

void Cmd_SetEventByte(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  // The unsigned cast turns a negative p1 into a huge number, so the one comparison below rejects
  // both ends.
  const uint32_t byte = static_cast<uint32_t>(p1);
  if (byte >= sizeof(CharacterBody::formatText)) return;
  EventRecord* run = EventAt(e, ev);
  EventRecord* target = EventOperand(e, ev, p4);
  if (run == nullptr || target == nullptr) return;
  // The value is read through the running event but written to the target. Only the low eight bits
  // are kept: 300 is stored as 44.
  const int32_t v = IO(e, run->body, p2, p3);
  target->body.character.formatText[byte] = static_cast<char>(static_cast<uint8_t>(v & 0xFF));
}

void Cmd_PauseRange(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SwitchRange(e, ev, p1, p2, p3, p4, Pause);
}

void Cmd_ResumeRange(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  SwitchRange(e, ev, p1, p2, p3, p4, Resume);
}

void RegisterEventControlCommands(Engine& e) {
  struct Entry {
    int number;
    CommandFn fn;
  };
  // A new handler needs a row here to be reachable by its number.
  static constexpr Entry kEntries[] = {
      {9, RemoveEvents},          {10, StopEvents},          {11, ActivateEvents},
      {17, Cmd_InitEvent},        {24, Cmd_FindRemoved},     {25, Cmd_FindStopped},
      {34, Cmd_SpawnOffset3DUp},  {77, Cmd_SpawnOffsetUp},   {78, Cmd_PauseEvent},
      {79, Cmd_ResumeEvent},      {82, Cmd_StopActive},      {87, Cmd_SpawnOffset3DDown},
      {88, Cmd_SpawnOffsetDown},  {89, Cmd_CountActive},     {123, Cmd_SpawnFan},
      {144, Cmd_SpawnAtSelf},     {180, Cmd_WakeRangeUp},    {181, Cmd_WakeRangeDown},
      {232, Cmd_StateFromParent}, {236, Cmd_ShowWithParent}, {237, Cmd_SetEventByte},
      {264, Cmd_PauseRange},      {265, Cmd_ResumeRange},
  };
  for (const Entry& c : kEntries) e.runtime.commands.Set(c.number, c.fn);
}

}  // namespace tsl
