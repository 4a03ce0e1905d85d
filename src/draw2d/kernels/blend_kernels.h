// The 1 : 1 blend kernels: the source rectangle drawn at (x, y) of the destination, clipped, with
// source pixels of value 0 skipped. Callers lock both surfaces first, and skip the lock (and the
// call) when OneToOneVisible says there is nothing to draw.
#pragma once

#include <cstdint>

#include "draw2d/kernels/pixel_view.h"

namespace tsl::kernels {

// Per channel min(d + trunc(s x f), maximum).
void BlitAdd32(View32 dst, Rect clip, int32_t x, int32_t y, float f, SourceView32 src, Rect source);
void BlitAdd16(View16 dst, Rect clip, int32_t x, int32_t y, float f, SourceView16 src, Rect source);
// Per channel min(d + s, maximum).
void BlitAddSat32(View32 dst, Rect clip, int32_t x, int32_t y, SourceView32 src, Rect source);
void BlitAddSat16(View16 dst, Rect clip, int32_t x, int32_t y, SourceView16 src, Rect source);
// Per channel min(trunc(d x g + s x f), maximum), g = 1 - f.
void BlitAlpha32(View32 dst, Rect clip, int32_t x, int32_t y, float f, SourceView32 src,
                 Rect source);
void BlitAlpha16(View16 dst, Rect clip, int32_t x, int32_t y, float f, SourceView16 src,
                 Rect source);
// ((d >> 1) AND mask) + ((s >> 1) AND mask) on whole pixels.
void BlitHalf32(View32 dst, Rect clip, int32_t x, int32_t y, SourceView32 src, Rect source);
void BlitHalf16(View16 dst, Rect clip, int32_t x, int32_t y, SourceView16 src, Rect source);

}  // namespace tsl::kernels
