#include "runtime/script/time_commands.h"

#include <cstdint>

#include "runtime/script/operands.h"

namespace tsl {

namespace {

int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

void Cmd_GetDateTime(Engine& e, int ev, int p1, int, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const plat::LocalTime t = e.host.GetLocalTime();
  const int values[8] = {t.year,   t.month,  t.day,          t.hour,
                         t.minute, t.second, t.milliseconds, t.dayOfWeek};
  for (int k = 0; k < 8; ++k) {
    const int64_t slot = int64_t{p1} + k;
    if (slot >= 0 && slot < kVariableSlotCount)
      SetV(e, run->body, static_cast<int>(slot), values[k]);
  }
}

// The counter runs through -p3 .. -1 once after a reset, then 1 .. p4 + 1 over and over, and the
// command fires when it starts each run. Literals from data may be extreme, so sums wrap.
void Cmd_Cycle(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  int32_t& fired = run->body.character.cRetVal;
  fired = 0;
  if (p1 == 0) return;
  if (TruncToInt(V(e, run->body, p1)) == 0) {
    SetV(e, run->body, p2, 0.0);
    return;
  }
  if (p2 == 0) return;
  int32_t c = TruncToInt(V(e, run->body, p2));
  if (c == 0) {
    c = WrapAdd(-1, static_cast<int32_t>(0u - static_cast<uint32_t>(p3)));
    fired = 1;
  }
  c = WrapAdd(c, 1);
  if (c == 0 || c > WrapAdd(p4, 1)) {
    SetV(e, run->body, p2, 1.0);
    fired = 1;
    return;
  }
  SetV(e, run->body, p2, c);
}

}  // namespace tsl
