// The plain sprite kinds: the current frame of the event's image blitted 1 : 1 at the event's
// screen position, and the kind that draws nothing.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// With the source colour key of the image.
void DrawImageKeyed(Engine& e, int ev);
void DrawImage(Engine& e, int ev);
void NoDraw(Engine& e, int ev);

}  // namespace tsl
