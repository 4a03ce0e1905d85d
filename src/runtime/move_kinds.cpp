/*
 * Moves characters each frame through routines held in a table indexed by move kind. They share
 * one order: initialise while cScrCnt is 0, then follow the route, add the velocity, and step the
 * animation or run the script, with each kind leaving out the steps it does not use.
 * Initialisation does not depend on the state, so a stopped event is still put at its start.
 */
#include "runtime/move_kinds.h"

#include "runtime/animation.h"
#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step_links.h"
#include "runtime/follow_route.h"
#include "runtime/init_event.h"
#include "runtime/script_run.h"

namespace tsl {

namespace {

void NoAction(Engine&, int) {}

// The routines called from here may move CurrentEventIndex but never the array, so a record
// pointer stays valid; the body is re-read after each call since those routines write it.
void Initialise(Engine& e, int ev, EventRecord& r) {
  if (r.body.character.cScrCnt == 0) InitEvent(e, ev);
}

void FollowRouteIfAny(Engine& e, int ev, EventRecord& r) {
  if (r.body.character.cPthEvt != 0) FollowRoute(e, ev);
}

void AddVelocity(CharacterBody& c) {
  c.cXnpos += c.cXadd;
  c.cYnpos += c.cYadd;
  c.cZnpos += c.cZadd;
}

// Checked before initialising, so an event without a valid container keeps cScrCnt at 0 and starts
// properly once one is linked.
bool HasScriptContainer(Engine& e, const EventRecord& r) {
  const EventRecord* container = EventAt(e, r.body.character.scriptContainer);
  return container != nullptr && container->kind == kKindScript;
}

void MoveAnim(Engine& e, int ev, bool stopAtEnd) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr || r->body.character.animDef == 0) return;
  if (r->body.character.cScrCnt == 0) {
    InitEvent(e, ev);
    r->body.character.cAnmCnt = r->body.character.cAnimSp;
  }
  if (r->state != kStateActive) return;
  FollowRouteIfAny(e, ev, *r);
  AddVelocity(r->body.character);
  // The loop stepper returns 0 when it wraps, so the once kind stops on the first frame.
  if (StepAnimationForwardLoop(e, r->body) == 0 && stopAtEnd) r->state = kStateStopped;
  r->body.character.cScrCnt += 1;
}

}  // namespace

void MovePathOnly(Engine& e, int ev) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  Initialise(e, ev, *r);
  if (r->state != kStateActive) return;
  // The velocity fields have no effect under this kind; only the route moves the event.
  FollowRouteIfAny(e, ev, *r);
  r->body.character.cScrCnt += 1;
}

void MoveRunScript(Engine& e, int ev) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr || !HasScriptContainer(e, *r)) return;
  Initialise(e, ev, *r);
  if (r->state == kStateActive) {
    FollowRouteIfAny(e, ev, *r);
    AddVelocity(r->body.character);
  }
  // Runs for a stopped event too; stopping holds back only the movement and the count. The state
  // is read again afterwards because the script may have changed it.
  RunScript(e, ev);
  if (r->state == kStateActive) r->body.character.cScrCnt += 1;
}

void MoveFollowMouse(Engine& e, int ev) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  if (r->body.character.cScrCnt == 0) {
    InitEvent(e, ev);
    PlaceMouse(e, r->body.character.cInitX, r->body.character.cInitY);
  }
  CharacterBody& c = r->body.character;
  c.cXnpos = static_cast<float>(MouseX(e));
  c.cYnpos = static_cast<float>(MouseY(e));
  // Without an animation the count stays at the 1 set by InitEvent, which is enough to keep the
  // cursor from being placed again.
  if (c.animDef != 0 && r->state == kStateActive) {
    StepAnimationForwardLoop(e, r->body);
    c.cScrCnt += 1;
  }
}

void RunEventScript(Engine& e, int ev) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr || !HasScriptContainer(e, *r)) return;
  Initialise(e, ev, *r);
  RunScript(e, ev);
  if (r->state == kStateActive) r->body.character.cScrCnt += 1;
}

void MoveAnimOnce(Engine& e, int ev) {
  MoveAnim(e, ev, true);
}
void MoveAnimLoop(Engine& e, int ev) {
  MoveAnim(e, ev, false);
}

void MoveFollowParent(Engine& e, int ev) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr || r->body.character.cParent == 0) return;
  // cParent is relative: event 12 with cParent -2 follows event 10.
  const EventRecord* p = EventAt(e, ev + r->body.character.cParent);
  if (p == nullptr) return;
  Initialise(e, ev, *r);
  CharacterBody& c = r->body.character;
  const CharacterBody& pc = p->body.character;
  c.cXnpos = pc.cXnpos + static_cast<float>(c.cInitX);
  c.cYnpos = static_cast<float>(c.cInitY) + pc.cYnpos;
  const bool shown = p->state == kStateActive && pc.cNowFrm == c.parentFrame;
  // Rewritten each frame, so a state set elsewhere does not last. Stopped events still get their
  // kind routine, which lets this one reappear: with parentFrame 3 it shows while an active parent
  // is on frame 3 and stops on frame 4.
  r->state = shown ? kStateActive : kStateStopped;
  if (shown) c.cScrCnt += 1;
}

void RegisterMoveKinds(Engine& e) {
  auto& t = e.runtime.moveKinds;
  t.Fill(NoAction);
  t.Set(kMovePathOnly, MovePathOnly);
  t.Set(kMoveRunScript, MoveRunScript);
  t.Set(kMoveFollowMouse, MoveFollowMouse);
  t.Set(kMoveScriptOnly, RunEventScript);
  t.Set(kMoveAnimOnce, MoveAnimOnce);
  t.Set(kMoveAnimLoop, MoveAnimLoop);
  t.Set(kMoveFollowParent, MoveFollowParent);
}

}  // namespace tsl
