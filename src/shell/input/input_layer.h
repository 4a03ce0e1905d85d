// The input layer: keyboard, mouse and joysticks through buffered device input, polled once per
// loop pass into the input queue and drained once per frame into the game keys and the pads.
#pragma once

#include "engine_fwd.h"

namespace plat {
struct JoystickInstance;
}

namespace tsl::vnSystem {

// Creates the devices; 1 on success, 0 (after the message box) when device input is unavailable.
bool Init(Engine& e);
// Fills the input queue (each loop pass).
void PollInput(Engine& e);
// Publishes the next queued entry as e.shell.input.event; false when the queue is drained. A
// drained queue first publishes one empty event.
bool NextInputEvent(Engine& e);
// The joystick enumeration callback (`context` is the Engine); always goes on.
bool JoystickEnumProc(const plat::JoystickInstance& j, void* context);
// Frame delta := 0, loop clock := now (on re-activation).
void ResetClock(Engine& e);
// Absolute mouse position := cursor - client origin; with a mouse device its resync flag := resync.
void ReadMousePos(Engine& e, int resync);
// Four-phase key state by virtual key: 1 just pressed, 3 held, 2 just released, 0 up.
void KeyPhase(Engine& e, int vk, int& state);
void ClipMouse(Engine& e);
void ClipCursorToRect(Engine& e, int left, int top, int right, int bottom);
void ReleaseCursorClip(Engine& e);
// The program directory as a game names it (the reserved prefix the file layer replaces).
const char* GetModuleDir(Engine& e);
// The multimedia joystick step of start-up: its results are not used.
void InitJoysticks(Engine& e);
// Acquires (active) or unacquires every created device (window activation).
void AcquireDevices(Engine& e, bool active);
// Releases every device and frees the cursor (shutdown).
void Release(Engine& e);

}  // namespace tsl::vnSystem

namespace tsl {

// The pad table at engine start: x and y axes and logical buttons 0, button mask i := 1 << i.
void ResetPadTable(Engine& e);
// Physical button b of pad `pad` drives every logical button its mask names.
void ApplyPadButton(Engine& e, int pad, int b, int value);
// The frame's drain of the input queue into the game keys and the pad records.
void DrainInput(Engine& e);
void UpdateHoldCounters(Engine& e);
// Releases the nine game keys and the pads' axes and buttons (the window was deactivated, so
// releases that happen meanwhile are never reported).
void ClearGameKeys(Engine& e);

}  // namespace tsl
