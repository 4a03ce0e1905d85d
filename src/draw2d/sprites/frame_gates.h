// Sprite kinds drawn only in every other frame, by the frame parity the event step toggles, so that
// two events with opposite gates alternate.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// DrawImageKeyed when the parity is not 0, or when it is 0.
void DrawImageKeyedHalf1(Engine& e, int ev);
void DrawImageKeyedHalf0(Engine& e, int ev);
// DrawZoomedKeyed in every frame, when the parity is not 0, or when it is 0.
void DrawZoomedKeyedEvery(Engine& e, int ev);
void DrawZoomedKeyedHalf1(Engine& e, int ev);
void DrawZoomedKeyedHalf0(Engine& e, int ev);

}  // namespace tsl
