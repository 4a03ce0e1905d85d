// Window messages of the platform layer and the values the engine compares against.
#pragma once

#include <cstdint>

namespace plat {

using Window = uint32_t;  // 0 = no window
inline constexpr Window kNoWindow = 0;

enum class Msg : uint32_t {
  None = 0,
  Create,
  Destroy,
  Move,  // lparam: x in the low word, y in the high word (client origin, 16 bits each)
  Size,  // wparam: SizeKind; lparam: width low word, height high word
  Paint,
  Close,
  Quit,         // wparam: exit code
  ActivateApp,  // wparam: 1 active, 0 inactive
  SetCursor,
  KeyDown,  // wparam: virtual-key code; lparam bit 30: key was already down (repeat)
  KeyUp,
  SysKeyDown,
  SysKeyUp,
  SysCommand,  // wparam: SysCommand value
  MouseMove,   // lparam: x low word, y high word (client pixels); wparam: MouseKey bits
  LButtonDown,
  LButtonUp,
  LButtonDblClk,
  RButtonDown,
  RButtonUp,
  RButtonDblClk,
  McINotify,  // wparam: MciNotify value; lparam: device id
  // The application message that media playback posts for its events (WM_APP + 1).
  App1 = 0x8001,
};

// wparam of Msg::Size.
enum SizeKind : uint32_t {
  kSizeRestored = 0,
  kSizeMinimized = 1,
  kSizeMaximized = 2,
  kSizeMaxShow = 3,
  kSizeMaxHide = 4,
};

// wparam of Msg::SysCommand (compared after masking with 0xFFF0).
enum SysCommand : uint32_t {
  kScClose = 0xF060,
  kScKeyMenu = 0xF100,
  kScScreenSave = 0xF140,
};

// wparam of Msg::McINotify.
enum MciNotify : uint32_t {
  kMciNotifySuccessful = 1,
  kMciNotifySuperseded = 2,
  kMciNotifyAborted = 4,
  kMciNotifyFailure = 8,
};

// The show commands of ShowWindow.
enum ShowCommand : int {
  kShowHide = 0,
  kShowNormal = 1,
  kShowMinimized = 2,
  kShowMaximized = 3,
  kShowDefault = 10,
};

struct Message {
  Window window = kNoWindow;
  Msg msg = Msg::None;
  uintptr_t wparam = 0;
  intptr_t lparam = 0;
  uint32_t time = 0;  // millisecond clock when queued
};

inline constexpr intptr_t PackPoint(int x, int y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) |
                               static_cast<uint32_t>(x & 0xFFFF));
}
inline constexpr uint32_t LowWord(intptr_t v) {
  return static_cast<uint32_t>(v) & 0xFFFF;
}
inline constexpr uint32_t HighWord(intptr_t v) {
  return (static_cast<uint32_t>(v) >> 16) & 0xFFFF;
}

}  // namespace plat
