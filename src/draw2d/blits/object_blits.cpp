/*
 * Copies rectangles between draw objects and the back buffer without scaling. The four blit entry
 * points differ only in where the target surface comes from and whether the source-key flag is
 * passed; they share one routine that trims the source rectangle and the destination point
 * together. The copy into the work object trims the back-buffer side instead and shifts its
 * destination to match. A missing surface ends the call with nothing drawn.
 */
#include "draw2d/blits/object_blits.h"

#include <algorithm>
#include <cstdint>

#include "draw2d/draw_object_access.h"
#include "draw2d/objects/draw_objects.h"
#include "engine.h"

namespace tsl::vnDraw {
namespace {

// Clips (x, y) and the source rectangle against the clip rectangle, then copies. Sums are taken in
// 64 bits: positions come from scripts. What is left outside either surface the copy refuses.
void ClippedBlit(Engine& e, plat::Surface* target, plat::Surface* source, int x, int y, int sl,
                 int st, int sr, int sb, uint32_t flags) {
  ScreenState& d = e.draw2d.display;
  if (target == nullptr || source == nullptr || d.surfaces == nullptr) return;
  const kernels::Rect& c = e.draw2d.clip;
  int64_t X = x, Y = y, L = sl, T = st, R = sr, B = sb;
  // With the clip's right edge at 640, a 100-pixel-wide source starting at 0 and drawn at X 600
  // would reach 700, so R becomes 640 - 600 + 0 = 40.
  if (X + (R - L) > c.right) R = c.right - X + L;
  if (Y + (B - T) > c.bottom) B = c.bottom - Y + T;
  // L and X move by the same amount, so the remaining pixels keep their place: X -30 with the clip
  // at 0 skips 30 source columns and draws at 0.
  if (X < c.left) {
    L += c.left - X;
    X = c.left;
  }
  if (Y < c.top) {
    T += c.top - Y;
    Y = c.top;
  }
  // A source wholly outside the clip ends up inverted and stops here; one of zero width or height
  // still goes on to the copy.
  if (R < L || B < T) return;
  // As L <= R and T <= B hold by now, these four bounds make every cast below exact. X and Y are
  // each an int argument or a clip edge, so they fit already.
  if (R > INT32_MAX || B > INT32_MAX || L < INT32_MIN || T < INT32_MIN) return;
  const plat::Rect rect{static_cast<int>(L), static_cast<int>(T), static_cast<int>(R),
                        static_cast<int>(B)};
  const plat::SurfaceResult r =
      d.surfaces->BltFast(*target, static_cast<int>(X), static_cast<int>(Y), *source, &rect, flags);
  // The restore serves later draws; this blit is not repeated.
  if (r == plat::SurfaceResult::SurfaceLost) RestoreSurfaces(e);
}

}  // namespace

void BlitToObject(Engine& e, int target, int source, int x, int y, int sl, int st, int sr, int sb) {
  ClippedBlit(e, ObjectSurface(e, target), ObjectSurface(e, source), x, y, sl, st, sr, sb,
              plat::kBltNone);
}

void BlitToObjectKeyed(Engine& e, int target, int source, int x, int y, int sl, int st, int sr,
                       int sb) {
  ClippedBlit(e, ObjectSurface(e, target), ObjectSurface(e, source), x, y, sl, st, sr, sb,
              plat::kBltSourceKey);
}

void BlitToScreen(Engine& e, int source, int x, int y, int sl, int st, int sr, int sb) {
  ClippedBlit(e, e.draw2d.display.backBuffer, ObjectSurface(e, source), x, y, sl, st, sr, sb,
              plat::kBltNone);
}

void BlitToScreenKeyed(Engine& e, int source, int x, int y, int sl, int st, int sr, int sb) {
  ClippedBlit(e, e.draw2d.display.backBuffer, ObjectSurface(e, source), x, y, sl, st, sr, sb,
              plat::kBltSourceKey);
}

void CopyBackToWork(Engine& e, int left, int top, int right, int bottom) {
  ScreenState& d = e.draw2d.display;
  plat::Surface* work = ObjectSurface(e, e.draw2d.objects.workObject);
  if (work == nullptr || d.backBuffer == nullptr || d.surfaces == nullptr) return;
  const kernels::Rect& c = e.draw2d.clip;
  // The tests are strict, so a rectangle that only touches a clip edge passes and is trimmed to an
  // empty one.
  if (left > c.right || right < c.left || top > c.bottom || bottom < c.top) return;
  // In 64 bits: a request reaching far left or above would overflow the offset; it lands
  // outside the work object, which refuses it.
  int64_t dx = 0, dy = 0;
  // For left -10 and a clip starting at 0, dx is 10: back-buffer column 0 lands in work column 10,
  // and work column 0 still stands for -10.
  if (left < c.left) {
    dx = int64_t{c.left} - left;
    left = c.left;
  }
  if (top < c.top) {
    dy = int64_t{c.top} - top;
    top = c.top;
  }
  if (dx > INT32_MAX || dy > INT32_MAX) return;
  right = std::min(right, c.right);
  bottom = std::min(bottom, c.bottom);
  const plat::Rect rect{left, top, right, bottom};
  const plat::SurfaceResult r = d.surfaces->BltFast(
      *work, static_cast<int>(dx), static_cast<int>(dy), *d.backBuffer, &rect, plat::kBltNone);
  if (r == plat::SurfaceResult::SurfaceLost) RestoreSurfaces(e);
}

}  // namespace tsl::vnDraw
