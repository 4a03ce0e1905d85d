// The start state: the first pass sets the engine up and shows one black frame; the second reads
// the scene of a restart back and hands over to the frames.
#include <cstdio>

#include "draw2d/blits/fills.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"
#include "platform/game_files.h"
#include "shell/shell_messages.h"
#include "shell/shutdown.h"
#include "shell/win_main.h"

namespace tsl {
namespace {

// The first int32 of "tsltemp.bin" is the scene a restart left.
void ReadReloadScene(Engine& e) {
  ShellState& s = e.shell;
  int32_t scene = 0;
  bool read = false;
  if (FILE* f = plat::OpenGameFile("tsltemp.bin", "rb", e.host.ProgramDir(), &e.host.Faults())) {
    read = std::fread(&scene, 1, 4, f) == 4;
    std::fclose(f);
  }
  if (!read) {
    s.quitFlag = 1;
  } else if (scene > 0) {
    s.currentScene = scene;
    s.loadingFlag = 1;
  }
  if (s.quitFlag == 1) {
    e.host.SetExitReason(plat::ExitReason::FatalData);
    e.host.MessageBox(s.mainWindow, kReloadFailure, kCaption, plat::MsgBoxStyle::Warning);
  }
}

}  // namespace

void RunStart(Engine& e) {
  ShellState& s = e.shell;
  if (s.initialised == 0 && s.screenErrorFlag == 0) {
    // Direct3D finds no device until the 3D drawing lands: 3D stays off, with or without "-no3d".
    e.runtime.eventStep.outside.s3DFlg = 0;
    s.settings.full3DMode = 0;
    InitEngine(e);
    vnDraw::ClearBackBuffer(e);
    vnDraw::Present(e);
    if (s.quitFlag != 0) {
      e.host.SetExitReason(plat::ExitReason::FatalData);
      ReleaseGame(e);
      Shutdown(e);
    }
    s.initialised = 1;
    return;
  }
  if (s.quitFlag != 0 || s.screenErrorFlag != 0) {
    e.host.SetExitReason(s.screenErrorFlag != 0 ? plat::ExitReason::FatalScreen
                                                : plat::ExitReason::FatalData);
    ReleaseGame(e);
    Shutdown(e);
    return;
  }
  if (s.options.reloadFlag != 0) ReadReloadScene(e);
  s.mainState = 2;
}

}  // namespace tsl
