// The operand notation the commands share: V(s) reads slot s of the running event, VO(s, n) is
// V(s) or the literal n hundredths, IO(s, n) is trunc(V(s)) or the literal n; jumps write the
// target minus one into the line counter so that the loop's increment lands on the target.
#pragma once

#include <cstdint>

#include "core/float_to_int.h"
#include "engine.h"
#include "runtime/event_array.h"
#include "runtime/vars/variable_tables.h"

namespace tsl {

inline float V(Engine& e, EventBody& b, int slot) {
  return GetVariable(e, b, slot);
}

// Literal hundredths are formed in double; the command rounds once when it writes.
inline double VO(Engine& e, EventBody& b, int slot, int literal) {
  return slot != 0 ? static_cast<double>(V(e, b, slot)) : literal * 0.01;
}

inline int32_t IO(Engine& e, EventBody& b, int slot, int literal) {
  return slot != 0 ? TruncToInt(V(e, b, slot)) : literal;
}

inline void SetV(Engine& e, EventBody& b, int slot, double value) {
  SetVariable(e, b, slot, static_cast<float>(value));
}

// Targets come from data: the counter wraps rather than overflows, and the loop ends the script
// when it leaves the container.
inline void Jump(EventBody& b, int32_t target) {
  b.character.lineCounter = static_cast<int32_t>(static_cast<uint32_t>(target) - 1u);
}

inline void JumpIfSet(EventBody& b, int32_t target) {
  if (target != 0) Jump(b, target);
}

// An event operand: 0 names the running event, others must name one of the scene's events.
inline EventRecord* EventOperand(Engine& e, int ev, int32_t index) {
  if (index == 0) return EventAt(e, ev);
  return index > 0 && index < EventCount(e) ? EventAt(e, index) : nullptr;
}

}  // namespace tsl
