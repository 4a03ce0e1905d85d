// The zoomed sprite kinds: the current frame stretched to dSXsize x dSYsize in the work object,
// then drawn centred on the unzoomed cell, plainly, keyed, or blended straight onto the render
// target (colour 0 of the stretched cell is transparent to the blends).
#pragma once

#include "draw2d/kernels/pixel_view.h"
#include "engine_fwd.h"

namespace tsl {

// Stretches the object's source rectangle onto (0, 0, width, height) of the render target, which
// is the work object when the zoomed kinds call it. False when it drew nothing; a lost surface
// also repairs the surfaces.
bool ZoomToWork(Engine& e, int object, kernels::Rect source, int width, int height);

void DrawZoomedKeyed(Engine& e, int ev);
void DrawZoomed(Engine& e, int ev);
void DrawZoomedHalf32(Engine& e, int ev);
void DrawZoomedHalf16(Engine& e, int ev);
void DrawZoomedAddSat32(Engine& e, int ev);
void DrawZoomedAddSat16(Engine& e, int ev);
// Blended or added by dBlend percent.
void DrawZoomedAlpha32(Engine& e, int ev);
void DrawZoomedAlpha16(Engine& e, int ev);
void DrawZoomedAdd32(Engine& e, int ev);
void DrawZoomedAdd16(Engine& e, int ev);

}  // namespace tsl
