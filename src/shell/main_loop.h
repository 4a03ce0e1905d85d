// The message loop: every pending message is handled, then one idle pass runs the main state.
#pragma once

#include <cstdint>

#include "engine_fwd.h"

namespace tsl {

// Returns when the quit message arrives.
void RunMessageLoop(Engine& e);

// The frame delta in seconds from a signed millisecond difference; a difference that wrapped
// negative is taken as the long way round.
float FrameDeltaSeconds(int32_t difference);

}  // namespace tsl
