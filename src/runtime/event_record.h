// One element of the event array as event data files and save files store it, byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/event_body.h"

namespace tsl {

struct EventRecord {
  int32_t state;  // EventState
  EventBody body;
  int32_t kind;  // EventKind
};
static_assert(offsetof(EventRecord, body) == 4);
static_assert(offsetof(EventRecord, kind) == 1028);
static_assert(sizeof(EventRecord) == 1032);

}  // namespace tsl
