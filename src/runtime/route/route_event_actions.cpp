/*
 * Changes the state of one event on behalf of a route node. Each action resolves the target index,
 * gives up when it is out of range or the event already has the wanted state, and then resets the
 * body fields that belong to the event's kind.
 */
#include "runtime/route/route_event_actions.h"

#include "engine.h"
#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/init_event.h"

namespace tsl {

namespace {

bool HasCharacterBody(int32_t kind) {
  return kind == kKindCharacter || (kind >= kKindLayer && kind <= kKindYSortedLayer);
}

bool IsEmitter(int32_t kind) {
  return kind == kKindEmitter || kind == kKindPausedEmitter;
}

// With follower 7, target 0 gives 7 and target 3 gives 3, so event 0 can be reached only when it
// is itself the follower.
int TargetIndex(int follower, int target) {
  return target == 0 ? follower : target;
}

EventRecord* Target(Engine& e, int index) {
  return index >= 0 && index < EventCount(e) ? EventAt(e, index) : nullptr;
}

}  // namespace

void RouteRemoveEvent(Engine& e, int follower, int target) {
  EventRecord* r = Target(e, TargetIndex(follower, target));
  if (r == nullptr || r->state == kStateRemoved) return;
  r->state = kStateRemoved;
  if (HasCharacterBody(r->kind)) {
    r->body.character.cNowFlg = 2;
    r->body.character.cScrCnt = 0;
  }
  if (IsEmitter(r->kind)) r->body.emitter.derived = 0;
}

void RouteStopEvent(Engine& e, int follower, int target) {
  EventRecord* r = Target(e, TargetIndex(follower, target));
  if (r == nullptr || r->state == kStateStopped) return;
  r->state = kStateStopped;
  if (HasCharacterBody(r->kind)) r->body.character.cScrCnt = 0;
  if (IsEmitter(r->kind)) r->body.emitter.derived = 0;
}

void RouteActivateEvent(Engine& e, int follower, int target) {
  const int index = TargetIndex(follower, target);
  EventRecord* r = Target(e, index);
  if (r == nullptr || r->state == kStateActive) return;
  r->state = kStateActive;
  if (HasCharacterBody(r->kind)) {
    // An event that activates itself keeps its earlier cActEvt. The state and cActEvt are both
    // written before InitEvent runs on the event.
    if (index != follower) r->body.character.cActEvt = follower;
    InitEvent(e, index);
  }
  if (IsEmitter(r->kind)) r->body.emitter.derived = 0;
}

}  // namespace tsl
