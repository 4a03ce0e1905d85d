// The input codes of the queue and the key assignment tables of the drain.
#pragma once

#include <cstdint>

namespace tsl {

// Queue codes: keyboard key codes 0x00..0xFF, mouse buttons, absolute mouse axes, joystick
// buttons, and joystick axes as 0x2000 plus their offset in the joystick state.
inline constexpr uint32_t kCodeMouseButton0 = 0x10C;
inline constexpr uint32_t kCodeMouseX = 0x1000;
inline constexpr uint32_t kCodeMouseY = 0x1004;
inline constexpr uint32_t kCodeMouseWheel = 0x1008;
inline constexpr uint32_t kCodeJoyButton0 = 0x230;
inline constexpr uint32_t kCodeJoyAxisBase = 0x2000;
inline constexpr uint16_t kCodeNone = 0xFFFF;  // the empty event

enum InputKind : uint8_t {
  kInputNone = 0,
  kInputKeyboard = 1,
  kInputMouse = 2,
  kInputJoystick = 3
};

// Game keys in the order of their variables: up, right, down, left, Space, left Shift, Z, X, C.
inline constexpr int kGameKeyCount = 9;
inline constexpr uint8_t kGameKeyCodes[kGameKeyCount] = {0xC8, 0xCD, 0xD0, 0xCB, 0x39,
                                                         0x2A, 0x2C, 0x2D, 0x2E};

// Pad record axes in order, by queue code: x, y, depth, the three rotations, two sliders, POV 1
// and POV 2 (0x2000 + offset 0, 4, ... 36).
inline constexpr int kPadAxes = 10;
inline constexpr uint32_t PadAxisCode(int axis) {
  return kCodeJoyAxisBase + 4u * static_cast<uint32_t>(axis);
}

inline constexpr int kPadButtons = 12;   // logical and physical buttons a pad record keeps
inline constexpr int kPadRecords = 7;    // record 0 is fed by no device; 1..6 are pads 1..6
inline constexpr int kHoldCounters = 9;  // up, right, down, left, Space, B1..B4

}  // namespace tsl
