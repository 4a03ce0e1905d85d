// The options of the command line: each one is found by a plain substring search anywhere in the
// option text, and a value is read at a fixed distance after the option's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tsl {

struct LaunchOptions {
  std::string optionText;   // at most 255 characters
  std::string programPath;  // at most 255 characters
  int reloadFlag = 0;
  int sReload = 0;
  int vsyncLock = 0;
  int sSleepW = 1;
  uint32_t windowFlags = 1;
  int windowModeRequest = 0;  // 0 none, 1 full, 2 window, 3 w2, 4 w3, 5 w4, 6 wh, 7 wq
  int colorRequest = 0;       // 0 none, 1 16-bit, 2 32-bit
  int vsyncSet = 0;
  int vsyncModeRequest = -1;  // the "-ws" form's vertical-sync mode, -1 when none applies
  float sSndVol = 0.9f;
  float sAudVol = 0.9f;
  int frameRate = 60;
  // The late options, applied after the scene-0 settings.
  int full3d = -1;       // "-3d" 1, then "-dd" 0; -1 untouched
  int widthOption = 0;   // "-ww": 0 when absent, else at least 1
  int heightOption = 0;  // "-wh"
  bool hasOffsetX = false;
  bool hasOffsetY = false;
  int sOffs_X = 0;
  int sOffs_Y = 0;
  bool no3d = false;
};

inline constexpr uint32_t kWindowFlagNoStop = 2;

// The decimal integer at the start of `text`: leading blanks skipped, optional sign, digits up to
// the first non-digit; no digits gives 0. Values beyond int32 saturate.
int ParseDecimal(std::string_view text);

// The program path: the command line up to its first blank after which no double quote follows.
std::string ProgramPathFromCommandLine(std::string_view commandLine);

LaunchOptions ParseLaunchOptions(std::string_view optionText, std::string_view commandLine);

}  // namespace tsl
