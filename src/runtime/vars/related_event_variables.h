// Variables that reach another event through CurrentEventIndex: the running event's state and
// index, the absolute parent index, and the locals of the parent and of the action event.
#pragma once

#include "runtime/event_body.h"
#include "runtime/vars/event_variables.h"

namespace tsl {

float GetRunningState(Engine& e, EventBody& b);  // cNowSt
void SetRunningState(Engine& e, EventBody& b, float v);
float GetRunningIndex(Engine& e, EventBody& b);  // cEvtID
void SetRunningIndex(Engine& e, EventBody& b, float v);
float GetParentIndex(Engine& e, EventBody& b);  // cParID
void SetParentIndex(Engine& e, EventBody& b, float v);

// The event at CurrentEventIndex + cParent, or at cActEvt; nullptr outside the event array.
EventBody* ParentEventBody(Engine& e, EventBody& b);
EventBody* ActionEventBody(Engine& e, EventBody& b);

template <EventBody* (*Find)(Engine&, EventBody&), auto Array, int K>
struct RelatedFieldAt {
  static float Get(Engine& e, EventBody& b) {
    EventBody* t = Find(e, b);
    return t != nullptr ? FieldToVar((t->character.*Array)[K]) : 0.0f;
  }
  static void Set(Engine& e, EventBody& b, float v) {
    if (EventBody* t = Find(e, b)) VarToField((t->character.*Array)[K], v);
  }
};

}  // namespace tsl
