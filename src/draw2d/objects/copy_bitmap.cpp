// The copy of a GDI bitmap over a whole surface, through the surface's device context.
#include "draw2d/objects/image_search.h"
#include "engine.h"

namespace tsl::vnDraw {

uint32_t CopyBitmap(Engine& e, const plat::Bitmap* bitmap, plat::Surface* surface) {
  constexpr uint32_t kFail = 0x80004005;  // E_FAIL
  plat::Surfaces* surfaces = e.draw2d.display.surfaces.get();
  if (bitmap == nullptr || surface == nullptr || surfaces == nullptr) return kFail;
  surfaces->Restore(*surface);
  const plat::BitmapInfo info = plat::GetBitmapInfo(*bitmap);
  plat::SurfaceView dc;
  const plat::SurfaceResult r = surfaces->GetDC(*surface, &dc);
  if (r == plat::SurfaceResult::Ok) {
    plat::StretchBlt(dc, 0, 0, surface->Width(), surface->Height(), *bitmap, 0, 0, info.width,
                     info.height);
    surfaces->ReleaseDC(*surface);
  }
  return plat::SurfaceResultCode(r);
}

}  // namespace tsl::vnDraw
