/*
 * Steers the running script by moving its line counter or by calling another script. The handlers
 * read their operands through the running event's body, then use Jump, JumpIfSet or CallScript,
 * and a condition that selects no target leaves the counter alone. Loops keep their count in a
 * script variable, so it outlasts the single command.
 */
#include "runtime/script/flow_commands.h"

#include "runtime/event_numbers.h"
#include "runtime/script/operands.h"
#include "runtime/script/script_interpreter.h"
#include "runtime/vars/value_conversions.h"

namespace tsl {

namespace {

// 72, 233, 234: the event is trunc(V(p4)) or p3, 0 naming the running event.
void IfEventState(Engine& e, int ev, int p1, int p2, int p3, int p4, int32_t state) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const EventRecord* target = EventOperand(e, ev, IO(e, run->body, p4, p3));
  // Without a target event neither branch is taken.
  if (target == nullptr) return;
  if (target->state == state) {
    Jump(run->body, p1);
  } else {
    JumpIfSet(run->body, p2);
  }
}

// 16 and 261: the counter c of slot counts up to the limit, jumping back to p3 each time.
void LoopStep(Engine& e, EventBody& b, int slot, int32_t c, int32_t limit, int p3, int p4) {
  // With a limit of 3 and a counter starting at 0, the jump is taken at 0, 1 and 2; the fourth
  // arrival finds 3 and goes to p4. The counter stays at 3, so a script must set it back before
  // using the loop again.
  if (c < limit) {
    SetVariable(e, b, slot, IntToVar(WrapAdd(c, 1)));
    Jump(b, p3);
  } else {
    JumpIfSet(b, p4);
  }
}

// Keeps CallScript from being given an event that is not a script.
bool IsScript(Engine& e, int c) {
  const EventRecord* r = EventAt(e, c);
  return r != nullptr && r->kind == kKindScript;
}

}  // namespace

void Cmd_Nop(Engine&, int, int, int, int, int) {}

void Cmd_FirstRun(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  CharacterBody& c = run->body.character;
  if (run->state == kStateStopped) {
    // Ends the run while cNowFlg stays as it is, so a first run still pending is not used up by a
    // stopped event.
    c.lineCounter = kScriptLines;
  } else if (c.cNowFlg == 0) {
    JumpIfSet(run->body, p1);
    // From now on p2 is taken, until something clears the flag again.
    c.cNowFlg = 1;
  } else {
    JumpIfSet(run->body, p2);
  }
}

void Cmd_If(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // NaN compares unequal to 0, so it counts as true.
  if (V(e, run->body, p1) != 0.0f) {
    Jump(run->body, p2);
  } else {
    JumpIfSet(run->body, p3);
  }
}

void Cmd_Goto(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // A nonzero p2 makes the target computed, and p1 is then ignored.
  Jump(run->body, p2 != 0 ? TruncToInt(V(e, run->body, p2)) : p1);
}

void Cmd_End(Engine& e, int ev, int, int, int, int) {
  if (EventRecord* run = EventAt(e, ev)) run->body.character.lineCounter = kScriptLines;
}

void Cmd_Loop(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // The limit is the plain number p2. A counter of 2.9 counts as 2 and is written back as 3.
  LoopStep(e, run->body, p1, TruncToInt(V(e, run->body, p1)), p2, p3, p4);
}

void Cmd_LoopVar(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t c = TruncToInt(V(e, run->body, p1));
  // The limit is read anew on each pass, so the loop body may change it.
  LoopStep(e, run->body, p1, c, TruncToInt(V(e, run->body, p2)), p3, p4);
}

void Cmd_IfActive(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  IfEventState(e, ev, p1, p2, p3, p4, kStateActive);
}
void Cmd_IfStopped(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  IfEventState(e, ev, p1, p2, p3, p4, kStateStopped);
}
void Cmd_IfRemoved(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  IfEventState(e, ev, p1, p2, p3, p4, kStateRemoved);
}

void Cmd_IfInRange(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t v = TruncToInt(V(e, run->body, p1));
  // The upper bound is excluded: 2 and 5 accept 2, 3 and 4. Truncation comes first, so 4.9 still
  // matches.
  if (p2 <= v && v < p3) Jump(run->body, p4);
}

void Cmd_IfInRangeVar(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t v = TruncToInt(V(e, run->body, p1));
  const int32_t low = TruncToInt(V(e, run->body, p2));
  const int32_t high = TruncToInt(V(e, run->body, p3));
  // Bounds in reverse order match nothing.
  if (low <= v && v < high) Jump(run->body, p4);
}

void Cmd_CallScriptInRange(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr || !IsScript(e, p4)) return;
  const int32_t v = TruncToInt(V(e, run->body, p1));
  if (p2 <= v && v < p3) CallScript(e, ev, p4, 0, 0, 0);
}

void Cmd_CallScriptIf(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // A 0 in the chosen operand means no call, which makes either side optional.
  const int c = V(e, run->body, p1) != 0.0f ? p2 : p3;
  if (c != 0 && IsScript(e, c)) CallScript(e, ev, c, 0, 0, 0);
}

}  // namespace tsl
