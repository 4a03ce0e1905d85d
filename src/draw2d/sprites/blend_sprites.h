// The sprite kinds that blend the current frame over the background through the work object: the
// background under the cell is copied into the work object, blended there and copied back, so the
// software blend touches no more than the cell. Each restores the clip rectangle and the render
// target before it returns.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Blended by dBlend percent.
void DrawImageAlpha32(Engine& e, int ev);
void DrawImageAlpha16(Engine& e, int ev);
// Averaged 50 % with the background.
void DrawImageHalf32(Engine& e, int ev);
void DrawImageHalf16(Engine& e, int ev);
// Added by dBlend percent.
void DrawImageAdd32(Engine& e, int ev);
void DrawImageAdd16(Engine& e, int ev);
// Added without factor.
void DrawImageAddSat32(Engine& e, int ev);
void DrawImageAddSat16(Engine& e, int ev);

}  // namespace tsl
