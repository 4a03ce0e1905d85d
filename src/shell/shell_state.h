// State of the application shell: the main loop, the window and the global flags.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "shell/math/angle_state.h"

namespace tsl {

struct ShellState {
  std::string optionText;   // the options as the system passed them (at most 255 characters)
  std::string commandLine;  // the full command line
  plat::Window mainWindow = plat::kNoWindow;
  int mainState = 1;
  int quitFlag = 0;
  int screenErrorFlag = 0;
  int loadingFlag = 0;
  int currentScene = 0;
  int active = 0;
  int visible = 0;
  int closeState = 0;
  uint32_t loopClock = 0;
  uint32_t lastPresent = 0;
  int periodCycle = 0;
  int screenWidth = 640;
  int screenHeight = 480;
  AngleState angles;
  std::vector<uint32_t> backBuffer;  // until the screen exists: a black 32-bit frame
};

}  // namespace tsl
