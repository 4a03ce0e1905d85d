/*
 * Resolves variables that concern an event other than the body passed, starting from the event
 * step's current index. State access goes to the running event's record, and the two body finders
 * return nullptr when their index has no record.
 */
#include "runtime/vars/related_event_variables.h"

#include "runtime/event_array.h"

namespace tsl {

namespace {

int32_t Running(Engine& e) {
  return e.runtime.eventStep.currentEventIndex;
}

}  // namespace

float GetRunningState(Engine& e, EventBody&) {
  const EventRecord* r = EventAt(e, Running(e));
  return r != nullptr ? IntToVar(r->state) : 0.0f;
}

void SetRunningState(Engine& e, EventBody&, float v) {
  if (EventRecord* r = EventAt(e, Running(e))) r->state = VarToInt(v);
}

float GetRunningIndex(Engine& e, EventBody&) {
  return IntToVar(Running(e));
}

// The index belongs to the event step; a script cannot move it.
void SetRunningIndex(Engine&, EventBody&, float) {}

float GetParentIndex(Engine& e, EventBody& b) {
  return IntToVar(WrapAdd(b.character.cParent, Running(e)));
}

// Stores the parent relative to the running event: writing 10 while event 12 runs stores -2, which
// GetParentIndex turns back into 10.
void SetParentIndex(Engine& e, EventBody& b, float v) {
  b.character.cParent = WrapSub(VarToInt(v), Running(e));
}

EventBody* ParentEventBody(Engine& e, EventBody& b) {
  EventRecord* r = EventAt(e, WrapAdd(Running(e), b.character.cParent));
  return r != nullptr ? &r->body : nullptr;
}

// Unlike cParent, cActEvt is used as an absolute index.
EventBody* ActionEventBody(Engine& e, EventBody& b) {
  EventRecord* r = EventAt(e, b.character.cActEvt);
  return r != nullptr ? &r->body : nullptr;
}

}  // namespace tsl
