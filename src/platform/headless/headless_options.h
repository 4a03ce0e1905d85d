// The command line of the test host: its own options before "--", the engine's option text
// (the words after it joined with single blanks) behind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace plat {

struct HeadlessOptions {
  std::string programDir;  // empty: the current directory
  int frames = 0;          // 0: no limit
  std::string dumpLast;
  std::string dumpFrames;
  std::string messages;  // empty: standard error
  bool answerYes = false;
  Desktop desktop;
  std::string input;
  std::string audioOut;  // accepted, not served yet
  std::string fail;      // the fault list as given
  bool failList = false;
  bool realClock = false;
  uint32_t clockStart = 0x10000;
  std::optional<LocalTime> date;  // none: 2000-01-01T00:00:00 (real clock: the real date)
  std::string report;
  std::string dumpEvents;
  int dumpEventsFrame = 0;     // 0: at exit
  bool followRestart = false;  // accepted, not served yet
  bool help = false;
  std::string optionText;
};

// args: the arguments after the program name. On a misuse returns nullopt with the reason.
std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string& error);

// The text of --help.
const char* HeadlessUsage();

}  // namespace plat
