/*
 * Blends a sprite cell in the work object instead of on the screen. The public functions only pick
 * a blend and a depth; BlendThroughWork copies the background, redirects the render target, blends
 * and copies the result back. The work object is shared, so its old content is lost with each
 * call.
 */
#include "draw2d/sprites/blend_sprites.h"

#include "core/float_to_int.h"
#include "draw2d/blits/clip_rect.h"
#include "draw2d/blits/object_blits.h"
#include "draw2d/draw_object_access.h"
#include "draw2d/sprites/sprite_blends.h"
#include "draw2d/sprites/sprite_fields.h"
#include "engine.h"
#include "runtime/vars/value_conversions.h"

namespace tsl {
namespace {

void BlendThroughWork(Engine& e, int ev, SpriteBlend blend, int bits) {
  const CharacterBody* c = SpriteBody(e, ev);
  if (c == nullptr) return;
  const int object = SoftwareCopy(e, c->dBMPID);
  const int w = c->frameWidth, h = c->frameHeight;
  const int work = e.draw2d.objects.workObject;
  plat::Surface* const workSurface = ObjectSurface(e, work);
  if (object < 0 || w <= 0 || h <= 0 || workSurface == nullptr) return;
  const int x = TruncToInt(c->dXdwpos), y = TruncToInt(c->dYdwpos);

  ScreenState& d = e.draw2d.display;
  const kernels::Rect clip = e.draw2d.clip;
  int screenW = 0, screenH = 0;
  GameScreenSize(e, screenW, screenH);
  // The blend below draws at 0, 0 of the work object, where a clip rectangle meant for screen
  // positions, say one starting at x 100, would cut the wrong part.
  vnDraw::SetClipRect(e, 0, 0, screenW, screenH);
  vnDraw::CopyBackToWork(e, x, y, WrapAdd(x, w), WrapAdd(y, h));
  plat::Surface* const target = d.backBuffer;
  d.backBuffer = workSurface;
  RunSpriteBlend(e, blend, bits, 0, 0, BlendFactor(c->dBlend), object, FrameSource(*c));
  // Target and clip are both restored before the last blit, so that it lands on the back buffer
  // and respects the caller's clip.
  d.backBuffer = target;
  e.draw2d.clip = clip;
  vnDraw::BlitToScreen(e, work, x, y, 0, 0, w, h);
}

}  // namespace

void DrawImageAlpha32(Engine& e, int ev) {
  BlendThroughWork(e, ev, SpriteBlend::Alpha, 32);
}
void DrawImageAlpha16(Engine& e, int ev) {
  BlendThroughWork(e, ev, SpriteBlend::Alpha, 16);
}
void DrawImageHalf32(Engine& e, int ev) {
  BlendThroughWork(e, ev, SpriteBlend::Half, 32);
}
void DrawImageHalf16(Engine& e, int ev) {
  BlendThroughWork(e, ev, SpriteBlend::Half, 16);
}
void DrawImageAdd32(Engine& e, int ev) {
  BlendThroughWork(e, ev, SpriteBlend::Add, 32);
}
void DrawImageAdd16(Engine& e, int ev) {
  BlendThroughWork(e, ev, SpriteBlend::Add, 16);
}
void DrawImageAddSat32(Engine& e, int ev) {
  BlendThroughWork(e, ev, SpriteBlend::AddSat, 32);
}
void DrawImageAddSat16(Engine& e, int ev) {
  BlendThroughWork(e, ev, SpriteBlend::AddSat, 16);
}

}  // namespace tsl
