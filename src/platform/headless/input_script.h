// Scripted input of the test host: one event a line, each due at a game frame, a loop pass or a
// time of the clock.
//
//   F key down|up DIK          F mouse move X Y           F mouse left|right down|up|dblclk
//   F pad P axis x|y VALUE     F pad P button B down|up   F activate 0|1     F close
//
// F is a game frame number (from 1), also written "F n"; "P n" in its place means loop pass n
// (from 1) and "T ms" the moment ms milliseconds have passed since the clock's start. Numbers are
// decimal or 0x hex. Blank lines and lines starting with '#' are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace plat {

struct ScriptedEvent {
  enum class When { Frame, Pass, Time };
  enum class Kind { Key, MouseMove, MouseButton, PadAxis, PadButton, Activate, Close };

  When when = When::Frame;
  uint32_t at = 0;  // frame number, pass number or elapsed milliseconds
  Kind kind = Kind::Close;
  bool down = false;  // Key, PadButton; Activate: active
  uint8_t key = 0;    // DirectInput key code
  int x = 0;          // MouseMove
  int y = 0;
  Host::MouseButton button = Host::MouseButton::Left;
  Host::ButtonAction action = Host::ButtonAction::Down;
  int pad = 0;
  int axis = 0;       // kJoyAxisX or kJoyAxisY
  int32_t value = 0;  // axis position
  int padButton = 0;
  int line = 0;  // line number in the file, for messages
};

// Parses a whole input file. On an error returns false with "line N: what" in `error`.
bool ParseInputScript(std::string_view text, std::vector<ScriptedEvent>& out, std::string* error);

}  // namespace plat
