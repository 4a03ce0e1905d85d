// State of 2D drawing: the draw tables chosen once at start-up.
#pragma once

#include "core/routine_table.h"
#include "draw2d/screen_standin.h"
#include "engine_fwd.h"

namespace tsl {

inline constexpr int kDrawFnCount = 49;
inline constexpr int kMapDrawCount = 10;

using DrawFn = void (*)(Engine&, int ev);
using MapDrawFn = void (*)(Engine&, int ev);

struct Draw2dState {
  RoutineTable<DrawFn, kDrawFnCount> drawFns;
  RoutineTable<MapDrawFn, kMapDrawCount> mapDraws;
  ScreenStandIn screen;
};

}  // namespace tsl
