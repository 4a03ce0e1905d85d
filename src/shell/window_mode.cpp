/*
 * Works out the screen mode as a pure decision: an input record goes in, a result record comes
 * out, and no window is touched. DecideWindowMode first replaces a request of 0 by one derived
 * from the start mode, asking the player if need be. The final request picks full screen or a
 * window case; the window cases start from PlainWindow and may then add a scaled client size.
 */
#include "shell/window_mode.h"

namespace tsl {
namespace {

void DesktopSizeRule(const WindowModeInput& in, WindowModeResult& r) {
  if (in.desktopDepth < 16) {
    r.fullScreenFlag = 1;
    r.desktopScreenWidth = 640;
    r.desktopScreenHeight = 480;
  } else {
    r.borderless = 1;
    r.desktopScreenWidth = in.desktopWidth;
    r.desktopScreenHeight = in.desktopHeight;
  }
}

// Request 2: an unscaled window in the desktop's colour depth.
void PlainWindow(const WindowModeInput& in, WindowModeResult& r) {
  r.fullScreenChoice = 0;
  r.fullScreenFlag = 0;
  r.borderless = 0;
  r.color32 = in.desktopDepth == 32 ? 1 : 0;
  r.windowWidth = 0;
  r.windowHeight = 0;
  if (in.width == -1) DesktopSizeRule(in, r);
}

}  // namespace

WindowModeResult DecideWindowMode(const WindowModeInput& in, AskFullScreenFn ask, void* context) {
  WindowModeResult r;
  r.color32 = in.color32;
  int request = in.request;
  if (request == 0) {
    if (in.startMode == 1) {
      r.asked = true;
      // Without a callback the answer counts as No, yet asked is still set.
      request = (ask != nullptr && ask(context)) ? 1 : 2;
    } else {
      request = in.startMode == 2 ? 2 : 1;
    }
  }
  switch (request) {
    case 1:
      r.fullScreenChoice = 1;
      r.fullScreenFlag = 1;
      break;
    case 3:
    case 4:
    case 5: {
      // A scaled size from the desktop-size width (-1) is undefined: such a window is unscaled.
      const int k = request - 1;
      PlainWindow(in, r);
      // Both sides must be strictly smaller than the desktop. For 640 x 480 on 1920 x 1080,
      // request 3 gives 1280 x 960, while request 4 would need 1920 x 1440 and stays unscaled.
      if (in.width != -1 && k * in.width < in.desktopWidth && k * in.height < in.desktopHeight) {
        r.windowWidth = k * in.width;
        r.windowHeight = k * in.height;
      }
      break;
    }
    case 6:
    case 7: {
      const int k = request == 6 ? 2 : 4;
      PlainWindow(in, r);
      if (in.width != -1) {
        r.windowWidth = in.width / k;
        r.windowHeight = in.height / k;
      }
      break;
    }
    default:  // 2
      PlainWindow(in, r);
      break;
  }
  return r;
}

}  // namespace tsl
