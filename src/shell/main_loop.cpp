/*
 * Drains the message queue, then runs one idle pass, until a quit message ends the loop. An idle
 * pass times itself against the previous one, polls input and runs either the start state or a
 * frame. Passes stop while the window is hidden, or inactive without the no-stop flag.
 */
#include "shell/main_loop.h"

#include "engine.h"
#include "shell/shell_links.h"
#include "shell/win_main.h"

namespace tsl {
namespace {

// Hides the cursor over the client area of a window, shows it outside.
void FollowCursor(Engine& e) {
  WindowState& w = e.shell.window;
  const plat::Point p = e.host.GetCursorPos();
  const bool inside = p.x >= w.clientX && p.x < w.clientX + w.windowWidth && p.y >= w.clientY &&
                      p.y < w.clientY + w.windowHeight;
  // The stored flag limits the host calls to the moments when the cursor crosses the edge.
  if (inside && w.cursorShown != 0) {
    e.host.ShowCursor(false);
    w.cursorShown = 0;
  } else if (!inside && w.cursorShown == 0) {
    e.host.ShowCursor(true);
    w.cursorShown = 1;
  }
}

void IdlePass(Engine& e) {
  ShellState& s = e.shell;
  plat::Host& host = e.host;
  FrameTiming& t = s.timing;
  const int32_t d = static_cast<int32_t>(host.TimeGetTime() - t.loopClock);
  t.frameDelta = FrameDeltaSeconds(d);
  t.loopClock = host.TimeGetTime();
  vnSystem::PollInput(e);
  t.frameStamp = host.TimeGetTime();
  if (s.mainState == 1) {
    RunStart(e);
  } else {
    RunFrame(e);
  }
  if (s.currentScene != s.reportedScene) {
    s.reportedScene = s.currentScene;
    host.ReportScene(s.currentScene);
  }
  MouseState& m = s.mouse;
  // Cleared after the frame, so a press set during message handling is seen by one pass.
  m.leftPressed = m.rightPressed = 0;
  m.leftDouble = m.rightDouble = 0;
  if (s.window.fullScreenFlag == 0) FollowCursor(e);
}

}  // namespace

float FrameDeltaSeconds(int32_t difference) {
  double v = static_cast<float>(difference);
  // Adds 2^32, so -1 becomes 4294967295 ms.
  if (difference < 0) v += 4294967296.0;
  return static_cast<float>(v / 1000.0);
}

void RunMessageLoop(Engine& e) {
  ShellState& s = e.shell;
  plat::Host& host = e.host;
  for (;;) {
    host.OnLoopPass();
    plat::Message m;
    while (host.PeekMessage(m)) {
      if (m.msg == plat::Msg::Quit) return;
      host.TranslateMessage(m);
      host.DispatchMessage(m);
    }
    const bool noStop = (s.options.windowFlags & kWindowFlagNoStop) != 0;
    if ((s.window.active == 0 && !noStop) || s.window.visible == 0) {
      // The loop clock stands still here, so the first delta afterwards covers the whole wait.
      host.WaitMessage();
      continue;
    }
    IdlePass(e);
  }
}

}  // namespace tsl
