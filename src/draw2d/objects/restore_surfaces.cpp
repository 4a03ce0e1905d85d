// The repair after the display was taken away: every lost surface is restored, and the lost
// images are loaded again into their own entries.
#include <cstring>
#include <string>

#include "draw2d/objects/draw_objects.h"
#include "engine.h"

namespace tsl::vnDraw {

void RestoreSurfaces(Engine& e) {
  ScreenState& d = e.draw2d.display;
  plat::Surfaces* surfaces = d.surfaces.get();
  if (surfaces == nullptr) return;
  if (d.primary != nullptr) surfaces->Restore(*d.primary);
  plat::Surface* back = d.realBackBuffer != nullptr ? d.realBackBuffer : d.backBuffer;
  if (back != nullptr && surfaces->IsLost(*back) == plat::SurfaceResult::SurfaceLost) {
    surfaces->Restore(*back);
  }
  // The Z buffer and the flats' vertex buffers belong to a 3D device; none exists yet.
  DrawObjectTable& t = e.draw2d.objects;
  for (int i = 0; i < kFirstFreeObject; ++i) {
    plat::Surface* s = t.entries[static_cast<size_t>(i)].surface;
    if (s != nullptr && surfaces->IsLost(*s) == plat::SurfaceResult::SurfaceLost) {
      surfaces->Restore(*s);
    }
  }
  for (int i = kFirstFreeObject; i < kDrawObjectCount; ++i) {
    DrawObject& o = t.entries[static_cast<size_t>(i)];
    if (o.name[0] == '\0' || o.surface == nullptr) continue;
    if (surfaces->IsLost(*o.surface) != plat::SurfaceResult::SurfaceLost) continue;
    surfaces->Restore(*o.surface);
    // Blank objects keep whatever the restored memory holds.
    if (o.name[0] == '*') continue;
    t.currentKeyColor = o.keyColor;
    SwapObject(e, i, std::string(o.name, strnlen(o.name, sizeof o.name)), o.reloadKind);
  }
}

}  // namespace tsl::vnDraw
