// Which pixels a kernel visits. The clip rules are the engine's; on top of them a kernel never
// reads outside its source surface nor writes outside its destination surface, whatever the
// rectangles a script put in place.
#pragma once

#include <cstdint>

#include "draw2d/kernels/pixel_view.h"

namespace tsl::kernels {

// False when the clip leaves a 1 : 1 blit nothing: the caller then returns 1 without locking.
bool OneToOneVisible(int32_t x, int32_t y, Rect source, Rect clip);
// False when the clip leaves a rotating blit nothing, or the zoom is not above 0.
bool RotatingVisible(Rect destination, Rect clip, float zoom = 1.0f);

// Destination (x, y), source (sx, sy), both width x height, all inside their surfaces.
struct BlitSpan {
  int x = 0, y = 0, sx = 0, sy = 0, width = 0, height = 0;
};
// The clipped span of a 1 : 1 blit; false when there is nothing to draw. The source rectangle must
// lie inside the source surface, as a surface copy would demand.
bool OneToOneSpan(int32_t x, int32_t y, Rect source, Rect clip, int dstWidth, int dstHeight,
                  int srcWidth, int srcHeight, BlitSpan& span);

// The visible columns c0 <= c < c1 and rows r0 <= r < r1 of a destination rectangle.
struct RotatingSpan {
  int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
};
bool RotatingVisibleSpan(Rect destination, Rect clip, int dstWidth, int dstHeight,
                         RotatingSpan& span);

}  // namespace tsl::kernels
