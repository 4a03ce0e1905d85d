// How the program's screen is decided from the settings, the window-mode option and the desktop:
// full screen, a framed window at one of seven sizes, or a desktop-sized borderless window.
#pragma once

namespace tsl {

struct WindowModeInput {
  int request = 0;    // window-mode request of the options (0 none, 1..7)
  int startMode = 1;  // setting 10200
  int width = 640;    // width and height settings
  int height = 480;
  int color32 = 0;  // 32-bit flag after the colour request
  int desktopWidth = 1920;
  int desktopHeight = 1080;
  int desktopDepth = 32;
};

struct WindowModeResult {
  int fullScreenChoice = 1;  // sScreen
  int fullScreenFlag = 1;
  int borderless = 0;
  int color32 = 0;
  int windowWidth = 0;  // client size of a scaled window; 0 when unscaled
  int windowHeight = 0;
  int desktopScreenWidth = 0;  // the desktop-size screen, used when the width setting is -1
  int desktopScreenHeight = 0;
  bool asked = false;  // the Yes/No question was asked
};

// `askFullScreen` asks the player whether to start in full screen (the start mode 1 question).
using AskFullScreenFn = bool (*)(void* context);

WindowModeResult DecideWindowMode(const WindowModeInput& in, AskFullScreenFn ask, void* context);

}  // namespace tsl
