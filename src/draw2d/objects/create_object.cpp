// Blank draw objects: a surface of the requested size whose pixels are undefined.
#include "draw2d/draw_object_access.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/objects/object_messages.h"
#include "draw2d/objects/object_surfaces.h"
#include "draw2d/screen/screen.h"
#include "engine.h"

namespace tsl::vnDraw {

int CreateObject(Engine& e, int width, int height, int kind) {
  // The name "*" takes the entry and marks it as blank: RestoreSurfaces restores such a surface
  // but loads no image into it.
  const int object = ClaimFreeEntry(e, "*");
  if (object == 0) {
    ShowError(e, kTooManyObjects, kWhereCreateObject);
    return 0;
  }
  DrawObject& o = *ObjectEntry(e, object);
  ObjectSurfaceRequest request;
  // A negative size turns into a huge unsigned one, which the creation flag below has cut to the
  // device limit.
  request.width = static_cast<uint32_t>(width);
  request.height = static_cast<uint32_t>(height);
  request.kind = ObjectMemoryKind(e, kind);
  // No texture format is set, so a blank texture gets the display's format.
  if (request.kind == kTextureMemory) request.flags = TextureFlagsOf(e);
  request.creation = true;
  if (CreateObjectSurface(e, request, &o.width, &o.height, &o.surface) != plat::SurfaceResult::Ok) {
    ShowError(e, kSpriteNotCreated, kWhereCreateObject);
    return 0;
  }
  KeyObject(e, object);
  return object;
}

}  // namespace tsl::vnDraw
