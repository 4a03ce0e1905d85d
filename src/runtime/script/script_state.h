// State of the script interpreter: the bounds that keep a script's loops and calls finite, and
// what the run in progress has used of them.
#pragma once

#include <cstdint>

namespace tsl {

// Scripts come from data files, so their loops and calls are bounded; on reaching a line bound
// the scripts end for this frame. Legitimate scripts stay far below these.
struct ScriptLimits {
  int callDepth = 64;               // nested CallScript below the event's own script
  int64_t linesPerRun = 1'000'000;  // per event run, called containers included
  int64_t linesPerFrame = 64'000'000;
};

struct ScriptState {
  ScriptLimits limits;
  int depth = 0;             // line loops in progress (the event's script is 1)
  int64_t runLines = 0;      // lines of the event run in progress
  int64_t frameLines = 0;    // lines since BeginScriptFrame
  bool frameMarked = false;  // the event step marks frames; until it does, no frame bound
  bool ended = false;        // a line bound was hit: every loop of the run ends
};

}  // namespace tsl
