/*
 * Draws an event's current frame turned, and optionally zoomed and blended, through the software
 * kernels. The public functions fix the depth and blend; the two helpers read the event, work out
 * angle and destination, and call the matching kernel. Missing bodies, missing images and empty
 * frames end the call without drawing.
 */
#include "draw2d/sprites/rotated_sprites.h"

#include "core/float_to_int.h"
#include "draw2d/kernel_calls.h"
#include "draw2d/sprites/sprite_fields.h"
#include "engine.h"
#include "runtime/vars/value_conversions.h"

namespace tsl {
namespace {

enum class Turn { Plain, Alpha, Add };

void DrawRotated(Engine& e, int ev, int bits) {
  CharacterBody* c = SpriteBody(e, ev);
  if (c == nullptr) return;
  const int angle = KernelAngle(e, *c);
  const int object = SoftwareCopy(e, c->dBMPID);
  const int w = c->frameWidth, h = c->frameHeight;
  if (object < 0 || w <= 0 || h <= 0) return;
  const int x = TruncToInt(c->dXdwpos), y = TruncToInt(c->dYdwpos);
  const kernels::Rect destination{x, y, WrapAdd(x, w), WrapAdd(y, h)};
  if (bits == 32) {
    vnDraw::BlitRot32(e, destination, angle, object, FrameSource(*c));
  } else {
    vnDraw::BlitRot16(e, destination, angle, object, FrameSource(*c));
  }
}

void DrawRotatedZoomed(Engine& e, int ev, Turn turn, int bits) {
  CharacterBody* c = SpriteBody(e, ev);
  if (c == nullptr) return;
  // Comparisons leave a NaN as it is; the kernels draw nothing with it.
  const float least = turn == Turn::Plain ? 1.0f : 0.0f;
  // The limits are written back to the event, not just used here: a zoom of 250 stays 100 for
  // later reads. Only the plain kind has a floor of 1; the blended kinds may shrink to 0.
  if (c->dZoom < least) c->dZoom = least;
  if (c->dZoom > 100.0f) c->dZoom = 100.0f;
  const double s = static_cast<double>(c->dZoom) * 0.01;
  const int angle = KernelAngle(e, *c);
  const int object = SoftwareCopy(e, c->dBMPID);
  const int w = c->frameWidth, h = c->frameHeight;
  if (object < 0 || w <= 0 || h <= 0) return;

  const int x = TruncToInt(c->dXdwpos), y = TruncToInt(c->dYdwpos);
  const int zw = TruncToInt(w * s), zh = TruncToInt(h * s);
  // Shifts the corner so that the zoomed picture stays centred on the cell. With w 64 and zoom 50,
  // zw is 32 and left is x - 16 + 32 = x + 16; at zoom 100 it is x again.
  const int left = WrapAdd(WrapSub(x, zw >> 1), w >> 1);
  const int top = WrapAdd(WrapSub(y, zh >> 1), h >> 1);
  // The rectangle keeps the unzoomed frame size; the zoom reaches the kernel as its own argument,
  // as a fraction of 1.
  const kernels::Rect destination{left, top, WrapAdd(left, w), WrapAdd(top, h)};
  const float zoom = static_cast<float>(s);
  const float f = BlendFactor(c->dBlend);
  const kernels::Rect source = FrameSource(*c);
  const bool wide = bits == 32;
  // The plain kernels take no blend factor, and the last two branches are the Add kind.
  if (turn == Turn::Plain && wide) {
    vnDraw::BlitRotZoom32(e, destination, angle, zoom, object, source);
  } else if (turn == Turn::Plain) {
    vnDraw::BlitRotZoom16(e, destination, angle, zoom, object, source);
  } else if (turn == Turn::Alpha && wide) {
    vnDraw::BlitRotZoomAlpha32(e, destination, angle, zoom, f, object, source);
  } else if (turn == Turn::Alpha) {
    vnDraw::BlitRotZoomAlpha16(e, destination, angle, zoom, f, object, source);
  } else if (wide) {
    vnDraw::BlitRotZoomAdd32(e, destination, angle, zoom, f, object, source);
  } else {
    vnDraw::BlitRotZoomAdd16(e, destination, angle, zoom, f, object, source);
  }
}

}  // namespace

void DrawRot32(Engine& e, int ev) {
  DrawRotated(e, ev, 32);
}
void DrawRot16(Engine& e, int ev) {
  DrawRotated(e, ev, 16);
}
void DrawRotZoom32(Engine& e, int ev) {
  DrawRotatedZoomed(e, ev, Turn::Plain, 32);
}
void DrawRotZoom16(Engine& e, int ev) {
  DrawRotatedZoomed(e, ev, Turn::Plain, 16);
}
void DrawRotZoomAlpha32(Engine& e, int ev) {
  DrawRotatedZoomed(e, ev, Turn::Alpha, 32);
}
void DrawRotZoomAlpha16(Engine& e, int ev) {
  DrawRotatedZoomed(e, ev, Turn::Alpha, 16);
}
void DrawRotZoomAdd32(Engine& e, int ev) {
  DrawRotatedZoomed(e, ev, Turn::Add, 32);
}
void DrawRotZoomAdd16(Engine& e, int ev) {
  DrawRotatedZoomed(e, ev, Turn::Add, 16);
}

}  // namespace tsl
