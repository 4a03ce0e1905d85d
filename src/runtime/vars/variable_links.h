// The outside state the system and input variables read and write: the shell's frame timing,
// options, window and mouse, the input layer's keys, pads and counters, the event step's
// switches. Every use goes through these accessors, so when an owner's state lands only this
// file changes. Values the event step also reads are taken from where it reads them.
#pragma once

#include <cstdint>

#include "engine.h"
#include "runtime/event_step_links.h"

namespace tsl {

inline VariableBackstops& Backstops(Engine& e) {
  return e.runtime.vars.backstops;
}

// ---- Mouse
enum MouseLatch {
  kMouseLeftClicked,
  kMouseRightClicked,
  kMouseLeftHeld,
  kMouseRightHeld,
  kMouseLeftDouble,
  kMouseRightDouble
};
inline int32_t MouseLatched(Engine& e, MouseLatch which) {
  switch (which) {
    case kMouseLeftClicked:
      return e.shell.mouse.sMse_LC;
    case kMouseRightClicked:
      return e.shell.mouse.sMse_RC;
    case kMouseLeftHeld:
      return e.shell.mouse.sMse_LP;
    case kMouseRightHeld:
      return e.shell.mouse.sMse_RP;
    case kMouseLeftDouble:
      return e.shell.mouse.sMse_LD;
    default:
      return e.shell.mouse.sMse_RD;
  }
}
inline int& MouseXRef(Engine& e) {
  return e.runtime.eventStep.outside.sMseX;
}
inline int& MouseYRef(Engine& e) {
  return e.runtime.eventStep.outside.sMseY;
}
inline int32_t& CursorConfined(Engine& e) {
  return e.shell.input.sMse_IS;
}

// ---- Game keys, pads, hold counters, replayed input
enum GameKey { kKeyUp, kKeyRight, kKeyDown, kKeyLeft, kKeySpace, kKeyShift, kKeyZ, kKeyX, kKeyC };
inline int32_t GameKeyHeld(Engine& e, GameKey k) {
  return e.shell.input.gameKeys[k];
}
// Pads 1 and 2 only; axes 0 to 9, logical buttons 1 to 12, physical buttons 0 to 11.
inline int32_t PadAxis(Engine& e, int pad, int axis) {
  return e.shell.input.padTable.pads[pad].axes[axis];
}
inline int32_t PadLogicalButton(Engine& e, int pad, int button) {
  return e.shell.input.padTable.pads[pad].logical[button - 1];
}
inline int32_t PadPhysicalButton(Engine& e, int pad, int button) {
  return e.shell.input.padTable.pads[pad].physical[button];
}
inline int32_t HoldCounter(Engine& e, int k) {
  return e.shell.input.holdCounters[k];
}
// Flags 0 to 3 up, right, down, left; 4 to 15 buttons 1 to 12.
inline int32_t ReplayFlag(Engine& e, int k) {
  return Backstops(e).replayFlags[k];
}

// ---- Frame timing and switches
inline int& FrameWaitMode(Engine& e) {
  return e.shell.timing.sSleepW;
}
inline float MeasuredFps(Engine& e) {
  return e.shell.timing.sFpsDat;
}
inline int& VsyncModeRef(Engine& e) {
  return e.draw2d.display.vsyncMode;
}
inline int32_t VsyncLock(Engine& e) {
  return e.shell.options.vsyncLock;
}
inline int& VsyncSetFlag(Engine& e) {
  return e.shell.options.vsyncSet;
}
inline int& ScreenFade(Engine& e) {
  return e.shell.sScrOut;
}
inline int& PresentSwitch(Engine& e) {
  return e.shell.timing.sRefrsh;
}
inline int CurrentSceneOf(Engine& e) {
  return e.shell.currentScene;
}
inline int& LoadingLineSwitch(Engine& e) {
  return e.shell.sLoadIf;
}
inline float& HitMargin(Engine& e) {
  return e.shell.sHitCom;
}
inline int32_t FramePeriod(Engine& e) {
  return e.shell.timing.sSleepT;
}
inline int& DisplayOffsetXRef(Engine& e) {
  return e.runtime.eventStep.outside.sOffsX;
}
inline int& DisplayOffsetYRef(Engine& e) {
  return e.runtime.eventStep.outside.sOffsY;
}

// ---- Screen, colour, restart
// 1 when the run is full screen by choice (the screen-mode variable reads and compares this).
inline int32_t FullScreenChoice(Engine& e) {
  return e.shell.window.fullScreenChoice;
}
inline int32_t WindowModeRequest(Engine& e) {
  return e.shell.options.windowModeRequest;
}
inline int& ScreenModeRequest(Engine& e) {
  return e.shell.screenModeRequest;
}
inline int32_t Color32Setting(Engine& e) {
  return e.shell.settings.color32;
}
inline int& ColorModeRequest(Engine& e) {
  return e.shell.colorModeRequest;
}
inline int& ReloadFlag(Engine& e) {
  return e.shell.options.sReload;
}

// ---- Master volumes
inline float& SoundMasterVolume(Engine& e) {
  return e.shell.options.sSndVol;
}
inline float& MediaMasterVolume(Engine& e) {
  return e.shell.options.sAudVol;
}

}  // namespace tsl
