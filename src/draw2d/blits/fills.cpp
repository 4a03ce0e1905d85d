/*
 * Fills surfaces through one helper that answers InvalidParams when the surface or the surface
 * backend is missing, so an object index that finds no surface needs no check of its own. A null
 * rectangle stands for the whole surface.
 */
#include "draw2d/blits/fills.h"

#include "draw2d/blits/clip_rect.h"
#include "draw2d/draw_object_access.h"
#include "engine.h"

namespace tsl::vnDraw {
namespace {

plat::SurfaceResult Fill(Engine& e, plat::Surface* s, const plat::Rect* rect, uint32_t value) {
  ScreenState& d = e.draw2d.display;
  if (s == nullptr || d.surfaces == nullptr) return plat::SurfaceResult::InvalidParams;
  return d.surfaces->Fill(*s, rect, value);
}

}  // namespace

plat::SurfaceResult ClearBackBuffer(Engine& e) {
  return Fill(e, e.draw2d.display.backBuffer, nullptr, 0);
}

plat::SurfaceResult FillScreen(Engine& e, uint16_t colour) {
  int w = 0, h = 0;
  GameScreenSize(e, w, h);
  const plat::Rect rect{0, 0, w, h};
  // The colour word is widened with zeros and passed on unconverted, and the clip rectangle plays
  // no part.
  return Fill(e, e.draw2d.display.backBuffer, &rect, colour);
}

plat::SurfaceResult FillBackBufferWhite(Engine& e) {
  return Fill(e, e.draw2d.display.backBuffer, nullptr, e.draw2d.pixelFormat.white);
}

plat::SurfaceResult ClearObject(Engine& e, int object) {
  return Fill(e, ObjectSurface(e, object), nullptr, 0);
}

}  // namespace tsl::vnDraw
