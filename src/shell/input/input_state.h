// State of the input layer: the devices, the input queue of one loop pass, the decoded event, the
// game keys, the pad records, the hold counters, and the mouse the device input tracks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/direct_input.h"
#include "platform/host.h"
#include "shell/input/input_codes.h"

namespace tsl {

inline constexpr int kInputQueueSize = 256;
inline constexpr int kJoystickSlots = 16;

// Device mask bits: keyboard, mouse, joysticks.
inline constexpr uint32_t kDeviceKeyboard = 0x1;
inline constexpr uint32_t kDeviceMouse = 0x2;
inline constexpr uint32_t kDeviceJoysticks = 0x8;

// A buffered device record with its device offset replaced by the input code.
struct InputEntry {
  uint32_t code = 0;
  uint32_t data = 0;
  uint32_t time = 0;  // ms
  uint32_t sequence = 0;
};
static_assert(sizeof(InputEntry) == 16);

struct InputQueue {
  InputEntry entries[kInputQueueSize] = {};
  uint8_t device[kInputQueueSize] = {};  // joystick slot + 1 for joystick entries
  int count = 0;
  int readPos = -1;
};

struct InputEvent {
  uint8_t kind = kInputNone;
  uint8_t device = 0;
  uint16_t code = 0;
  int32_t value = 0;  // codes below 0x1000: 1 pressed, 0 released; others the data
  float age = 0.0f;   // seconds since the entry's time stamp at the frame stamp
};
static_assert(sizeof(InputEvent) == 12);

// One pad as scripts read it and save files store it, byte for byte.
struct PadRecord {
  int32_t axes[kPadAxes];        // -1000..1000 for the axes
  int32_t logical[kPadButtons];  // logical buttons 1..12
  int32_t physical[kPadButtons];
  uint32_t masks[kPadButtons];  // physical button i drives logical k + 1 for every bit k of mask i
};
static_assert(offsetof(PadRecord, axes) == 0);
static_assert(offsetof(PadRecord, logical) == 40);
static_assert(offsetof(PadRecord, physical) == 88);
static_assert(offsetof(PadRecord, masks) == 136);
static_assert(sizeof(PadRecord) == 184);

struct PadTable {
  PadRecord pads[kPadRecords] = {};
};
static_assert(sizeof(PadTable) == 7 * 184);

// Makes a fresh device-input object; tests put a fake one here.
using DirectInputFactory = plat::DiResult (*)(plat::Host&, std::unique_ptr<plat::DirectInput>&);

struct InputState {
  InputState() {
    for (PadRecord& p : padTable.pads) {
      for (int i = 0; i < kPadButtons; ++i) p.masks[i] = 1u << i;
    }
  }

  DirectInputFactory createDirectInput = plat::DirectInputCreate;
  std::unique_ptr<plat::DirectInput> di;
  std::unique_ptr<plat::InputDevice> keyboard;
  std::unique_ptr<plat::InputDevice> mouse;
  std::unique_ptr<plat::InputDevice> joysticks[kJoystickSlots];
  int joystickCount = 0;
  uint32_t deviceMask = 0;  // 0 without device input, 3, or 11 with joysticks

  InputQueue queue;
  InputEvent event;
  bool emptyPublished = false;  // the empty event of a drained queue went out

  int32_t gameKeys[kGameKeyCount] = {};
  PadTable padTable;
  int32_t holdCounters[kHoldCounters] = {};

  int mouseX = 0;  // the absolute position kept for the device mouse
  int mouseY = 0;
  bool mouseResync = false;
  int32_t sMse_IS = 0;          // the cursor is confined
  int32_t rememberedInput = 0;  // the input-change test's word of the previous frame
  plat::Rect clipRect;
};

}  // namespace tsl
