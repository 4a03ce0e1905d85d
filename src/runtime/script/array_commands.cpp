/*
 * Reads and writes floats in groups of consecutive array events, addressed by the group's first
 * event and an element number that runs on from one event into the next. Each command clears the
 * running event's cRetVal first and sets it to 1 only once the access has succeeded.
 */
#include "runtime/script/array_commands.h"

#include <cstdint>

#include "runtime/event_numbers.h"
#include "runtime/script/operands.h"

namespace tsl {

namespace {

// Element i of the group at event `base`: only the event holding it must be an array event.
float* Element(Engine& e, int32_t base, int32_t i) {
  if (base < 0 || base >= EventCount(e) || i < 0) return nullptr;
  // Element kArrayEventElements is thus element 0 of the event after base. The sum is 64-bit so
  // that a large index cannot wrap back into range.
  const int64_t holder = int64_t{base} + i / kArrayEventElements;
  if (holder >= EventCount(e)) return nullptr;
  EventRecord* r = EventAt(e, static_cast<int>(holder));
  if (r == nullptr || r->kind != kKindArray) return nullptr;
  return &r->body.array.values[i % kArrayEventElements];
}

void Store(Engine& e, int ev, int32_t base, int32_t i, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  run->body.character.cRetVal = 0;
  const double v = VO(e, run->body, p3, p4);
  float* element = Element(e, base, i);
  if (element == nullptr) return;
  *element = static_cast<float>(v);
  run->body.character.cRetVal = 1;
}

}  // namespace

void Cmd_ArraySet(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Store(e, ev, p1, p2, p3, p4);
}

void Cmd_ArraySetAt(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  run->body.character.cRetVal = 0;
  Store(e, ev, p1, TruncToInt(V(e, run->body, p2)), p3, p4);
}

void Cmd_ArrayGet(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  run->body.character.cRetVal = 0;
  const float* element = Element(e, p2, IO(e, run->body, p3, p4));
  if (element == nullptr) return;
  // The result is stored before the status, so if p1 names cRetVal itself, the 1 is what remains.
  SetV(e, run->body, p1, *element);
  run->body.character.cRetVal = 1;
}

}  // namespace tsl
