#include "runtime/script/transfer_commands.h"

#include <cstdint>

#include "runtime/script/operands.h"

namespace tsl {

namespace {

// An absolute event index from a script: one of the scene's events, else nothing.
EventRecord* SceneEvent(Engine& e, int64_t index) {
  return index >= 0 && index < EventCount(e) ? EventAt(e, static_cast<int>(index)) : nullptr;
}

// The variables that act on CurrentEventIndex then act on the event accessed.
class CurrentEventSwitch {
 public:
  CurrentEventSwitch(Engine& e, int32_t index)
      : current_(e.runtime.eventStep.currentEventIndex), saved_(current_) {
    current_ = index;
  }
  ~CurrentEventSwitch() { current_ = saved_; }
  CurrentEventSwitch(const CurrentEventSwitch&) = delete;
  CurrentEventSwitch& operator=(const CurrentEventSwitch&) = delete;

 private:
  int32_t& current_;
  int32_t saved_;
};

}  // namespace

void Cmd_GetVarFrom(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  int64_t index = p2 < 0 ? int64_t{ev} - 1 : p2 == 0 ? int64_t{ev} + 1 : p2;
  if (p4 != 0) index = TruncToInt(V(e, run->body, p4));
  EventRecord* source = SceneEvent(e, index);
  if (source == nullptr) return;
  float v;
  {
    CurrentEventSwitch current(e, static_cast<int32_t>(index));
    v = V(e, source->body, p3);
  }
  SetV(e, run->body, p1, v);
}

void Cmd_SetVarOn(Engine& e, int ev, int p1, int p2, int p3, int p4) {
  EventRecord* run = EventAt(e, ev);
  if (run == nullptr) return;
  const int32_t index = TruncToInt(V(e, run->body, p4));
  const double v = VO(e, run->body, p2, p3);
  if (index == 0) return;
  EventRecord* target = SceneEvent(e, index);
  if (target == nullptr) return;
  CurrentEventSwitch current(e, index);
  SetV(e, target->body, p1, v);
}

// Unlike the other cross-event writes this one leaves CurrentEventIndex alone, so cNowSt and
// its kind still act on the current event; games may rely on it.
void Cmd_SetInt(Engine& e, int ev, int p1, int p2, int p3, int) {
  EventRecord* target = EventOperand(e, ev, p3);
  if (target == nullptr) return;
  SetVariable(e, target->body, p1, static_cast<float>(p2));
}

}  // namespace tsl
