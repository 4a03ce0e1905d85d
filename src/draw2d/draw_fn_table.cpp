#include "draw2d/draw_fn_table.h"

#include "draw2d/sprites/blend_sprites.h"
#include "draw2d/sprites/frame_gates.h"
#include "draw2d/sprites/plain_sprites.h"
#include "draw2d/sprites/rotated_sprites.h"
#include "draw2d/sprites/zoomed_sprites.h"
#include "engine.h"

namespace tsl {
namespace {

// The routines of the software drawing; the 3D drawing, which would take its own routines for
// most slots, is never on in this build. Stand-in: the screen effects (8 to 13, 24 to 28) and the
// number and text kinds (22, 31, 32, 38) draw nothing until their renderers land.
void RegisterCommonSlots(RoutineTable<DrawFn, kDrawFnCount>& t) {
  t.Fill(NoDraw);
  t.Set(0, DrawImageKeyed);
  t.Set(1, DrawImage);
  t.Set(2, DrawZoomedKeyed);
  t.Set(3, DrawZoomed);
  t.Set(14, DrawImageKeyedHalf1);
  t.Set(15, DrawImageKeyedHalf0);
  t.Set(16, DrawZoomedKeyedEvery);
  t.Set(18, DrawZoomedKeyedHalf1);
  t.Set(19, DrawZoomedKeyedHalf0);
  t.Set(39, DrawImageKeyed);
}

}  // namespace

void RegisterDrawFnTable32(Engine& e) {
  RoutineTable<DrawFn, kDrawFnCount>& t = e.draw2d.drawFns;
  RegisterCommonSlots(t);
  t.Set(4, DrawImageAlpha32);
  t.Set(5, DrawImageHalf32);
  t.Set(6, DrawRot32);
  t.Set(7, DrawRotZoom32);
  t.Set(17, DrawZoomedHalf32);
  t.Set(20, DrawImageAdd32);
  t.Set(21, DrawImageAddSat32);
  t.Set(23, DrawZoomedAddSat32);
  t.Set(29, DrawRotZoomAlpha32);
  t.Set(30, DrawRotZoomAdd32);
  t.Set(33, DrawZoomedAlpha32);
  t.Set(34, DrawZoomedAdd32);
}

void RegisterDrawFnTable16(Engine& e) {
  RoutineTable<DrawFn, kDrawFnCount>& t = e.draw2d.drawFns;
  RegisterCommonSlots(t);
  t.Set(4, DrawImageAlpha16);
  t.Set(5, DrawImageHalf16);
  t.Set(6, DrawRot16);
  t.Set(7, DrawRotZoom16);
  t.Set(17, DrawZoomedHalf16);
  t.Set(20, DrawImageAdd16);
  t.Set(21, DrawImageAddSat16);
  t.Set(23, DrawZoomedAddSat16);
  t.Set(29, DrawRotZoomAlpha16);
  t.Set(30, DrawRotZoomAdd16);
  t.Set(33, DrawZoomedAlpha16);
  t.Set(34, DrawZoomedAdd16);
}

}  // namespace tsl
