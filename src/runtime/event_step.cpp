#include "runtime/event_step.h"

#include <algorithm>
#include <cstdint>

#include "core/draw_position.h"
#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step_links.h"
#include "runtime/script/script_interpreter.h"

namespace tsl {

namespace {

// Routines may move CurrentEventIndex backwards; a pass ends after this many visits per event
// so that such a loop cannot hang the frame.
constexpr int64_t kVisitsPerEvent = 64;

void RunKindRoutine(Engine& e, int i) {
  const EventRecord* r = EventAt(e, i);
  if (r == nullptr || r->state <= kStateLiveAbove) return;
  if (const EventKindFn routine = e.runtime.eventKinds.Slot(r->kind)) routine(e, i);
}

// The index after CurrentEventIndex; indexes below 0 hold no event, so they are passed over.
int NextIndex(const EventStepState& s) {
  return static_cast<int>(std::max<int64_t>(int64_t{s.currentEventIndex} + 1, 0));
}

void DrawIfTopLevel(Engine& e, int i) {
  EventRecord* r = EventAt(e, i);
  if (r == nullptr || r->kind != kKindCharacter || r->state != kStateActive) return;
  CharacterBody& c = r->body.character;
  if (c.dLayer != -1) return;
  if (Drawing3D(e)) SelectPointFilter3D(e);
  const float ox = static_cast<float>(DisplayOffsetX(e));
  const float oy = static_cast<float>(DisplayOffsetY(e));
  c.dXdwpos = LowerNegative(c.cXnpos + ox);
  c.dYdwpos = LowerNegative(c.cYnpos + oy);
  if (const DrawFn draw = e.draw2d.drawFns.Slot(c.dDrawFn)) draw(e, i);
  c.dXdwpos -= ox;
  c.dYdwpos -= oy;
}

void PrePass(Engine& e, int n) {
  EventStepState& s = e.runtime.eventStep;
  const int first = std::max(PrePassFirst(e), 0);
  const int end =
      static_cast<int>(std::min<int64_t>(int64_t{PrePassFirst(e)} + PrePassCount(e), int64_t{n}));
  const int64_t bound = kVisitsPerEvent * (int64_t{n} + 1);
  int64_t visits = 0;
  for (int i = first; i < end && visits < bound; ++visits) {
    s.currentEventIndex = i;
    RunKindRoutine(e, i);
    i = NextIndex(s);
  }
}

// Sets the skip flag and toggles dHalfAB on every frame that is not skipped.
void DecideFrameSkip(Engine& e) {
  EventStepState& s = e.runtime.eventStep;
  int& skip = FrameSkipFlag(e);
  int& half = HalfFrameToggle(e);
  skip = 0;
  if (FrameSkipSwitch(e) != 0) {
    const uint32_t now = e.host.TimeGetTime();
    const uint32_t since = now - s.lastSkipDecision;
    s.lastSkipDecision = now;
    if (since > (VsyncModeOf(e) != 0 ? 18u : 32u)) {
      skip = 1;
      return;
    }
  }
  half = 1 - half;
}

void MainPass(Engine& e, int n) {
  EventStepState& s = e.runtime.eventStep;
  const int end = std::min(MainPassCount(e), n);
  const int64_t bound = kVisitsPerEvent * (int64_t{n} + 1);
  int64_t visits = 0;
  s.currentEventIndex = 0;
  while (s.currentEventIndex < end && visits++ < bound) {
    RunKindRoutine(e, s.currentEventIndex);
    // The draw test looks at the event current after the routine.
    DrawIfTopLevel(e, s.currentEventIndex);
    s.currentEventIndex = NextIndex(s);
  }
}

void CommitPass(Engine& e, int n) {
  for (int i = 0; i < n; ++i) {
    EventRecord* r = EventAt(e, i);
    if (r->state <= kStateLiveAbove || r->kind == kKindEmitter || r->kind == kKindPausedEmitter) {
      continue;
    }
    CharacterBody& c = r->body.character;
    c.cXlsadd = c.cXnpos - c.cXpos;
    c.cYlsadd = c.cYnpos - c.cYpos;
    c.cXpos = c.cXnpos;
    c.cYpos = c.cYnpos;
    c.cZpos = c.cZnpos;
  }
  e.runtime.eventStep.currentEventIndex = n;
}

}  // namespace

void StepEvents(Engine& e) {
  BeginScriptFrame(e);
  const int n = EventCount(e);
  PrePass(e, n);
  DecideFrameSkip(e);
  MainPass(e, n);
  CommitPass(e, n);
}

}  // namespace tsl
