// The demo's scripts, one per container. Each keeps the values it drives inside the ranges the
// draw kinds accept (angles 0 to 255, zoom 30 to 100), so the drawing never has to correct them.
#pragma once

#include "demo_layout.h"
#include "kit/event.h"

namespace demo {

kit::Script DemoScript(ScriptName name);

}  // namespace demo
