/*
 * Rewinds an event's running state from the start fields kept in the same body, so a restart needs
 * no other copy of them. The start fields themselves are only read here. Neither state nor kind is
 * touched, so a stopped event stays stopped.
 */
#include "runtime/init_event.h"

#include "engine.h"
#include "runtime/animation.h"
#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/route/route_nodes.h"

namespace tsl {

namespace {

// cPthEvt comes from event and save files unchecked, so only a real path event is read; any other
// link starts the follower at rest.
float StartPathSpeed(Engine& e, int32_t pathEvent) {
  if (pathEvent <= 0 || pathEvent >= EventCount(e)) return 0.0f;
  const EventRecord* path = EventAt(e, pathEvent);
  if (path == nullptr || path->kind != kKindPath) return 0.0f;
  const PathBody& p = path->body.path;
  // On a curve node FollowRoute reads cPtNSpd as progress that arrives at 1, so a route opening
  // with a curve must start from 0.
  return p.nodes[0].command == kRouteCurve ? 0.0f : p.defaultSpeed;
}

}  // namespace

void InitEvent(Engine& e, int ev) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return;
  CharacterBody& c = r->body.character;
  c.cXpos = c.cXnpos = static_cast<float>(c.cInitX);
  c.cYpos = c.cYnpos = static_cast<float>(c.cInitY);
  c.cZpos = c.cZnpos = static_cast<float>(c.startDepth);
  c.cXadd = c.cYadd = c.cZadd = 0.0f;
  c.cXlsadd = c.cYlsadd = 0.0f;

  c.cPtNPoi = 0;
  if (c.cPthEvt != 0) c.cPtNSpd = StartPathSpeed(e, c.cPthEvt);
  c.cPtWait = 0;
  c.routeOffsetX = c.routeOffsetY = 0;

  c.cNowAnm = c.startAnim;
  c.steppedAnim = c.startAnim;
  c.cNowFrm = c.startFrame;
  c.cAnmCnt = c.cAnimSp;

  c.blurFlag = 1;
  c.blurState[0] = c.blurState[1] = c.blurState[2] = 0.0f;

  c.cNowFlg = 0;
  // Any nonzero count marks the event as initialised and keeps the move kinds from resetting it
  // next frame.
  c.cScrCnt = 1;

  if (LinkedAnimation(e, c) != nullptr) {
    SetSourceRectFromFrame(c, c.startFrame);
  } else {
    c.dDrawX1 = c.baseX1;
    c.dDrawY1 = c.cAnimY;
    c.dDrawX2 = c.baseX2;
    c.dDrawY2 = c.baseY2;
  }
}

}  // namespace tsl
