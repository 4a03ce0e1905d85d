// An engine with both variable tables registered and a scene of character events, and helpers
// that read the raw body bytes a variable should have written.
#pragma once

#include <cstdint>
#include <cstring>

#include "runtime/event_fixture.h"
#include "runtime/event_numbers.h"
#include "runtime/vars/variable_tables.h"

namespace tsl::test {

struct VarsFixture : EventFixture {
  explicit VarsFixture(int events = 20) {
    RegisterVariableGetters(e);
    RegisterVariableSetters(e);
    MakeScene(events, events);
    for (EventRecord& r : e.runtime.scene.events) {
      r.state = kStateActive;
      r.kind = kKindCharacter;
    }
  }
  float Get(EventBody& b, int slot) { return GetVariable(e, b, slot); }
  void Set(EventBody& b, int slot, float v) { SetVariable(e, b, slot, v); }
  float Get(int slot) { return GetVariable(e, Ev(0).body, slot); }
  void Set(int slot, float v) { SetVariable(e, Ev(0).body, slot, v); }
  void Running(int ev) { e.runtime.eventStep.currentEventIndex = ev; }
};

template <typename T>
T RawAt(const EventBody& b, int offset) {
  T v;
  std::memcpy(&v, b.raw + offset, sizeof v);
  return v;
}

inline uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

}  // namespace tsl::test
