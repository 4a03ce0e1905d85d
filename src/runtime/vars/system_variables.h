// Getters and setters of the system variables that ignore the body: the mouse, the frame and
// screen settings, the restart requests and the master volumes.
#pragma once

#include "runtime/event_body.h"

namespace tsl {

struct Engine;

float GetMouseX(Engine& e, EventBody& b);  // sMse_X, sMse_Y: setters move the cursor
float GetMouseY(Engine& e, EventBody& b);
void SetMouseX(Engine& e, EventBody& b, float v);
void SetMouseY(Engine& e, EventBody& b, float v);
float GetCursorConfined(Engine& e, EventBody& b);  // sMse_IS
void SetCursorConfined(Engine& e, EventBody& b, float v);

float GetFrameWaitMode(Engine& e, EventBody& b);  // sSleepW
void SetFrameWaitMode(Engine& e, EventBody& b, float v);
float GetMeasuredFps(Engine& e, EventBody& b);  // sFpsDat
float GetVsyncMode(Engine& e, EventBody& b);    // sRfMode
void SetVsyncMode(Engine& e, EventBody& b, float v);
float GetScreenFade(Engine& e, EventBody& b);  // sScrOut
void SetScreenFade(Engine& e, EventBody& b, float v);
float GetPresentSwitch(Engine& e, EventBody& b);  // sRefrsh
void SetPresentSwitch(Engine& e, EventBody& b, float v);
float GetCurrentScene(Engine& e, EventBody& b);     // sScene
float GetFrameSkipSwitch(Engine& e, EventBody& b);  // sFrmSkp
void SetFrameSkipSwitch(Engine& e, EventBody& b, float v);
float GetLoadingLineSwitch(Engine& e, EventBody& b);  // sLoadIf
void SetLoadingLineSwitch(Engine& e, EventBody& b, float v);
float GetHitMargin(Engine& e, EventBody& b);  // sHitCom
void SetHitMargin(Engine& e, EventBody& b, float v);
float GetFramePeriod(Engine& e, EventBody& b);  // sSleepT
float GetDrawing3D(Engine& e, EventBody& b);    // s3DFlg

float GetScreenMode(Engine& e, EventBody& b);  // sScreen: setter requests a restart
void SetScreenMode(Engine& e, EventBody& b, float v);
float GetReloaded(Engine& e, EventBody& b);  // sReload
void SetReloaded(Engine& e, EventBody& b, float v);
float GetColorDepth(Engine& e, EventBody& b);  // sColor: setter requests a restart
void SetColorDepth(Engine& e, EventBody& b, float v);
float GetSoundVolume(Engine& e, EventBody& b);  // sSndVol, sAudVol: percent of the factor
void SetSoundVolume(Engine& e, EventBody& b, float v);
float GetMediaVolume(Engine& e, EventBody& b);
void SetMediaVolume(Engine& e, EventBody& b, float v);
float GetDisplayOffsetX(Engine& e, EventBody& b);  // sOffs_X, sOffs_Y
void SetDisplayOffsetX(Engine& e, EventBody& b, float v);
float GetDisplayOffsetY(Engine& e, EventBody& b);
void SetDisplayOffsetY(Engine& e, EventBody& b, float v);

}  // namespace tsl
