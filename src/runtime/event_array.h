// The one place that knows where the scene's event array and its header live. Indexes from data
// and scripts reach records only through EventAt, which finds nothing outside 0 to N.
#pragma once

#include <cstdint>

#include "engine.h"
#include "runtime/event_record.h"

namespace tsl {

// N: the events of the scene; the array holds N + 1 records, record N being the spare.
inline int EventCount(const Engine& e) {
  return static_cast<int>(e.runtime.scene.EventCount());
}

// Record i for i in 0 to N (N is the spare record), else nullptr.
inline EventRecord* EventAt(Engine& e, int i) {
  auto& records = e.runtime.scene.events;
  return i >= 0 && static_cast<size_t>(i) < records.size() ? &records[i] : nullptr;
}

inline int32_t MainPassCount(const Engine& e) {
  return e.runtime.scene.header.mainCount;
}
inline int32_t PrePassFirst(const Engine& e) {
  return e.runtime.scene.header.preFirst;
}
inline int32_t PrePassCount(const Engine& e) {
  return e.runtime.scene.header.preCount;
}

}  // namespace tsl
