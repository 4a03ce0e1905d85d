#include "runtime/vars/system_variables.h"

#include "runtime/vars/cursor_confinement.h"
#include "runtime/vars/value_conversions.h"
#include "runtime/vars/variable_links.h"

namespace tsl {

namespace {

// Screen modes as the window-mode option numbers them: 1 full screen, 2 window, 3 to 7 scaled.
constexpr int kModeFull = 1;
constexpr int kModeWindow = 2;
constexpr int kModeLast = 7;

}  // namespace

float GetMouseX(Engine& e, EventBody&) {
  return IntToVar(MouseXRef(e));
}
float GetMouseY(Engine& e, EventBody&) {
  return IntToVar(MouseYRef(e));
}
void SetMouseX(Engine& e, EventBody&, float v) {
  MouseXRef(e) = VarToInt(v);
  PlaceMouse(e, MouseXRef(e), MouseYRef(e));
}
void SetMouseY(Engine& e, EventBody&, float v) {
  MouseYRef(e) = VarToInt(v);
  PlaceMouse(e, MouseXRef(e), MouseYRef(e));
}
float GetCursorConfined(Engine& e, EventBody&) {
  return BoolToVar(CursorConfined(e));
}
void SetCursorConfined(Engine& e, EventBody&, float v) {
  if (VarToInt(v) != 0) {
    ConfineCursor(e);
  } else {
    FreeCursor(e);
  }
}

float GetFrameWaitMode(Engine& e, EventBody&) {
  return IntToVar(FrameWaitMode(e));
}
void SetFrameWaitMode(Engine& e, EventBody&, float v) {
  FrameWaitMode(e) = VarToInt(v);
}
float GetMeasuredFps(Engine& e, EventBody&) {
  return MeasuredFps(e);
}
float GetVsyncMode(Engine& e, EventBody&) {
  return IntToVar(VsyncModeRef(e));
}
// The flag makes a restart pass the mode on, even when the lock keeps the mode itself.
void SetVsyncMode(Engine& e, EventBody&, float v) {
  VsyncSetFlag(e) = 1;
  if (VsyncLock(e) == 0) VsyncModeRef(e) = VarToInt(v);
}
float GetScreenFade(Engine& e, EventBody&) {
  return IntToVar(ScreenFade(e));
}
void SetScreenFade(Engine& e, EventBody&, float v) {
  ScreenFade(e) = VarToInt(v);
}
float GetPresentSwitch(Engine& e, EventBody&) {
  return IntToVar(PresentSwitch(e));
}
void SetPresentSwitch(Engine& e, EventBody&, float v) {
  PresentSwitch(e) = VarToInt(v);
}
float GetCurrentScene(Engine& e, EventBody&) {
  return IntToVar(CurrentSceneOf(e));
}
float GetFrameSkipSwitch(Engine& e, EventBody&) {
  return IntToVar(FrameSkipSwitch(e));
}
void SetFrameSkipSwitch(Engine& e, EventBody&, float v) {
  FrameSkipSwitch(e) = VarToInt(v);
}
float GetLoadingLineSwitch(Engine& e, EventBody&) {
  return IntToVar(LoadingLineSwitch(e));
}
void SetLoadingLineSwitch(Engine& e, EventBody&, float v) {
  LoadingLineSwitch(e) = VarToInt(v);
}
float GetHitMargin(Engine& e, EventBody&) {
  return HitMargin(e);
}
void SetHitMargin(Engine& e, EventBody&, float v) {
  HitMargin(e) = v;
}
float GetFramePeriod(Engine& e, EventBody&) {
  return IntToVar(FramePeriod(e));
}
float GetDrawing3D(Engine& e, EventBody&) {
  return Drawing3D(e) ? 1.0f : 0.0f;
}

// Reads the option's request shifted down by one for the scaled windows, so a plain window
// reads 0 and "w2" reads 2.
float GetScreenMode(Engine& e, EventBody&) {
  if (FullScreenChoice(e) != 0) return 1.0f;
  const int32_t request = WindowModeRequest(e);
  return request > kModeWindow && request <= kModeLast ? IntToVar(request - 1) : 0.0f;
}

// Compared with the option's request, not with the screen: a window opened without the option
// requests a restart in mode 2 when 0 is written.
void SetScreenMode(Engine& e, EventBody&, float v) {
  const int32_t value = VarToInt(v);
  if (value < 0 || value > kModeLast - 1) return;
  const bool full = FullScreenChoice(e) != 0;
  if (value == kModeFull) {
    if (!full) ScreenModeRequest(e) = kModeFull;
    return;
  }
  const int32_t mode = value == 0 ? kModeWindow : value + 1;
  if (full || WindowModeRequest(e) != mode) ScreenModeRequest(e) = mode;
}

float GetReloaded(Engine& e, EventBody&) {
  return BoolToVar(ReloadFlag(e));
}
void SetReloaded(Engine& e, EventBody&, float v) {
  ReloadFlag(e) = VarToBool(v);
}

float GetColorDepth(Engine& e, EventBody&) {
  return BoolToVar(Color32Setting(e));
}
// Requests 2 for 32-bit colour and 1 for 16-bit, only when that is not the current depth.
void SetColorDepth(Engine& e, EventBody&, float v) {
  const bool want32 = VarToInt(v) != 0;
  const bool is32 = Color32Setting(e) != 0;
  if (want32 && !is32) ColorModeRequest(e) = 2;
  if (!want32 && is32) ColorModeRequest(e) = 1;
}

// A float times an integer stays float; the written percent times the double constant 0.01 is
// rounded once.
float GetSoundVolume(Engine& e, EventBody&) {
  return SoundMasterVolume(e) * 100;
}
void SetSoundVolume(Engine& e, EventBody&, float v) {
  SoundMasterVolume(e) = static_cast<float>(v * 0.01);
}
float GetMediaVolume(Engine& e, EventBody&) {
  return MediaMasterVolume(e) * 100;
}
void SetMediaVolume(Engine& e, EventBody&, float v) {
  MediaMasterVolume(e) = static_cast<float>(v * 0.01);
}

float GetDisplayOffsetX(Engine& e, EventBody&) {
  return IntToVar(DisplayOffsetXRef(e));
}
void SetDisplayOffsetX(Engine& e, EventBody&, float v) {
  DisplayOffsetXRef(e) = VarToInt(v);
}
float GetDisplayOffsetY(Engine& e, EventBody&) {
  return IntToVar(DisplayOffsetYRef(e));
}
void SetDisplayOffsetY(Engine& e, EventBody&, float v) {
  DisplayOffsetYRef(e) = VarToInt(v);
}

}  // namespace tsl
