// The desktop as the main window's device context reports it.
#include "draw2d/screen/screen.h"
#include "engine.h"

namespace tsl::vnDraw {

void GetDesktopSize(Engine& e, int* width, int* height) {
  const plat::Desktop d = e.host.GetDesktop();
  if (width != nullptr) *width = d.width;
  if (height != nullptr) *height = d.height;
}

int GetDesktopDepth(Engine& e) {
  return e.host.GetDesktop().bitsPerPixel;
}

}  // namespace tsl::vnDraw
