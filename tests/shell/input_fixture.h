// An engine on the in-process host with a main window and the input devices made, as after the
// screen set-up, so tests drive the platform's input and read the queue, the keys and the pads.
#pragma once

#include <memory>

#include "engine.h"
#include "runtime/test_host.h"
#include "shell/input/input_layer.h"

namespace tsl::test {

inline intptr_t QuietProc(void*, plat::Window, plat::Msg, uintptr_t, intptr_t) {
  return 0;
}

struct InputRig {
  TestHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
  Engine& e = *engine;
  InputState& in = e.shell.input;

  // Makes the window; `init` then creates the devices (in a window unless `fullScreen`).
  explicit InputRig(bool init = true, bool fullScreen = false) {
    plat::WindowClass wc;
    wc.name = "DEFAULT";
    wc.proc = QuietProc;
    host.RegisterClass(wc);
    plat::WindowCreate c;
    c.className = "DEFAULT";
    c.x = fullScreen ? 0 : 100;
    c.y = fullScreen ? 0 : 50;
    c.width = 640;
    c.height = 480;
    e.shell.mainWindow = host.CreateWindow(c);
    e.shell.window.mainWindow = e.shell.mainWindow;
    e.shell.window.fullScreenFlag = fullScreen ? 1 : 0;
    e.shell.window.active = 1;
    e.shell.window.clientX = fullScreen ? 0 : 100;
    e.shell.window.clientY = fullScreen ? 0 : 50;
    e.shell.screenWidth = 640;
    e.shell.screenHeight = 480;
    if (init) vnSystem::Init(e);
  }

  // One loop pass's poll and one frame's drain and counters.
  void Pass() {
    vnSystem::PollInput(e);
    DrainInput(e);
    UpdateHoldCounters(e);
  }
};

}  // namespace tsl::test
