/*
 * Points the whole draw-function table at one shared routine that ignores its arguments.
 */
#include "runtime/draw_fn_standin.h"

#include "engine.h"

namespace tsl {

namespace {
void NoDraw(Engine&, int) {}
}  // namespace

void RegisterDrawFnStandIns(Engine& e) {
  e.draw2d.drawFns.Fill(NoDraw);
}

}  // namespace tsl
