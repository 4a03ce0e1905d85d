// The per-frame step over the event array: the pre-pass, the frame-skip decision, the main pass
// with the direct draw of top-level characters, and the commit of positions.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void StepEvents(Engine& e);

}  // namespace tsl
