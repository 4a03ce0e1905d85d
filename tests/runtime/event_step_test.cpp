// The per-frame step: which events each pass visits and in what order, the index the routines
// see, the direct draw of top-level characters, the frame-skip decision and the commit.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/event_fixture.h"
#include "runtime/event_kinds.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step.h"
#include "runtime/move_kinds.h"

namespace tsl::test {
namespace {

void LogVisit(Engine& e, char what, int i) {
  const EventRecord* r = EventAt(e, i);
  HostOf(e).visits.push_back({what, i, e.runtime.eventStep.currentEventIndex,
                              e.runtime.eventStep.outside.skipFlag,
                              r ? r->body.character.dXdwpos : 0.0f});
}
void RecordDraw(Engine& e, int i) {
  LogVisit(e, 'd', i);
}

// Every kind routine records its visit, then acts as the event's b[0] says: 1 jump:
// CurrentEventIndex := b[1]; 2 wake: event b[1] becomes an active character; 3 stop: the event
// itself becomes stopped; 4 back: CurrentEventIndex := i - 1 (forever).
void ScriptedKind(Engine& e, int i) {
  LogVisit(e, 'k', i);
  CharacterBody& c = EventAt(e, i)->body.character;
  if (c.b[0] == 1) e.runtime.eventStep.currentEventIndex = c.b[1];
  if (c.b[0] == 2) {
    EventRecord* t = EventAt(e, c.b[1]);
    t->state = kStateActive;
    t->kind = kKindCharacter;
  }
  if (c.b[0] == 3) EventAt(e, i)->state = kStateStopped;
  if (c.b[0] == 4) e.runtime.eventStep.currentEventIndex = i - 1;
}

struct StepFixture : EventFixture {
  // Every kind routine is the scripted one; every draw routine records its visit.
  void RecordEverything() {
    e.runtime.eventKinds.Fill(ScriptedKind);
    e.draw2d.drawFns.Fill(RecordDraw);
  }
  // An active character drawn directly (dLayer -1).
  void Drawable(int i) {
    Ev(i).state = kStateActive;
    Ev(i).kind = kKindCharacter;
    Char(i).dLayer = -1;
  }
  std::string Trace() const {
    std::string s;
    for (const auto& v : host.visits) {
      if (!s.empty()) s += ' ';
      s += v.what + std::to_string(v.index);
      if (v.current != v.index) s += "@" + std::to_string(v.current);
    }
    return s;
  }
};

TEST(EventStep, PassesVisitLiveEventsInOrderWithTheirIndexCurrent) {
  const struct {
    const char* name;
    int mainCount, preFirst, preCount;
    const char* trace;
  } kCases[] = {
      {"pre-pass range then main pass", 6, 5, 2, "k5 k6 k0 k1 k2 k3 k4 k5"},
      {"empty pre-pass range", 6, 5, 0, "k0 k1 k2 k3 k4 k5"},
      {"ranges beyond the array are cut to it", 1000, -5, 7, "k0 k1 k0 k1 k2 k3 k4 k5 k6 k7"},
      {"no main pass", 0, 2, 3, "k2 k3 k4"},
  };
  for (const auto& k : kCases) {
    StepFixture f;
    f.MakeScene(8, k.mainCount, k.preFirst, k.preCount);
    for (int i = 0; i < 8; ++i) f.Ev(i).state = i % 2 ? kStateStopped : kStateActive;
    f.RecordEverything();
    StepEvents(f.e);
    EXPECT_EQ(f.Trace(), k.trace) << k.name;
    EXPECT_EQ(f.e.runtime.eventStep.currentEventIndex, 8) << k.name;
  }
}

TEST(EventStep, RemovedEventsAndUnknownKindsRunNothing) {
  StepFixture f;
  f.MakeScene(6, 6);
  f.RecordEverything();
  const int32_t states[] = {100, 201, 299, 300, 400, 400};
  const int32_t kinds[] = {1, 1, 1, 17, -1, 2};
  for (int i = 0; i < 6; ++i) {
    f.Ev(i).state = states[i];
    f.Ev(i).kind = kinds[i];
  }
  StepEvents(f.e);
  EXPECT_EQ(f.Trace(), "k5");
}

TEST(EventStep, RoutinesThatMoveTheIndexOrChangeEventsSteerTheMainPass) {
  {
    StepFixture f;  // a jump from 1 to 4: 2 to 4 are skipped, and 4 is drawn in place of 1
    f.MakeScene(7, 7);
    f.RecordEverything();
    for (int i = 0; i < 7; ++i) f.Drawable(i);
    f.Char(1).b[0] = 1;
    f.Char(1).b[1] = 4;
    StepEvents(f.e);
    EXPECT_EQ(f.Trace(), "k0 d0 k1 d4 k5 d5 k6 d6");
  }
  {
    StepFixture f;  // events woken ahead of the pass are visited in it; a stopped one is not drawn
    f.MakeScene(5, 5);
    f.RecordEverything();
    f.Drawable(0);
    f.Char(0).b[0] = 2;
    f.Char(0).b[1] = 3;
    f.Drawable(1);
    f.Char(1).b[0] = 3;
    f.Char(3).dLayer = -1;
    StepEvents(f.e);
    EXPECT_EQ(f.Trace(), "k0 d0 k1 k3 d3");
    EXPECT_EQ(f.Ev(1).state, kStateStopped);
  }
  {
    StepFixture f;  // a routine that keeps moving the index back does not hang the frame
    f.MakeScene(4, 4, 1, 2);
    f.RecordEverything();
    f.Ev(2).state = kStateActive;
    f.Char(2).b[0] = 4;
    StepEvents(f.e);
    EXPECT_EQ(f.e.runtime.eventStep.currentEventIndex, 4);
    EXPECT_FALSE(f.host.visits.empty());
  }
}

TEST(EventStep, TopLevelCharactersAreDrawnAtTheOffsetPositionLoweredWhenNegative) {
  // (cXnpos, sOffs_X) -> dXdwpos while drawn and after.
  const struct {
    float x;
    int offset;
    uint32_t duringBits;
    float after;
  } kCases[] = {
      {102.5f, 0, std::bit_cast<uint32_t>(102.5f), 102.5f},
      {-20.0f, 0, std::bit_cast<uint32_t>(static_cast<float>(-20.0 - 0.999)),
       static_cast<float>(-20.0 - 0.999)},
      // -0.5 lowered in double precision and rounded once (in float it would be 0xBFBFDF3C).
      {-5.5f, 5, 0xBFBFDF3Bu, std::bit_cast<float>(0xBFBFDF3Bu) - 5.0f},
      {-3.5f, 5, std::bit_cast<uint32_t>(1.5f), -3.5f},
      {0.0f, 0, std::bit_cast<uint32_t>(0.0f), 0.0f},
  };
  for (const auto& k : kCases) {
    StepFixture f;
    f.MakeScene(1, 1);
    f.RecordEverything();
    f.Drawable(0);
    f.Char(0).cXnpos = k.x;
    f.Char(0).cYnpos = k.x;
    f.Outside().sOffsX = k.offset;
    StepEvents(f.e);
    ASSERT_EQ(f.host.visits.size(), 2u) << k.x;
    EXPECT_EQ(std::bit_cast<uint32_t>(f.host.visits[1].drawX), k.duringBits) << k.x;
    EXPECT_EQ(f.Char(0).dXdwpos, k.after) << k.x;
    EXPECT_EQ(f.Char(0).dYdwpos, k.x < 0 ? static_cast<float>(k.x - 0.999) : k.x) << k.x;
  }
}

TEST(EventStep, OnlyActiveTopLevelCharactersWithARoutineAreDrawn) {
  const struct {
    const char* name;
    int state, kind, layer, drawFn;
    bool drawn;
  } kCases[] = {
      {"active character, dLayer -1", 400, 1, -1, 3, true},
      {"member of layer 0", 400, 1, 0, 3, false},
      {"stopped", 300, 1, -1, 3, false},
      {"a layer event", 400, 11, -1, 3, false},
      {"draw slot past the table", 400, 1, -1, 49, false},
      {"negative draw slot", 400, 1, -1, -1, false},
  };
  for (const auto& k : kCases) {
    StepFixture f;
    f.MakeScene(1, 1);
    f.RecordEverything();
    f.Ev(0).state = k.state;
    f.Ev(0).kind = k.kind;
    f.Char(0).dLayer = k.layer;
    f.Char(0).dDrawFn = k.drawFn;
    f.Char(0).cXnpos = -2.0f;
    f.Char(0).dXdwpos = 77.0f;
    StepEvents(f.e);
    EXPECT_EQ(f.Trace(), k.drawn ? "k0 d0" : "k0") << k.name;
    // The slot outside the table still leaves the position lowered as for any drawn event.
    const bool placed = k.state == 400 && k.kind == 1 && k.layer == -1;
    EXPECT_EQ(f.Char(0).dXdwpos, placed ? static_cast<float>(-2.0 - 0.999) : 77.0f) << k.name;
  }
}

TEST(EventStep, FrameSkipDecisionFollowsTheClockAndTogglesHalfOnlyOnDrawnFrames) {
  StepFixture f;
  f.MakeScene(2, 0, 0, 1);
  f.RecordEverything();
  f.Ev(0).state = kStateActive;
  const struct {
    const char* name;
    int skipOn, vsync;
    uint32_t advance;
    int skip, half;
  } kFrames[] = {
      {"switched off: toggles", 0, 0, 100, 0, 1},
      {"first frame switched on skips", 1, 0, 5, 1, 1},
      {"32 ms later does not skip", 1, 0, 32, 0, 0},
      {"33 ms later skips", 1, 0, 33, 1, 0},
      {"18 ms with vertical sync does not skip", 1, 1, 18, 0, 1},
      {"19 ms with vertical sync skips", 1, 3, 19, 1, 1},
      {"switched off again: toggles whatever the time", 0, 0, 500, 0, 0},
      {"back on after a long pause skips", 1, 0, 1, 1, 0},
      {"clock wrap keeps an unsigned gap", 1, 0, 0, 0, 1},
  };
  for (const auto& k : kFrames) {
    f.Outside().sFrmSkp = k.skipOn;
    f.e.draw2d.display.vsyncMode = k.vsync;
    if (std::string(k.name).find("wrap") != std::string::npos) {
      f.e.runtime.eventStep.lastSkipDecision = 0xFFFFFFF0u;
      f.host.now = 0x0000000Au;  // 26 ms after, across the wrap
    } else {
      f.host.now += k.advance;
    }
    const int previousSkip = f.Outside().skipFlag;
    f.host.visits.clear();
    StepEvents(f.e);
    EXPECT_EQ(f.Outside().skipFlag, k.skip) << k.name;
    EXPECT_EQ(f.Outside().dHalfAB, k.half) << k.name;
    // The pre-pass runs before the decision and sees the previous frame's flag.
    ASSERT_FALSE(f.host.visits.empty()) << k.name;
    EXPECT_EQ(f.host.visits[0].skip, previousSkip) << k.name;
  }
}

TEST(EventStep, CommitPassCopiesPositionsOfLiveNonEmitterEvents) {
  StepFixture f;
  f.MakeScene(6, 2, 0, 0);  // events 2 to 5 lie outside both passes
  f.RecordEverything();
  const int32_t states[] = {400, 300, 400, 100, 400, 400};
  const int32_t kinds[] = {1, 0, 9, 1, 15, 16};
  for (int i = 0; i < 6; ++i) {
    f.Ev(i).state = states[i];
    f.Ev(i).kind = kinds[i];
    f.Char(i).dLayer = 0;
    f.Char(i).cXpos = 1.0f;
    f.Char(i).cYpos = 2.0f;
    f.Char(i).cZpos = 3.0f;
    f.Char(i).cXnpos = 11.5f;
    f.Char(i).cYnpos = -4.0f;
    f.Char(i).cZnpos = 9.0f;
  }
  f.Char(6).cXnpos = 50.0f;  // the spare record is outside the scene
  StepEvents(f.e);
  for (int i = 0; i < 6; ++i) {
    const bool committed = states[i] > 299 && kinds[i] != 15 && kinds[i] != 16;
    const CharacterBody& c = f.Char(i);
    EXPECT_EQ(c.cXlsadd, committed ? 10.5f : 0.0f) << i;
    EXPECT_EQ(c.cYlsadd, committed ? -6.0f : 0.0f) << i;
    EXPECT_EQ(c.cXpos, committed ? 11.5f : 1.0f) << i;
    EXPECT_EQ(c.cYpos, committed ? -4.0f : 2.0f) << i;
    EXPECT_EQ(c.cZpos, committed ? 9.0f : 3.0f) << i;
  }
  EXPECT_EQ(f.Char(6).cXpos, 0.0f);
}

TEST(EventStep, UnknownKindsAndMoveKindsLeaveTheArrayUntouched) {
  StepFixture f;
  f.MakeScene(10, 10);
  RegisterEventKindRoutines(f.e);
  RegisterMoveKinds(f.e);
  // Kinds outside the table; move kinds outside it and the paused ones; a kind without routine.
  const int32_t kinds[] = {17, -1, 1, 1, 1, 1, 1, 1, 1, 0};
  const int32_t moves[] = {1, 1, 12, -1, 4, 5, 7, 9, 11, 1};
  for (int i = 0; i < 10; ++i) {
    f.Ev(i).state = kStateActive;
    f.Ev(i).kind = kinds[i];
    CharacterBody& c = f.Char(i);
    c.moveKind = moves[i];
    c.dLayer = 0;
    c.cXnpos = c.cXpos = 3.0f;
    c.cXadd = 1.0f;
    c.cScrCnt = 5;
  }
  const std::vector<EventRecord> before = f.e.runtime.scene.events;
  StepEvents(f.e);
  EXPECT_EQ(std::memcmp(before.data(), f.e.runtime.scene.events.data(),
                        before.size() * sizeof(EventRecord)),
            0);
}

}  // namespace
}  // namespace tsl::test
