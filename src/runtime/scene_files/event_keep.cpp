/*
 * Carries event data over a scene change by event index. KeepEventLocals copies locals and array
 * bodies out of the old events into SceneData's keep, and RestoreEventLocals writes them into the
 * new events and empties the keep. The keep has to outlive the replacement of the event array
 * between the two calls.
 */
#include "runtime/scene_files/event_keep.h"

#include <algorithm>
#include <cstring>

#include "engine.h"
#include "runtime/event_numbers.h"
#include "runtime/scene_files/file_reading.h"

namespace tsl {
namespace {

// Body offsets of the locals and of the keep flag.
constexpr size_t kDataCpAt = 0x03c;
// The sizes copied come from the arrays of EventKeepEntry, so offsets and array lengths must
// agree: 64 int32 values from 0x148 end at 0x248, where the next block starts, and 64 more end at
// 0x348.
constexpr size_t kFloatsAt = 0x0e8;
constexpr size_t kBAt = 0x148;
constexpr size_t kIAt = 0x248;
constexpr size_t kLAt = 0x348;

// Emitters are left out because their body is laid out differently, so these offsets would not
// hold locals.
bool HoldsLocals(const EventRecord& ev) {
  return ev.state > kStateLiveAbove && ev.kind != kKindEmitter && ev.kind != kKindPausedEmitter;
}

}  // namespace

void KeepEventLocals(Engine& e) {
  SceneData& d = e.runtime.scene;
  if (d.events.empty()) return;
  EventKeep& keep = d.keep;
  keep = {};
  keep.exists = true;
  const int64_t count = d.EventCount();
  keep.entries.resize(static_cast<size_t>(count));
  for (int64_t n = 0; n < count; ++n) {
    const EventRecord& ev = d.events[static_cast<size_t>(n)];
    EventKeepEntry& entry = keep.entries[static_cast<size_t>(n)];
    if (HoldsLocals(ev) && BodyInt32(ev.body.raw, kDataCpAt) != 0) {
      std::memcpy(entry.f, ev.body.raw + kFloatsAt, sizeof entry.f);
      std::memcpy(entry.b, ev.body.raw + kBAt, sizeof entry.b);
      std::memcpy(entry.i, ev.body.raw + kIAt, sizeof entry.i);
      std::memcpy(entry.l, ev.body.raw + kLAt, sizeof entry.l);
      entry.kept = 1;
    }
    // Tested apart from the locals, so cDataCp has no say in whether an array body is kept.
    if (ev.kind == kKindArray && ev.state == kStateKeptArray) {
      keep.arrayIndexes.push_back(static_cast<int32_t>(n));
      keep.arrayBodies.push_back(ev.body);
    }
  }
}

void RestoreEventLocals(Engine& e) {
  SceneData& d = e.runtime.scene;
  EventKeep& keep = d.keep;
  const int64_t count = d.EventCount();
  if (keep.exists) {
    // The scenes may differ in size: with 10 old events and 6 new ones, only indexes 0 to 5 are
    // restored.
    const int64_t common = std::min<int64_t>(count, static_cast<int64_t>(keep.entries.size()));
    for (int64_t n = 0; n < common; ++n) {
      EventRecord& ev = d.events[static_cast<size_t>(n)];
      const EventKeepEntry& entry = keep.entries[static_cast<size_t>(n)];
      // Entries that were not kept hold zeros, and copying them would wipe the locals the new
      // scene loaded.
      if (!entry.kept || !HoldsLocals(ev)) continue;
      std::memcpy(ev.body.raw + kFloatsAt, entry.f, sizeof entry.f);
      std::memcpy(ev.body.raw + kBAt, entry.b, sizeof entry.b);
      std::memcpy(ev.body.raw + kIAt, entry.i, sizeof entry.i);
      std::memcpy(ev.body.raw + kLAt, entry.l, sizeof entry.l);
    }
  }
  for (size_t k = 0; k < keep.arrayIndexes.size(); ++k) {
    const int32_t n = keep.arrayIndexes[k];
    // The body is replaced whole, so the new event must be an array too; its state is left as
    // loaded.
    if (n < count && d.events[static_cast<size_t>(n)].kind == kKindArray) {
      d.events[static_cast<size_t>(n)].body = keep.arrayBodies[k];
    }
  }
  // Emptying the keep makes a second restore do nothing.
  keep = {};
}

}  // namespace tsl
