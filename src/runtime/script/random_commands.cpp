/*
 * Gives scripts random values and lets them seed the generator behind them. The value commands all
 * draw through Between, one draw each, and store the result in slot p1 of the running event. The
 * sequence depends on the seed and on the number of draws, so an added or skipped draw shifts
 * every later value.
 */
#include "runtime/script/random_commands.h"

#include <cstdint>

#include "platform/civil_date.h"
#include "runtime/script/operands.h"

namespace tsl {

namespace {

// One draw per execution, so that recorded games replay: 0 <= R < 1.
double Draw(Engine& e) {
  return e.runtime.random.Next() * (1.0 / 32768);
}

// The low limit can occur. Reversed limits work too: from 5 to 2, a draw of 0.5 gives 3.5. Equal
// limits still use up a draw.
double Between(Engine& e, double low, double high) {
  return low + (high - low) * Draw(e);
}

// The calendar time in seconds, low 32 bits, taken from the host's clock of the date.
int32_t CalendarSeconds(Engine& e) {
  const plat::LocalTime t = e.host.GetLocalTime();
  const int64_t seconds = plat::DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 +
                          t.minute * 60 + t.second;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seconds)));
}

}  // namespace

void Cmd_Random(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  SetV(e, run->body, p1, Between(e, p2 * 0.01, p3 * 0.01));
}

void Cmd_AddRandom(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const double x = V(e, run->body, p1);
  SetV(e, run->body, p1, x + Between(e, p2 * 0.01, p3 * 0.01));
}

void Cmd_SeedRandom(Engine& e, int ev, int p1, int p2, int, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  int32_t seed = IO(e, run->body, p2, p1);
  // A seed of zero or less asks for one from the clock.
  if (seed <= 0) seed = CalendarSeconds(e);
  // Keeps the seed actually used, including one taken from the clock.
  e.runtime.randomSeed = seed;
  e.runtime.random.Seed(static_cast<uint32_t>(seed));
}

void Cmd_RandomBetween(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const double low = V(e, run->body, p2);
  const double high = V(e, run->body, p3);
  // Both limits were read as plain values, not hundredths, before this write, so p1 may name
  // either limit's slot.
  SetV(e, run->body, p1, Between(e, low, high));
}

}  // namespace tsl
