// The frame's drain of the input queue into the game keys and the pad records, and the hold
// counters that follow it.
#include <algorithm>

#include "engine.h"
#include "shell/input/input_layer.h"

namespace tsl {
namespace {

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

// Gives the index of the first game key bound to this code, or -1 when none is, in which case
// DrainInput drops the event.
int GameKeyOf(uint16_t code) {
  for (int k = 0; k < kGameKeyCount; ++k) {
    if (kGameKeyCodes[k] == code) return k;
  }
  return -1;
}

void ApplyJoystickEvent(Engine& e, const InputEvent& ev) {
  if (ev.device >= kPadRecords) return;  // joysticks 7 to 16 feed no pad
  PadRecord& pad = e.shell.input.padTable.pads[ev.device];
  const uint32_t code = ev.code;
  // PollInput builds an axis code as the base plus the value's byte offset, and each axis takes
  // four bytes, so base + 8 lands in axes[2].
  if (code >= kCodeJoyAxisBase && code < PadAxisCode(kPadAxes) && code % 4 == 0) {
    pad.axes[(code - kCodeJoyAxisBase) / 4] = ev.value;
  } else if (code >= kCodeJoyButton0 && code < kCodeJoyButton0 + kPadButtons) {
    const int b = static_cast<int>(code - kCodeJoyButton0);
    // The raw state is kept by physical number, while the logical buttons change only through the
    // masks.
    pad.physical[b] = ev.value;
    ApplyPadButton(e, ev.device, b, ev.value);
  }
}

}  // namespace

// The physical buttons and the axes after the first two keep their values here.
void ResetPadTable(Engine& e) {
  for (PadRecord& p : e.shell.input.padTable.pads) {
    p.axes[kAxisX] = 0;
    p.axes[kAxisY] = 0;
    std::fill(std::begin(p.logical), std::end(p.logical), 0);
    for (int i = 0; i < kPadButtons; ++i) p.masks[i] = 1u << i;
  }
}

void ApplyPadButton(Engine& e, int pad, int b, int value) {
  if (pad < 0 || pad >= kPadRecords || b < 0 || b >= kPadButtons) return;
  PadRecord& p = e.shell.input.padTable.pads[pad];
  // With mask 0b101 for button b, logical[0] and logical[2] both take the value; a mask of 0
  // drives nothing.
  for (int k = 0; k < kPadButtons; ++k) {
    if ((p.masks[b] >> k) & 1u) p.logical[k] = value;
  }
}

void DrainInput(Engine& e) {
  InputState& in = e.shell.input;
  // Each call refills in.event, and the empty event matches neither branch. Later events overwrite
  // earlier ones, so a press and release in one drain leave the key at 0.
  while (vnSystem::NextInputEvent(e)) {
    const InputEvent& ev = in.event;
    if (ev.kind == kInputKeyboard) {
      const int k = GameKeyOf(ev.code);
      if (k >= 0) in.gameKeys[k] = ev.value;
    } else if (ev.kind == kInputJoystick) {
      ApplyJoystickEvent(e, ev);
    }
  }
}

void UpdateHoldCounters(Engine& e) {
  InputState& in = e.shell.input;
  const int32_t* key = in.gameKeys;
  // Record 1 belongs to joystick slot 0, because the poll stores slot + 1 and leaves 0 to the
  // keyboard and mouse.
  const PadRecord& pad1 = in.padTable.pads[1];
  const bool held[kHoldCounters] = {
      key[0] != 0 || pad1.axes[kAxisY] < 0,
      key[1] != 0 || pad1.axes[kAxisX] > 0,
      key[2] != 0 || pad1.axes[kAxisY] > 0,
      key[3] != 0 || pad1.axes[kAxisX] < 0,
      key[4] != 0,
      key[5] != 0 || pad1.logical[0] != 0,
      key[6] != 0 || pad1.logical[1] != 0,
      key[7] != 0 || pad1.logical[2] != 0,
      key[8] != 0 || pad1.logical[3] != 0,
  };
  for (int k = 0; k < kHoldCounters; ++k) {
    // A counter reads 1 on the first held call, grows by 1 per call, and drops to 0 once released.
    in.holdCounters[k] = held[k] ? in.holdCounters[k] + 1 : 0;
  }
}

// The masks stay, so a changed button assignment survives deactivation.
void ClearGameKeys(Engine& e) {
  InputState& in = e.shell.input;
  std::fill(std::begin(in.gameKeys), std::end(in.gameKeys), 0);
  for (PadRecord& p : in.padTable.pads) {
    std::fill(std::begin(p.axes), std::end(p.axes), 0);
    std::fill(std::begin(p.logical), std::end(p.logical), 0);
    std::fill(std::begin(p.physical), std::end(p.physical), 0);
  }
}

}  // namespace tsl
