// State of the event model: the index of the event whose routine runs, the clock of the
// frame-skip decision and, until their owners land, stand-ins for the outside values the event
// step reads (see event_step_links.h).
#pragma once

#include <cstdint>

namespace tsl {

// Stands in for state that the frame timing, the screen, the 3D subsystem and the mouse own.
struct EventStepOutsideStandIn {
  int sFrmSkp = 0;
  int skipFlag = 0;
  int dHalfAB = 0;
  int sOffsX = 0;
  int sOffsY = 0;
  int s3DFlg = 0;
  int filterModeMin = 1;
  int filterModeMag = 1;
  int sMseX = 0;
  int sMseY = 0;
};

struct EventStepState {
  int32_t currentEventIndex = 0;
  // Time of the previous step made with frame skipping on; 0 before the first, so it skips.
  uint32_t lastSkipDecision = 0;
  EventStepOutsideStandIn outside;
};

}  // namespace tsl
