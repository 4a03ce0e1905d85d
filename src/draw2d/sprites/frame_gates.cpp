/*
 * Gates the keyed and zoomed sprite drawing by the frame parity. The 1 and 0 forms test opposite
 * values, so while the parity stands, one of such a pair draws and the other returns at once.
 */
#include "draw2d/sprites/frame_gates.h"

#include "draw2d/sprites/plain_sprites.h"
#include "draw2d/sprites/zoomed_sprites.h"
#include "runtime/event_step_links.h"

namespace tsl {

void DrawImageKeyedHalf1(Engine& e, int ev) {
  if (HalfFrameToggle(e) != 0) DrawImageKeyed(e, ev);
}
void DrawImageKeyedHalf0(Engine& e, int ev) {
  if (HalfFrameToggle(e) == 0) DrawImageKeyed(e, ev);
}
void DrawZoomedKeyedEvery(Engine& e, int ev) {
  DrawZoomedKeyed(e, ev);
}
void DrawZoomedKeyedHalf1(Engine& e, int ev) {
  if (HalfFrameToggle(e) != 0) DrawZoomedKeyed(e, ev);
}
void DrawZoomedKeyedHalf0(Engine& e, int ev) {
  if (HalfFrameToggle(e) == 0) DrawZoomedKeyed(e, ev);
}

}  // namespace tsl
