// The rotating kernels: every visible pixel of the destination rectangle looks up the source
// pixel that the turn by `angle` whole degrees (counter-clockwise on the screen) and the zoom
// bring to it; source pixels of value 0 are skipped. Callers lock both surfaces first, and skip
// the lock (and the call) when RotatingVisible says there is nothing to draw. An angle outside
// 0 to 359 is taken modulo 360.
#pragma once

#include <cstdint>

#include "draw2d/kernels/pixel_view.h"

namespace tsl::kernels {

// d := s.
void BlitRot32(View32 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
               SourceView32 src, Rect source);
void BlitRot16(View16 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
               SourceView16 src, Rect source);
void BlitRotZoom32(View32 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                   float zoom, SourceView32 src, Rect source);
void BlitRotZoom16(View16 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                   float zoom, SourceView16 src, Rect source);
// The Alpha rule of BlitAlpha32.
void BlitRotZoomAlpha32(View32 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                        float zoom, float f, SourceView32 src, Rect source);
void BlitRotZoomAlpha16(View16 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                        float zoom, float f, SourceView16 src, Rect source);
// The Add rule of BlitAdd32.
void BlitRotZoomAdd32(View32 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                      float zoom, float f, SourceView32 src, Rect source);
void BlitRotZoomAdd16(View16 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                      float zoom, float f, SourceView16 src, Rect source);

}  // namespace tsl::kernels
