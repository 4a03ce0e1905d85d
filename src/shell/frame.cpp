// The frame state: a loader pass while a scene loads, otherwise one frame of the game.
#include <algorithm>
#include <string>

#include "draw2d/blits/fills.h"
#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"
#include "runtime/event_step.h"
#include "runtime/save/save_standin.h"
#include "shell/pacing.h"
#include "shell/shell_links.h"
#include "shell/shell_messages.h"
#include "shell/shutdown.h"
#include "shell/win_main.h"

namespace tsl {
namespace {

// Runs one step of the load per call, so the window stays responsive between steps. A result of 0
// means more is to come, 1 means done, and anything else is a failure that ends the game.
void LoaderPass(Engine& e) {
  ShellState& s = e.shell;
  s.loadLock = 1;
  const int r = LoadSceneStep(e);
  e.host.OnLoaderPass();
  if (r == 0) {
    vnDraw::Present(e);
  } else if (r == 1) {
    FinishSceneLoad(e);
    // Tested after FinishSceneLoad because finishing can itself raise the flag; loadLock opens
    // only when it did not.
    if (s.quitFlag != 0) {
      e.host.SetExitReason(plat::ExitReason::FatalData);
      ReleaseGame(e);
      Shutdown(e);
    } else {
      s.loadLock = 0;
    }
    s.loadingFlag = 0;
  } else {
    // The text holds only the decimal scene number: no format string comes from data.
    const std::string text = kSceneFailureHead + std::to_string(s.currentScene) + kSceneFailureTail;
    e.host.SetExitReason(plat::ExitReason::FatalData);
    e.host.MessageBox(s.mainWindow, text, kCaption, plat::MsgBoxStyle::Warning);
    s.loadingFlag = 0;
    ReleaseGame(e);
    Shutdown(e);
  }
}

// Ors the states in, so a click shorter than a frame stays visible until ClearLatches.
void LatchMouse(MouseState& m) {
  m.sMse_LC |= m.leftPressed;
  m.sMse_RC |= m.rightPressed;
  m.sMse_LP |= m.leftHeld;
  m.sMse_RP |= m.rightHeld;
  m.sMse_LD |= m.leftDouble;
  m.sMse_RD |= m.rightDouble;
}

void ClearLatches(Engine& e) {
  MouseState& m = e.shell.mouse;
  m.sMse_LC = m.sMse_RC = m.sMse_LP = m.sMse_RP = m.sMse_LD = m.sMse_RD = 0;
  std::fill(std::begin(e.runtime.vars.backstops.replayFlags),
            std::end(e.runtime.vars.backstops.replayFlags), 0);
}

// Input is taken before StepEvents so scripts see this frame's state, and the latches are cleared
// only after they had the chance to read it. While a restart is pending the step is skipped and
// the latches keep collecting.
void GameFrame(Engine& e) {
  ShellState& s = e.shell;
  LatchMouse(s.mouse);
  DrainInput(e);
  UpdateHoldCounters(e);
  if (s.restartPending == 0) {
    vnDraw::ClearBackBuffer(e);
    // With 3D on, the step runs inside a Direct3D scene; no device exists yet.
    StepEvents(e);
    ClearLatches(e);
    if (s.saveRequest != 0) {
      WriteSaveFile(e, {});
      s.saveRequest = 0;
    }
  }
  FrameTiming& t = s.timing;
  t.sSleepT = NextFramePeriod(e.draw2d.display.vsyncMode, t.frameRate, t.periodCycle);
  if (t.sRefrsh != 0) WaitPresentMeasure(e);
  e.host.OnGameFrame();
  if (s.quitFlag != 0) {
    e.host.SetExitReason(plat::ExitReason::Quit);
    ReleaseGame(e);
    Shutdown(e);
    return;
  }
  if (s.screenModeRequest > 0 || s.colorModeRequest > 0) {
    // The save comes last in the condition, so no file is written unless the other tests pass.
    // Only a result of 1 marks the restart as pending.
    if (s.loadLock == 0 && s.restartPending == 0 && s.shuttingDown == 0 &&
        WriteSaveFile(e, "tsltemp.bin") == 1) {
      s.restartPending = 1;
    }
    Restart(e, s.colorModeRequest, s.screenModeRequest);
  }
}

}  // namespace

// InitEngine sets loadingFlag, so the first frames after it are loader passes.
void RunFrame(Engine& e) {
  if (e.shell.loadingFlag != 0) {
    LoaderPass(e);
  } else {
    GameFrame(e);
  }
}

}  // namespace tsl
