/*
 * Works out the rectangle that bounds 2D drawing and leaves it in the engine's shared clip. The
 * view-based setters start from the scene's view, move it by the display offset, and cut it to the
 * game screen and then to the back buffer; the direct setter cuts to the back buffer alone. No
 * step puts the edges in order, so an empty intersection stays inverted.
 */
#include "draw2d/blits/clip_rect.h"

#include <algorithm>
#include <cstdint>

#include "engine.h"
#include "runtime/event_step_links.h"

namespace tsl {

void GameScreenSize(Engine& e, int& w, int& h) {
  w = e.shell.settings.screenWidth;
  h = e.shell.settings.screenHeight;
  if (w == -1) {
    w = e.draw2d.display.width;
    h = e.draw2d.display.height;
  }
}

}  // namespace tsl

namespace tsl::vnDraw {
namespace {

int Saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

void ClipToMovedRect(Engine& e, int l, int t, int r, int b) {
  int w = 0, h = 0;
  GameScreenSize(e, w, h);
  // The sums are taken in 64 bits (rectangles come from script fields) and kept in int32.
  const int64_t ox = DisplayOffsetX(e);
  const int64_t oy = DisplayOffsetY(e);
  // With an offset of 10 and a screen width of 640, edges -20 and 700 become 0 and 640. Saturating
  // matters for a left edge beyond int32, which a plain cast could wrap back onto the screen.
  const int left = Saturate(std::max<int64_t>(l + ox, 0));
  const int top = Saturate(std::max<int64_t>(t + oy, 0));
  const int right = Saturate(std::min<int64_t>(r + ox, w));
  const int bottom = Saturate(std::min<int64_t>(b + oy, h));
  // Stand-in: with 3D drawing on, the 3D device's viewport takes the same rectangle here.
  kernels::Rect& c = e.draw2d.clip;
  c.left = left;
  c.top = top;
  c.right = std::min(right, e.draw2d.display.width);
  c.bottom = std::min(bottom, e.draw2d.display.height);
}

}  // namespace

void SetClipRect(Engine& e, int left, int top, int right, int bottom) {
  kernels::Rect& c = e.draw2d.clip;
  c.left = std::max(left, 0);
  c.top = std::max(top, 0);
  c.right = std::min(right, e.draw2d.display.width);
  c.bottom = std::min(bottom, e.draw2d.display.height);
}

void ClipToView(Engine& e) {
  const EventFileTrailer& v = e.runtime.scene.trailer;
  ClipToMovedRect(e, v.viewLeft, v.viewTop, v.viewRight, v.viewBottom);
}

void ClipToViewRect(Engine& e, int left, int top, int right, int bottom) {
  const EventFileTrailer& v = e.runtime.scene.trailer;
  // Both rectangles are still in view coordinates here, so they are intersected before the offset
  // is added once to the result.
  ClipToMovedRect(e, std::max(left, v.viewLeft), std::max(top, v.viewTop),
                  std::min(right, v.viewRight), std::min(bottom, v.viewBottom));
}

}  // namespace tsl::vnDraw
