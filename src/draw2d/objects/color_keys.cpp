// Source colour keys of the draw objects and the conversion of a colour to a surface's value.
#include <cstring>
#include <optional>

#include "draw2d/draw_object_access.h"
#include "draw2d/objects/draw_objects.h"
#include "engine.h"
#include "platform/gdi_bitmaps.h"

namespace tsl::vnDraw {
namespace {

constexpr uint32_t kTopLeft = 0xFFFFFFFF;  // the key colour that stands for the top-left pixel

// The first pixel of the surface memory through a lock; nullopt when the lock fails.
std::optional<uint32_t> LockedTopLeft(plat::Surfaces& surfaces, plat::Surface& s) {
  plat::SurfaceView v;
  if (surfaces.Lock(s, &v) != plat::SurfaceResult::Ok) return std::nullopt;
  uint32_t value = 0;
  std::memcpy(&value, v.pixels, static_cast<size_t>(plat::BytesPerPixel(v.format)));
  surfaces.Unlock(s);
  return value;
}

}  // namespace

// The value is the one SetPixel would store for the colour, and the lock only decides whether the
// surface answers; the surface's top-left pixel is never written, so an own-alpha texture keeps
// the alpha of that pixel.
uint32_t ColorMatch(Engine& e, uint32_t colour, plat::Surface* surface) {
  plat::Surfaces* surfaces = e.draw2d.display.surfaces.get();
  if (surface == nullptr || surfaces == nullptr) return kTopLeft;
  const std::optional<uint32_t> topLeft = LockedTopLeft(*surfaces, *surface);
  if (!topLeft) return kTopLeft;
  return colour == kTopLeft ? *topLeft : plat::ColorRefToPixel(surface->Format(), colour);
}

uint32_t ColorMatch(Engine& e, uint32_t colour, int object) {
  return ColorMatch(e, colour, ObjectSurface(e, object));
}

void SetColorKey(Engine& e, plat::Surface* surface, uint32_t colour) {
  if (surface == nullptr) return;
  const uint32_t v = ColorMatch(e, colour, surface);
  surface->SetColorKey(v, v);
}

void SetDefaultColorKey(Engine& e, int object, uint32_t colour) {
  DrawObject* o = ObjectEntry(e, object);
  if (o == nullptr) return;
  o->keyColor = static_cast<int32_t>(colour);
  SetColorKey(e, o->surface, colour);
}

void SetColorKeyFromPixel(Engine& e, int object) {
  DrawObject* o = ObjectEntry(e, object);
  if (o == nullptr) return;
  o->keyColor = -1;
  plat::Surfaces* surfaces = e.draw2d.display.surfaces.get();
  if (o->surface == nullptr || surfaces == nullptr) return;
  const uint32_t v = LockedTopLeft(*surfaces, *o->surface).value_or(kTopLeft);
  o->surface->SetColorKey(v, v);
}

void SetKeyColor(Engine& e, int object, uint32_t colour) {
  if (DrawObject* o = ObjectEntry(e, object)) o->keyColor = static_cast<int32_t>(colour);
}

void SetSurfaceColorKey(Engine& e, int object, uint32_t surfaceValue) {
  if (plat::Surface* s = ObjectSurface(e, object)) s->SetColorKey(surfaceValue, surfaceValue);
}

bool TopLeftPixel(Engine& e, int object, uint32_t& colour) {
  plat::Surface* s = ObjectSurface(e, object);
  plat::Surfaces* surfaces = e.draw2d.display.surfaces.get();
  if (s == nullptr || surfaces == nullptr) return false;
  plat::SurfaceView dc;
  if (surfaces->GetDC(*s, &dc) != plat::SurfaceResult::Ok) return false;
  colour = plat::GetPixel(dc, 0, 0);
  surfaces->ReleaseDC(*s);
  return true;
}

}  // namespace tsl::vnDraw
