/*
 * Draws a frame at a changed size in two steps: the frame is stretched into the top left of the
 * work object, then that rectangle is copied or blended to the render target. ZoomCell does the
 * first step and works out the position, pointing the shared backBuffer at the work surface while
 * ZoomToWork runs and putting it back before the second step draws. ZoomToWork uses the surface
 * blitter if it can stretch, and otherwise goes through the Buffer, overwriting its top left.
 */
#include "draw2d/sprites/zoomed_sprites.h"

#include "core/float_to_int.h"
#include "draw2d/blits/object_blits.h"
#include "draw2d/draw_object_access.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/sprites/sprite_blends.h"
#include "draw2d/sprites/sprite_fields.h"
#include "engine.h"
#include "platform/gdi_bitmaps.h"
#include "runtime/vars/value_conversions.h"

namespace tsl {
namespace {

// Where the zoomed cell lands, and how big it is.
struct Zoomed {
  int work = 0;  // the work object, holding the stretched cell at (0, 0)
  int x = 0, y = 0, width = 0, height = 0;
};

// Stretches event ev's frame into the work object; false when there is nothing to draw.
bool ZoomCell(Engine& e, int ev, Zoomed& z) {
  const CharacterBody* c = SpriteBody(e, ev);
  if (c == nullptr) return false;
  int screenW = 0, screenH = 0;
  GameScreenSize(e, screenW, screenH);
  // The sizes are compared before truncation, so a width of 640.5 is refused on a 640 pixel wide
  // screen although it would truncate to 640.
  if (c->dSXsize > static_cast<float>(screenW) || c->dSYsize > static_cast<float>(screenH))
    return false;
  const int object = SoftwareCopy(e, c->dBMPID);
  z.work = e.draw2d.objects.workObject;
  plat::Surface* const workSurface = ObjectSurface(e, z.work);
  if (object < 0 || workSurface == nullptr) return false;
  z.width = TruncToInt(c->dSXsize);
  z.height = TruncToInt(c->dSYsize);

  // ZoomToWork writes to whatever backBuffer points at, so it is redirected for this one call. It
  // must be restored before the result is tested, or a refused stretch would leave later drawing
  // going into the work object.
  ScreenState& d = e.draw2d.display;
  plat::Surface* const target = d.backBuffer;
  d.backBuffer = workSurface;
  // A refused stretch leaves the work object's old contents, which are not drawn.
  const bool zoomed = ZoomToWork(e, object, FrameSource(*c), z.width, z.height);
  d.backBuffer = target;
  if (!zoomed) return false;

  // Half the growth is taken off the position, which keeps the centre in place: a 64 wide cell
  // zoomed to 100 at x 200 gives 36 >> 1 = 18 and lands at 182. A shrunken cell has a negative
  // difference and moves right instead.
  z.x = TruncToInt(c->dXdwpos - static_cast<float>(WrapSub(z.width, c->frameWidth) >> 1));
  z.y = TruncToInt(c->dYdwpos - static_cast<float>(WrapSub(z.height, c->frameHeight) >> 1));
  return true;
}

template <void (*Blit)(Engine&, int, int, int, int, int, int, int)>
void DrawZoomedBlit(Engine& e, int ev) {
  Zoomed z;
  if (ZoomCell(e, ev, z)) Blit(e, z.work, z.x, z.y, 0, 0, z.width, z.height);
}

void DrawZoomedBlend(Engine& e, int ev, SpriteBlend blend, int bits) {
  Zoomed z;
  if (!ZoomCell(e, ev, z)) return;
  // The body needs no null test here, because ZoomCell returns true only after finding it.
  const float f = BlendFactor(SpriteBody(e, ev)->dBlend);
  RunSpriteBlend(e, blend, bits, z.x, z.y, f, z.work, {0, 0, z.width, z.height});
}

}  // namespace

namespace {

// Without the blitter's stretch: through device contexts into the Buffer (internal object 0), then
// a plain copy of the Buffer's rectangle to the top left of the render target.
bool ZoomThroughBuffer(Engine& e, plat::Surface& image, plat::Rect from, plat::Rect to) {
  ScreenState& d = e.draw2d.display;
  plat::Surface* const buffer = ObjectSurface(e, 0);
  if (buffer == nullptr) return false;
  plat::SurfaceView bufferDc, imageDc;
  if (d.surfaces->GetDC(*buffer, &bufferDc) != plat::SurfaceResult::Ok) return false;
  if (d.surfaces->GetDC(image, &imageDc) != plat::SurfaceResult::Ok) {
    // The Buffer's context is already held at this point and has to be given back on this path
    // too.
    d.surfaces->ReleaseDC(*buffer);
    return false;
  }
  const bool stretched = plat::StretchBlt(bufferDc, 0, 0, to.right, to.bottom, imageDc, from.left,
                                          from.top, from.Width(), from.Height());
  // Both contexts are released before the stretch result is looked at, so a failed stretch leaves
  // neither held.
  d.surfaces->ReleaseDC(image);
  d.surfaces->ReleaseDC(*buffer);
  if (!stretched) return false;
  // The rectangle the stretch filled is the source of this copy; both start at (0, 0), so `to`
  // serves for each.
  const plat::SurfaceResult r =
      d.surfaces->BltFast(*d.backBuffer, 0, 0, *buffer, &to, plat::kBltNone);
  if (r == plat::SurfaceResult::SurfaceLost) vnDraw::RestoreSurfaces(e);
  return r == plat::SurfaceResult::Ok;
}

}  // namespace

bool ZoomToWork(Engine& e, int object, kernels::Rect source, int width, int height) {
  ScreenState& d = e.draw2d.display;
  plat::Surface* const src = ObjectSurface(e, object);
  if (d.surfaces == nullptr || src == nullptr || d.backBuffer == nullptr) return false;
  const plat::Rect from{source.left, source.top, source.right, source.bottom};
  const plat::Rect to{0, 0, width, height};
  if (d.stretchCapable == 0) return ZoomThroughBuffer(e, *src, from, to);
  const plat::SurfaceResult r = d.surfaces->Blt(*d.backBuffer, &to, *src, &from, plat::kBltNone);
  // The repair does not repeat the blit: the call still returns false, and this sprite is skipped
  // for this draw.
  if (r == plat::SurfaceResult::SurfaceLost) vnDraw::RestoreSurfaces(e);
  return r == plat::SurfaceResult::Ok;
}

void DrawZoomedKeyed(Engine& e, int ev) {
  DrawZoomedBlit<vnDraw::BlitToScreenKeyed>(e, ev);
}
void DrawZoomed(Engine& e, int ev) {
  DrawZoomedBlit<vnDraw::BlitToScreen>(e, ev);
}
// The Half and AddSat rules take no factor, so dBlend has no effect on these four functions.
void DrawZoomedHalf32(Engine& e, int ev) {
  DrawZoomedBlend(e, ev, SpriteBlend::Half, 32);
}
void DrawZoomedHalf16(Engine& e, int ev) {
  DrawZoomedBlend(e, ev, SpriteBlend::Half, 16);
}
void DrawZoomedAddSat32(Engine& e, int ev) {
  DrawZoomedBlend(e, ev, SpriteBlend::AddSat, 32);
}
void DrawZoomedAddSat16(Engine& e, int ev) {
  DrawZoomedBlend(e, ev, SpriteBlend::AddSat, 16);
}
// Here dBlend does count: 50 percent becomes a factor of about 0.5.
void DrawZoomedAlpha32(Engine& e, int ev) {
  DrawZoomedBlend(e, ev, SpriteBlend::Alpha, 32);
}
void DrawZoomedAlpha16(Engine& e, int ev) {
  DrawZoomedBlend(e, ev, SpriteBlend::Alpha, 16);
}
void DrawZoomedAdd32(Engine& e, int ev) {
  DrawZoomedBlend(e, ev, SpriteBlend::Add, 32);
}
void DrawZoomedAdd16(Engine& e, int ev) {
  DrawZoomedBlend(e, ev, SpriteBlend::Add, 16);
}

}  // namespace tsl
