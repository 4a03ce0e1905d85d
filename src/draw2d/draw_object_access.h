// Reaching a draw object's surface by index: indexes come from game data and scripts, so one
// outside the table, or an entry without a surface, gives null and the caller draws nothing.
#pragma once

#include "draw2d/draw2d_state.h"
#include "engine.h"

namespace tsl {

inline DrawObject* ObjectEntry(Engine& e, int index) {
  if (index < 0 || index >= kDrawObjectCount) return nullptr;
  return &e.draw2d.objects.entries[static_cast<size_t>(index)];
}

inline plat::Surface* ObjectSurface(Engine& e, int index) {
  DrawObject* o = ObjectEntry(e, index);
  return o != nullptr ? o->surface : nullptr;
}

}  // namespace tsl
