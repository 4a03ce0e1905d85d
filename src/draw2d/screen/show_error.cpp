// The one error box of the library layers.
#include "draw2d/screen/screen.h"
#include "engine.h"
#include "platform/display_device.h"
#include "shell/win_main.h"

namespace tsl::vnDraw {

void ShowError(Engine& e, std::string_view message, std::string_view /*method*/) {
  // An exclusive full screen would hide the box.
  if (e.draw2d.display.device) e.draw2d.display.device->FlipToGDISurface();
  e.host.MessageBox(e.shell.mainWindow, message, kCaption, plat::MsgBoxStyle::Warning);
}

}  // namespace tsl::vnDraw
