// The software blends as the renderers call them: a draw object blended onto the current render
// target (e.draw2d.display.backBuffer), clipped by the clip rectangle. Each returns 1 when it ran,
// also when nothing was visible (then nothing is locked), and 0 when a surface could not be
// locked; a lost surface also repairs the surfaces. An object that is the render target itself,
// or whose depth is not the call's, is refused (0, nothing drawn).
#pragma once

#include "draw2d/kernels/pixel_view.h"
#include "engine_fwd.h"

namespace tsl::vnDraw {

// 1 : 1 at (x, y) from the source rectangle (sl, st)-(sr, sb) of the object.
int BlitAdd32(Engine& e, int x, int y, float f, int object, int sl, int st, int sr, int sb);
int BlitAdd16(Engine& e, int x, int y, float f, int object, int sl, int st, int sr, int sb);
int BlitAddSat32(Engine& e, int x, int y, int object, int sl, int st, int sr, int sb);
int BlitAddSat16(Engine& e, int x, int y, int object, int sl, int st, int sr, int sb);
int BlitAlpha32(Engine& e, int x, int y, float f, int object, int sl, int st, int sr, int sb);
int BlitAlpha16(Engine& e, int x, int y, float f, int object, int sl, int st, int sr, int sb);
int BlitHalf32(Engine& e, int x, int y, int object, int sl, int st, int sr, int sb);
int BlitHalf16(Engine& e, int x, int y, int object, int sl, int st, int sr, int sb);

// Rotated by `angle` whole degrees into the destination rectangle.
int BlitRot32(Engine& e, kernels::Rect destination, int angle, int object, kernels::Rect source);
int BlitRot16(Engine& e, kernels::Rect destination, int angle, int object, kernels::Rect source);
int BlitRotZoom32(Engine& e, kernels::Rect destination, int angle, float zoom, int object,
                  kernels::Rect source);
int BlitRotZoom16(Engine& e, kernels::Rect destination, int angle, float zoom, int object,
                  kernels::Rect source);
int BlitRotZoomAlpha32(Engine& e, kernels::Rect destination, int angle, float zoom, float f,
                       int object, kernels::Rect source);
int BlitRotZoomAlpha16(Engine& e, kernels::Rect destination, int angle, float zoom, float f,
                       int object, kernels::Rect source);
int BlitRotZoomAdd32(Engine& e, kernels::Rect destination, int angle, float zoom, float f,
                     int object, kernels::Rect source);
int BlitRotZoomAdd16(Engine& e, kernels::Rect destination, int angle, float zoom, float f,
                     int object, kernels::Rect source);

}  // namespace tsl::vnDraw
