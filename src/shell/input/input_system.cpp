// The mouse position the device input tracks, cursor confinement, the loop clock reset, key
// phases and the program directory.
#include "engine.h"
#include "platform/game_path.h"
#include "shell/input/input_layer.h"

namespace tsl::vnSystem {

void ReadMousePos(Engine& e, int resync) {
  InputState& in = e.shell.input;
  const plat::Point c = e.host.GetCursorPos();
  in.mouseX = c.x - e.shell.window.clientX;
  in.mouseY = c.y - e.shell.window.clientY;
  if (in.mouse) in.mouseResync = resync != 0;
}

void ResetClock(Engine& e) {
  e.shell.timing.frameDelta = 0.0f;
  e.shell.timing.loopClock = e.host.TimeGetTime();
}

void KeyPhase(Engine& e, int vk, int& state) {
  if ((e.host.GetKeyState(vk) & 0x80) != 0) {
    state = state != 0 ? 3 : 1;
  } else {
    state = state == 1 || state == 3 ? 2 : 0;
  }
}

void ClipMouse(Engine& e) {
  const ShellState& s = e.shell;
  if (s.window.fullScreenFlag != 0) {
    const plat::Rect r{0, 0, s.screenWidth, s.screenHeight};
    e.host.ClipCursor(&r);
    return;
  }
  // The client area, which is the window size: a scaled window's client is larger than the
  // screen, and confining to the screen size would hold the cursor in part of it.
  const int w = s.window.windowWidth > 0 ? s.window.windowWidth : s.screenWidth;
  const int h = s.window.windowHeight > 0 ? s.window.windowHeight : s.screenHeight;
  ClipCursorToRect(e, s.window.clientX, s.window.clientY, s.window.clientX + w,
                   s.window.clientY + h);
}

void ClipCursorToRect(Engine& e, int left, int top, int right, int bottom) {
  InputState& in = e.shell.input;
  in.clipRect = plat::Rect{left, top, right, bottom};
  e.host.ClipCursor(&in.clipRect);
  in.sMse_IS = 1;
}

void ReleaseCursorClip(Engine& e) {
  e.host.ClipCursor(nullptr);
  e.shell.input.sMse_IS = 0;
}

const char* GetModuleDir(Engine&) {
  return plat::kProgramDirPrefix.data();
}

}  // namespace tsl::vnSystem
