/*
 * Tries full-screen modes one after another and stops at the first that the caller's callback
 * sets. The lambda filters the depth, calls the callback and records success, so each later step
 * only picks a size, a depth and a rate. The game's own size comes first, with its fallback
 * depths, then the substitute modes at the requested depth.
 */
#include "draw2d/screen/display_modes.h"

namespace tsl::vnDraw {

DisplayModeOutcome ChooseDisplayMode(const DisplayModeRequest& request, const TryDisplayMode& set) {
  const int w = request.width;
  const int h = request.height;
  const int orig = request.bitsPerPixel;
  DisplayModeOutcome out;
  out.bitsPerPixel = orig;
  out.windowWidth = request.windowWidth;
  out.windowHeight = request.windowHeight;
  auto attempt = [&](int mw, int mh, int depth, int rate) {
    // Every drawing routine has 16- and 32-bit forms only: any other depth would overrun rows.
    if (depth != 16 && depth != 32) return false;
    if (!set(mw, mh, depth, rate)) return false;
    out.set = true;
    out.bitsPerPixel = depth;
    return true;
  };

  if (attempt(w, h, orig, 60) || attempt(w, h, orig, 0)) return out;
  const int first = request.fallbackDepths[0];
  const int second = request.fallbackDepths[1];
  // The second fallback counts only when the first is given: {0, 16} tries neither.
  if (first != 0) {
    if (attempt(w, h, first, 0)) return out;
    if (second != 0 && attempt(w, h, second, 0)) return out;
  }
  if (w == 320 && h == 240) {
    out.windowWidth = 640;
    out.windowHeight = 480;
    if (attempt(640, 480, orig, 60)) return out;
  }
  if ((w == 512 && h == 384) || (w == 256 && h == 192)) {
    if (attempt(1024, 768, orig, 60)) {
      out.windowWidth = 1024;
      out.windowHeight = 768;
      return out;
    }
    // Kept at 1024 x 768, a smaller substitute mode would show only part of the picture.
  }
  if (w <= 800 && h <= 600) {
    // A 3:2 picture goes to 720 x 480, the others to 800 x 600; 360 x 240 gives exactly 1.5.
    const bool wide = static_cast<float>(w) / static_cast<float>(h) == 1.5f;
    if (w <= 400 && h <= 300) {
      out.windowWidth = 2 * w;
      out.windowHeight = 2 * h;
    }
    if (wide ? attempt(720, 480, orig, 60) : attempt(800, 600, orig, 60)) return out;
  }
  out.set = false;
  return out;
}

}  // namespace tsl::vnDraw
