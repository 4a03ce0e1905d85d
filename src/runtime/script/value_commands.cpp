/*
 * Assigns and calculates with event variables. The four arithmetic commands pass a small operation
 * to Arithmetic, which reads the operands from the running event and picks the destination slot;
 * Cmd_SetVar can write to another event instead.
 */
#include "runtime/script/value_commands.h"

#include "runtime/script/operands.h"

namespace tsl {

namespace {

// dest (p4, else p1) := V(p1) op VO(p2, p3), computed in double and rounded once.
template <typename Op>
void Arithmetic(Engine& e, int ev, int p1, int p2, int p3, int p4, Op op) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const double a = V(e, run->body, p1);
  const double b = VO(e, run->body, p2, p3);
  // Both operands are already read, so the destination may be either source slot. The operation
  // does the write itself, which lets division decline to write.
  op(e, run->body, p4 != 0 ? p4 : p1, a, b);
}

}  // namespace

void Cmd_SetVar(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  // Read from the running event before the current index changes, so the source never comes from
  // the target.
  const double v = VO(e, run->body, p2, p3);
  if (p4 == 0) {
    SetV(e, run->body, p1, v);
    return;
  }
  EventRecord* target = EventOperand(e, ev, p4);
  if (target == nullptr) return;
  // The setters that act on CurrentEventIndex then act on the target.
  int32_t& current = e.runtime.eventStep.currentEventIndex;
  const int32_t saved = current;
  current = p4;
  SetV(e, target->body, p1, v);
  // Without this the rest of the running script would keep acting on the target.
  current = saved;
}

void Cmd_Add(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Arithmetic(e, ev, p1, p2, p3, p4,
             [](Engine& en, EventBody& b, int d, double x, double y) { SetV(en, b, d, x + y); });
}

void Cmd_Mul(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Arithmetic(e, ev, p1, p2, p3, p4,
             [](Engine& en, EventBody& b, int d, double x, double y) { SetV(en, b, d, x * y); });
}

void Cmd_Sub(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Arithmetic(e, ev, p1, p2, p3, p4,
             [](Engine& en, EventBody& b, int d, double x, double y) { SetV(en, b, d, x - y); });
}

void Cmd_Div(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  Arithmetic(e, ev, p1, p2, p3, p4, [](Engine& en, EventBody& b, int d, double x, double y) {
    // Division by zero leaves the destination as it was, even when p4 names a separate slot.
    // Otherwise 7 with a literal 200 gives 3.5.
    if (y != 0.0) SetV(en, b, d, x / y);
  });
}

}  // namespace tsl
