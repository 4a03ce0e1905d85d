// The procedure of the main window, the shell's keys and the reaction to activation changes.
#include "core/float_to_int.h"
#include "draw2d/screen/screen.h"
#include "platform/keys.h"
#include "runtime/save/save_standin.h"
#include "shell/shell_links.h"
#include "shell/shutdown.h"
#include "shell/win_main.h"

namespace tsl {
namespace {

using plat::Msg;

// A coordinate word of a move message: 0x8001 to 0xFFFF are negative, 0x8000 stays positive.
int SignedWord(uint32_t word) {
  const int v = static_cast<int>(word);
  return v > 32768 ? v - 65536 : v;
}

void OnMove(ShellState& s, intptr_t lparam) {
  WindowState& w = s.window;
  w.clientX = SignedWord(plat::LowWord(lparam));
  w.clientY = SignedWord(plat::HighWord(lparam));
  w.clientRect = {w.clientX, w.clientY, w.clientX + w.windowWidth, w.clientY + w.windowHeight};
}

// Converts client coordinates to game screen coordinates: with a 1280 wide client area and a 640
// wide screen, x 301 is scaled to 150.5 and truncated to 150.
void OnMouseMove(Engine& e, intptr_t lparam) {
  const ShellState& s = e.shell;
  const int x = static_cast<int>(plat::LowWord(lparam));
  const int y = static_cast<int>(plat::HighWord(lparam));
  int& mx = e.runtime.eventStep.outside.sMseX;
  int& my = e.runtime.eventStep.outside.sMseY;
  // Full screen and unscaled windows map one to one. The size tests also keep zero out of the
  // divisions below.
  if (s.window.fullScreenFlag != 0 || s.window.windowWidth <= 0 || s.window.windowHeight <= 0) {
    mx = x;
    my = y;
    return;
  }
  const float sx = static_cast<float>(s.screenWidth) / static_cast<float>(s.window.windowWidth);
  const float sy = static_cast<float>(s.screenHeight) / static_cast<float>(s.window.windowHeight);
  mx = TruncToInt(sx * static_cast<float>(x));
  my = TruncToInt(sy * static_cast<float>(y));
}

}  // namespace

void OnKeyDown(Engine& e, int vk) {
  ShellState& s = e.shell;
  if (s.loadLock != 0) return;
  // A negative key state means that the key is down.
  const bool alt = e.host.GetKeyState(plat::kVkMenu) < 0;
  if (vk == plat::kVkEscape || (vk == plat::kVkF4 && alt)) {
    e.host.SetExitReason(plat::ExitReason::Esc);
    // Shutdown calls ReleaseGame too, where the released flag makes the second pass harmless. With
    // the window still open, Shutdown posts the close message that destroys it later.
    ReleaseGame(e);
    Shutdown(e);
  } else if (vk == plat::kVkReturn && alt) {
    WriteTempSaveOnce(e);
    if (s.window.fullScreenChoice == 1) {
      Restart(e, s.window.desktopDepth == 32 ? 2 : 1, 2);
    } else {
      Restart(e, 0, 1);
    }
  }
}

void OnActivate(Engine& e, int active) {
  WindowState& w = e.shell.window;
  w.active = active;
  if (active != w.lastActivation) {
    // Pausing and resuming the media audio items comes with the media objects.
    w.lastActivation = active;
  }
  vnSystem::AcquireDevices(e, active != 0);
  // Releases that happen while another window has the keyboard are never reported.
  if (active == 0) ClearGameKeys(e);
}

intptr_t WindowProc(void* context, plat::Window w, Msg msg, uintptr_t wparam, intptr_t lparam) {
  Engine& e = *static_cast<Engine*>(context);
  ShellState& s = e.shell;
  switch (msg) {
    case Msg::Destroy:
      e.host.PostQuitMessage(0);
      return 0;
    case Msg::Move:
      OnMove(s, lparam);
      break;
    case Msg::Size:
      if (wparam == plat::kSizeMinimized || wparam == plat::kSizeMaxHide) {
        // Minimising counts as losing activation, so held game keys are cleared as well. Restoring
        // sets only visible; active comes back with ActivateApp.
        OnActivate(e, 0);
        s.window.visible = 0;
      } else {
        s.window.visible = 1;
      }
      break;
    case Msg::Paint:
      vnDraw::PaintWindow(e);
      return 0;
    case Msg::Close:
      e.host.SetExitReason(plat::ExitReason::Close);
      // State 1 must be set before Shutdown runs, because Shutdown posts another close message
      // when it finds 0. It leaves the state at 2, so a close message that Shutdown itself posted
      // skips this step and goes straight to DestroyWindow.
      if (s.window.closeState == 0) s.window.closeState = 1;
      if (s.window.closeState == 1) Shutdown(e);
      e.host.DestroyWindow(w);
      return 0;
    case Msg::ActivateApp:
      if (wparam == 0) {
        OnActivate(e, 0);
        // The flag limits this to one call per hidden period, since repeated ShowCursor calls add
        // up in a display counter.
        if (s.window.cursorShown == 0) {
          e.host.ShowCursor(true);
          s.window.cursorShown = 1;
        }
      } else {
        OnActivate(e, 1);
        vnSystem::ResetClock(e);
        vnSystem::ReadMousePos(e, 1);
      }
      return 0;
    case Msg::SetCursor:
      if (s.window.fullScreenFlag == 1) {
        e.host.SetNullCursor(true);
        // A nonzero result ends the handling, so the default procedure does not put a cursor back.
        return 1;
      }
      break;
    case Msg::KeyDown:
      OnKeyDown(e, static_cast<int>(wparam));
      break;
    case Msg::SysKeyDown:
      // Until the input layer is ready system keys are swallowed whole: they do not reach the
      // default procedure either, so Alt+F4 has no effect yet.
      if (s.inputReady == 0) return 0;
      OnKeyDown(e, static_cast<int>(wparam));
      break;
    case Msg::SysCommand:
      // Windows uses the low four bits of the command internally, so they are masked off before
      // the comparison. Returning 0 refuses the screen saver.
      if ((wparam & 0xFFF0) == plat::kScScreenSave) return 0;
      break;
    case Msg::MouseMove:
      OnMouseMove(e, lparam);
      break;
    case Msg::LButtonDown:
      s.mouse.leftHeld = 1;
      // The button-up case clears only the held flag, so a click pressed and released between two
      // reads still shows up as pressed.
      s.mouse.leftPressed = 1;
      break;
    case Msg::RButtonDown:
      s.mouse.rightHeld = 1;
      s.mouse.rightPressed = 1;
      break;
    case Msg::LButtonUp:
      s.mouse.leftHeld = 0;
      break;
    case Msg::RButtonUp:
      s.mouse.rightHeld = 0;
      break;
    case Msg::LButtonDblClk:
      // With double clicks enabled for the window class, the second press arrives as this message
      // in place of a button-down, so held and pressed are not set by it.
      s.mouse.leftDouble = 1;
      return 0;
    case Msg::RButtonDblClk:
      s.mouse.rightDouble = 1;
      return 0;
    case Msg::McINotify:
      // MIDI and CD audio end notifications come with the music devices.
      break;
    case Msg::App1:
      // Media events come with the media objects.
      break;
    default:
      break;
  }
  return e.host.DefWindowProc(w, msg, wparam, lparam);
}

}  // namespace tsl
