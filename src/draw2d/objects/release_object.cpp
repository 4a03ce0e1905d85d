// Releasing one draw object. An entry without a surface (a failed load) stays as it is.
#include <cstring>

#include "draw2d/draw_object_access.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/objects/object_surfaces.h"
#include "engine.h"

namespace tsl::vnDraw {

void ReleaseObject(Engine& e, int object) {
  DrawObject* o = ObjectEntry(e, object);
  if (o == nullptr || o->surface == nullptr) return;
  ReleaseObjectSurface(e, o->surface);
  o->surface = nullptr;
  std::memset(o->name, 0, sizeof o->name);
  o->keyColor = 0;
  o->width = 0;
  o->height = 0;
}

}  // namespace tsl::vnDraw
