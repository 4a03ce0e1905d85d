// An engine on the in-process test host with a settable clock, an event array built by the test,
// and a log that the test's kind, move and draw routines write their visits into.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine.h"
#include "runtime/event_array.h"
#include "runtime/test_host.h"

namespace tsl::test {

class EventTestHost : public TestHost {
 public:
  uint32_t now = 0x10000;
  uint32_t TimeGetTime() override { return now; }

  struct Visit {
    char what;    // 'k' a kind routine, 'd' a draw routine
    int index;    // the index the routine was called with
    int current;  // CurrentEventIndex at the call
    int skip;     // the frame-skip flag at the call
    float drawX;  // dXdwpos of the event at the call
  };
  std::vector<Visit> visits;
};

inline EventTestHost& HostOf(Engine& e) {
  return static_cast<EventTestHost&>(e.host);
}

struct EventFixture {
  EventTestHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
  Engine& e = *engine;

  // N removed events of kind 0 and the spare record, all bytes 0 otherwise.
  void MakeScene(int n, int mainCount, int preFirst = 0, int preCount = 0) {
    SceneData& s = e.runtime.scene;
    s.events.assign(static_cast<size_t>(n) + 1, EventRecord{});
    for (EventRecord& r : s.events) r.state = 100;
    s.header.eventCount = n;
    s.header.mainCount = mainCount;
    s.header.preFirst = preFirst;
    s.header.preCount = preCount;
  }
  EventRecord& Ev(int i) { return *EventAt(e, i); }
  CharacterBody& Char(int i) { return Ev(i).body.character; }
  EventStepOutsideStandIn& Outside() { return e.runtime.eventStep.outside; }
};

}  // namespace tsl::test
