// The locals an event carries into the next scene (`cDataCp`), and the array events kept across
// a scene change (kind 4 in state 201). Built before the old scene is released, applied after the
// new one is loaded.
#pragma once

#include <cstdint>
#include <vector>

#include "engine_fwd.h"
#include "runtime/event_record.h"

namespace tsl {

struct EventKeepEntry {
  uint8_t kept = 0;
  float f[12] = {};
  int32_t b[64] = {};
  int32_t i[64] = {};
  int32_t l[32] = {};
};

struct EventKeep {
  bool exists = false;
  std::vector<EventKeepEntry> entries;  // one per event of the old scene
  std::vector<int32_t> arrayIndexes;    // the kept array events, with a copy of each body
  std::vector<EventBody> arrayBodies;
};

// Keeps the locals of every live, non-emitter event whose `cDataCp` is set, and the bodies of
// the kept array events. Nothing when there is no event array.
void KeepEventLocals(Engine& e);

// Puts the kept locals back into the events of the same index that are live and not emitters
// (whatever their own `cDataCp`), and the kept bodies into array events of the same index; then
// frees what was kept.
void RestoreEventLocals(Engine& e);

}  // namespace tsl
