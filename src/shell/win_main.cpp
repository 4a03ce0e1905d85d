// Entry, main window and message loop. The loop runs the start state once, then one frame per idle
// pass: a black frame paced to 60 frames per second until the window closes.
#include "shell/win_main.h"

#include <algorithm>

namespace tsl {
namespace {

using plat::Msg;

// Hands the host a view of the pixels, not a copy made here. Each pixel takes four bytes, so a 640
// pixel row has a pitch of 2560.
void PresentBackBuffer(Engine& e) {
  ShellState& s = e.shell;
  plat::FrameView f;
  f.pixels = reinterpret_cast<const uint8_t*>(s.backBuffer.data());
  f.width = s.screenWidth;
  f.height = s.screenHeight;
  f.pitch = s.screenWidth * 4;
  f.format = plat::PixelFormat::X8R8G8B8;
  f.source = {0, 0, s.screenWidth, s.screenHeight};
  e.host.PresentFrame(f);
}

void EndRun(Engine& e, plat::ExitReason reason) {
  e.host.SetExitReason(reason);
  if (e.shell.closeState == 0) {
    // Set before posting, so a second Esc that arrives ahead of the close message does not post
    // another one.
    e.shell.closeState = 2;
    e.host.PostMessage(e.shell.mainWindow, Msg::Close, 0, 0);
  }
}

// Frame period at 60 frames per second: 17, 16, 17 ms, 50 ms per three frames.
uint32_t NextPeriod(ShellState& s) {
  // Starting from 0 the counter runs 1, 2, 0, which gives 17, 16, 17.
  s.periodCycle = (s.periodCycle + 1) % 3;
  return s.periodCycle == 2 ? 16 : 17;
}

}  // namespace

intptr_t WindowProc(void* context, plat::Window w, Msg msg, uintptr_t wparam, intptr_t lparam) {
  Engine& e = *static_cast<Engine*>(context);
  ShellState& s = e.shell;
  switch (msg) {
    case Msg::Destroy:
      e.host.PostQuitMessage(0);
      return 0;
    case Msg::Size:
      s.visible = (wparam == plat::kSizeMinimized || wparam == plat::kSizeMaxHide) ? 0 : 1;
      // A hidden window also loses its active state. Showing it again sets only visible, so frames
      // resume once ActivateApp has arrived too.
      if (!s.visible) s.active = 0;
      break;
    case Msg::ActivateApp:
      s.active = wparam != 0 ? 1 : 0;
      return 0;
    case Msg::Close:
      e.host.SetExitReason(plat::ExitReason::Close);
      s.closeState = 2;
      e.host.DestroyWindow(w);
      return 0;
    case Msg::KeyDown:
      if (wparam == 0x1B) EndRun(e, plat::ExitReason::Esc);
      break;
    default:
      break;
  }
  return e.host.DefWindowProc(w, msg, wparam, lparam);
}

// Presents one black frame, gives RunFrame the time stamp it measures from, and moves mainState to
// 2 so that the loop does not come here again.
void RunStart(Engine& e) {
  ShellState& s = e.shell;
  std::fill(s.backBuffer.begin(), s.backBuffer.end(), 0u);
  PresentBackBuffer(e);
  s.lastPresent = e.host.TimeGetTime();
  s.mainState = 2;
}

void RunFrame(Engine& e) {
  ShellState& s = e.shell;
  const uint32_t period = NextPeriod(s);
  // The unsigned arithmetic survives the wrap of the millisecond clock, and the signed cast turns
  // a late frame negative: last 1000, period 17 and now 1020 give -3, which becomes a sleep of 0.
  int32_t wait = static_cast<int32_t>(s.lastPresent + period - e.host.TimeGetTime());
  e.host.Sleep(static_cast<uint32_t>(std::max(0, wait)));
  PresentBackBuffer(e);
  // Stamped after the present, so a late frame is not made up for: the next period counts from the
  // moment this one was really shown.
  s.lastPresent = e.host.TimeGetTime();
  e.host.OnGameFrame();
}

int WinMain(Engine& e, const std::string& optionText, const std::string& commandLine,
            int showCommand) {
  ShellState& s = e.shell;
  s.optionText = optionText.substr(0, 255);
  s.commandLine = commandLine;
  plat::Host& host = e.host;

  plat::WindowClass wc;
  wc.name = "DEFAULT";
  wc.proc = &WindowProc;
  // WindowProc casts this pointer back to Engine, so it must point to the engine itself.
  wc.context = &e;
  wc.doubleClicks = true;
  wc.icon = "MAIN";
  host.RegisterClass(wc);

  const plat::Desktop desk = host.GetDesktop();
  plat::WindowCreate cw;
  cw.className = "DEFAULT";
  cw.title = kCaption;
  cw.style =
      plat::kStyleOverlapped | plat::kStyleCaption | plat::kStyleSysMenu | plat::kStyleMinimizeBox;
  cw.width = s.screenWidth;
  cw.height = s.screenHeight;
  // Centres the window: on a desktop 1920 wide, a 640 wide window starts at x 640.
  cw.x = (desk.width - cw.width) / 2;
  cw.y = (desk.height - cw.height) / 2;
  s.mainWindow = host.CreateWindow(cw);
  if (s.mainWindow == plat::kNoWindow) return 0;
  s.backBuffer.assign(static_cast<size_t>(s.screenWidth) * s.screenHeight, 0u);
  host.ShowWindow(s.mainWindow, showCommand);
  host.UpdateWindow(s.mainWindow);

  s.mainState = 1;
  s.loopClock = host.TimeGetTime();
  for (;;) {
    host.OnLoopPass();
    plat::Message m;
    // The break below leaves only the inner loop, so the flag carries the quit out to the outer
    // one.
    bool quit = false;
    while (host.PeekMessage(m)) {
      if (m.msg == Msg::Quit) {
        quit = true;
        break;
      }
      host.TranslateMessage(m);
      host.DispatchMessage(m);
    }
    if (quit) break;
    if (!s.active || !s.visible) {
      // Blocks until a message arrives instead of spinning; the continue then goes back to empty
      // the queue before the state is tested again.
      host.WaitMessage();
      continue;
    }
    s.loopClock = host.TimeGetTime();
    if (s.mainState == 1) {
      RunStart(e);
    } else {
      RunFrame(e);
    }
  }
  return 0;
}

}  // namespace tsl
