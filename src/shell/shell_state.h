// State of the application shell: the main loop, the options, the window, the mouse, the frame
// timing and the global flags that scene changes, restarts and shutdown follow.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host.h"
#include "platform/messages.h"
#include "shell/input/input_state.h"
#include "shell/launch_options.h"
#include "shell/loader/loader_state.h"
#include "shell/math/angle_state.h"
#include "shell/tune_library.h"

namespace tsl {

// The scene-0 settings of the scene list, overridden by the late options.
struct StartupSettings {
  int screenWidth = 640;  // -1: the desktop size
  int screenHeight = 480;
  int startMode = 1;  // 1 ask the player, 2 window, other full screen
  int color32 = 0;    // sColor
  int full3DMode = 0;
  int angleUnits = 256;
};

struct WindowState {
  plat::Window mainWindow = plat::kNoWindow;
  int fullScreenChoice = 1;  // sScreen
  int fullScreenFlag = 1;
  int borderless = 0;
  uint32_t windowFlags = 1;  // the options' window flags as the sound device reads them
  int desktopDepth = 16;
  int desktopScreenWidth = 0;
  int desktopScreenHeight = 0;
  int windowWidth = 0;  // client size of the window (the screen size when unscaled)
  int windowHeight = 0;
  int clientX = 0;
  int clientY = 0;
  plat::Rect clientRect;
  int active = 0;
  int visible = 0;
  int cursorShown = 1;
  int closeState = 0;      // 0 open, 1 closing, 2 shut down
  int lastActivation = 1;  // the active value at the previous change
};

struct MouseState {
  int leftHeld = 0;
  int rightHeld = 0;
  int leftPressed = 0;
  int rightPressed = 0;
  int leftDouble = 0;
  int rightDouble = 0;
  // The latched script variables.
  int sMse_LC = 0;
  int sMse_RC = 0;
  int sMse_LP = 0;
  int sMse_RP = 0;
  int sMse_LD = 0;
  int sMse_RD = 0;
};

// Frame pacing and measurement. The skip flag, sFrmSkp and dHalfAB are read where the event step
// keeps them (event_step_links.h).
struct FrameTiming {
  int frameRate = 60;
  int sSleepT = 13;
  int sSleepW = 1;
  int sRefrsh = 1;
  int periodCycle = 0;
  bool pacedOnce = false;  // the first paced frame of the process has run
  uint32_t lastPresent = 0;
  int frameCount = 0;
  uint32_t nextSample = 0;
  float sFpsDat = 0.0f;
  uint32_t loopClock = 0;
  float frameDelta = 0.0f;
  uint32_t frameStamp = 0;
};

struct ShellState {
  std::string optionText;   // the options as the system passed them (at most 255 characters)
  std::string commandLine;  // the full command line (at most 255 characters)
  LaunchOptions options;
  StartupSettings settings;
  WindowState window;
  MouseState mouse;
  FrameTiming timing;
  TuneLibrary tunes;
  plat::ModuleHandle dwmapi = nullptr;
  bool dwmFlushBound = false;

  plat::Window mainWindow = plat::kNoWindow;  // the same handle as window.mainWindow
  int mainState = 1;
  int quitFlag = 0;
  int screenErrorFlag = 0;
  int loadingFlag = 0;
  int currentScene = 0;
  int reportedScene = -1;
  int loadLock = 0;
  int restartPending = 0;
  int shuttingDown = 0;
  int screenModeRequest = 0;
  int colorModeRequest = 0;
  int initialised = 0;
  int released = 0;
  int shutdownOnce = 0;
  int inputReady = 0;  // vnSystem::Init has run: system keys go to OnKeyDown
  int loadRequest = 0;
  int saveRequest = 0;
  int sLoadIf = 0;
  int sScrOut = 0;
  float sHitCom = 0.999f;
  int drawColor = 0;
  int tileScrollWidth = 640;
  int screenWidth = 640;  // the back buffer's size (the screen the game draws on)
  int screenHeight = 480;
  AngleState angles;
  InputState input;
  LoaderState loader;
};

}  // namespace tsl
