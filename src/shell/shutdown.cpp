#include "shell/shutdown.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"

#include "engine.h"
#include "runtime/save/save_standin.h"
#include "shell/shell_links.h"
#include "shell/tune_library.h"

namespace tsl {

void ReleaseGame(Engine& e) {
  ShellState& s = e.shell;
  s.shuttingDown = 1;
  // Without a screen the game's objects were never made.
  if (s.released != 0 || s.screenErrorFlag != 0) return;
  ReleaseScene(e);
  SceneData& scene = e.runtime.scene;
  scene.sceneList.clear();
  vnDraw::ReleaseObject(e, e.draw2d.objects.workObject);
  vnDraw::ReleaseObject(e, e.draw2d.objects.sysFontObject);
  scene.keep = EventKeep{};
  // The fade flat comes with the 3D drawing: none exists yet.
  ReleaseTuneLibrary(e);
  // "dwmapi.dll" is built into the platform layer: nothing to unload.
  s.dwmFlushBound = false;
  s.released = 1;
}

int Shutdown(Engine& e) {
  ShellState& s = e.shell;
  if (s.shutdownOnce != 0) return 1;
  ReleaseGame(e);
  s.shutdownOnce = 1;
  // The 3D device, the font block and the sound device do not exist yet.
  vnSystem::Release(e);
  vnDraw::Shutdown(e);
  if (s.window.closeState == 0) e.host.PostMessage(s.mainWindow, plat::Msg::Close, 0, 0);
  s.window.closeState = 2;
  return 1;
}

void Restart(Engine& e, int /*colorRequest*/, int /*modeRequest*/) {
  ShellState& s = e.shell;
  if (s.restartPending == 0) {
    if (s.loadLock != 0 || s.shuttingDown != 0) return;
    if (WriteSaveFile(e, "tsltemp.bin") == 1) s.restartPending = 1;
  }
  if (s.restartPending != 1) return;
  // The new command line and the launch come with the save files: until then no temporary state
  // is ever written, so a restart never gets this far.
}

}  // namespace tsl
