// Releasing the screen at the end of the run.
#include "draw2d/screen/screen.h"
#include "engine.h"
#include "platform/display_device.h"

namespace tsl::vnDraw {

void Shutdown(Engine& e) {
  ScreenState& d = e.draw2d.display;
  const bool fullScreen = e.shell.window.fullScreenFlag == 1;
  if (d.device) {
    for (DrawObject& o : e.draw2d.objects.entries) {
      if (o.surface == nullptr) continue;
      if (d.surfaces) d.surfaces->Release(o.surface);
      o = DrawObject{};
    }
    if (!fullScreen) d.device->ReleaseClipper();
    d.clipper = false;
    if (d.surfaces) {
      if (d.primary != nullptr) d.surfaces->Release(d.primary);
      if (d.realBackBuffer != nullptr) d.surfaces->Release(d.realBackBuffer);
    }
    if (fullScreen) {
      d.device->RestoreDisplayMode();
      d.device->SetCooperativeLevel(e.shell.mainWindow, plat::Cooperation::Normal);
    }
    d.primary = nullptr;
    d.backBuffer = nullptr;
    d.realBackBuffer = nullptr;
    d.surfaces.reset();
    d.device.reset();
  }
  // A full screen or a borderless desktop-size window would be minimised now; our hosts have no
  // minimised state to show, and the window is destroyed right after.
}

}  // namespace tsl::vnDraw
