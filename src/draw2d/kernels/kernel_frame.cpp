/*
 * Works out which part of a blit survives clipping, for straight and for rotating blits. The two
 * clip helpers do the arithmetic in 64 bits and may return empty or negative extents, which the
 * public functions then judge. The Visible functions test against the clip alone, while the Span
 * functions first narrow the clip to the destination surface and hand out ranges that kernels can
 * index with.
 */
#include "draw2d/kernels/kernel_frame.h"

#include <algorithm>

namespace tsl::kernels {
namespace {

// 64-bit throughout: positions near the int32 limits (from NaN or huge script values) must not
// overflow.
struct Frame64 {
  int64_t x, y, sl, st, w, h;
};

Frame64 ClipOneToOne(int32_t x, int32_t y, Rect s, Rect clip) {
  // Trimming the left moves x and sl together and shortens w, so source and destination stay
  // aligned. With x = -5, source columns 10 to 30 and a clip of 0 to 12, w goes 20, 17, 12 and the
  // source starts at 15.
  Frame64 f{x, y, s.left, s.top, int64_t{s.right} - s.left, int64_t{s.bottom} - s.top};
  if (f.x + f.w > clip.right) f.w = clip.right - f.x;
  if (f.y + f.h > clip.bottom) f.h = clip.bottom - f.y;
  if (f.x < clip.left) {
    f.sl += clip.left - f.x;
    f.w -= clip.left - f.x;
    f.x = clip.left;
  }
  if (f.y < clip.top) {
    f.st += clip.top - f.y;
    f.h -= clip.top - f.y;
    f.y = clip.top;
  }
  return f;
}

// The result may be inverted when the clip misses the surface; the clipped size then comes out at
// 0 or below and the span is refused.
Rect Narrowed(Rect clip, int width, int height) {
  return {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, width),
          std::min(clip.bottom, height)};
}

struct Range64 {
  int64_t c0, c1, r0, r1;
};

Range64 ClipRotating(Rect d, Rect clip) {
  // The rectangle's size is int32 arithmetic as the engine computes it.
  const int64_t w = static_cast<int32_t>(static_cast<uint32_t>(d.right) - d.left);
  const int64_t h = static_cast<int32_t>(static_cast<uint32_t>(d.bottom) - d.top);
  // Columns and rows count from the rectangle's own corner, not from the surface: left = 90, width
  // 40 and a clip ending at 100 give columns 0 to 10.
  Range64 r{0, w, 0, h};
  if (d.left + w > clip.right) r.c1 = clip.right - int64_t{d.left};
  if (d.top + h > clip.bottom) r.r1 = clip.bottom - int64_t{d.top};
  if (d.left < clip.left) r.c0 = clip.left - int64_t{d.left};
  if (d.top < clip.top) r.r0 = clip.top - int64_t{d.top};
  return r;
}

}  // namespace

bool OneToOneVisible(int32_t x, int32_t y, Rect source, Rect clip) {
  const Frame64 f = ClipOneToOne(x, y, source, clip);
  // A size of exactly 0 still counts as visible here, whereas OneToOneSpan refuses it.
  return f.w >= 0 && f.h >= 0;
}

bool RotatingVisible(Rect destination, Rect clip, float zoom) {
  const Range64 r = ClipRotating(destination, clip);
  // A NaN zoom fails the comparison and so counts as not visible.
  return r.c1 >= r.c0 && r.r1 >= r.r0 && zoom > 0.0f;
}

bool OneToOneSpan(int32_t x, int32_t y, Rect source, Rect clip, int dstWidth, int dstHeight,
                  int srcWidth, int srcHeight, BlitSpan& span) {
  // Tested on the whole rectangle before clipping, so a source that sticks out is refused even if
  // the clip would have removed that part.
  if (source.left < 0 || source.top < 0 || source.right > srcWidth || source.bottom > srcHeight)
    return false;
  const Frame64 f = ClipOneToOne(x, y, source, Narrowed(clip, dstWidth, dstHeight));
  if (f.w <= 0 || f.h <= 0) return false;
  span = {static_cast<int>(f.x),  static_cast<int>(f.y), static_cast<int>(f.sl),
          static_cast<int>(f.st), static_cast<int>(f.w), static_cast<int>(f.h)};
  return true;
}

bool RotatingVisibleSpan(Rect destination, Rect clip, int dstWidth, int dstHeight,
                         RotatingSpan& span) {
  Range64 r = ClipRotating(destination, Narrowed(clip, dstWidth, dstHeight));
  // Columns whose pixel lies outside the surface are dropped even where the clip allows them.
  r.c0 = std::max(r.c0, -int64_t{destination.left});
  r.r0 = std::max(r.r0, -int64_t{destination.top});
  r.c1 = std::min(r.c1, dstWidth - int64_t{destination.left});
  r.r1 = std::min(r.r1, dstHeight - int64_t{destination.top});
  if (r.c1 <= r.c0 || r.r1 <= r.r0) return false;
  // The casts lose nothing: by now 0 <= c0 < c1, and c1 is no larger than the int32 width; the
  // same holds for the rows.
  span = {static_cast<int>(r.c0), static_cast<int>(r.c1), static_cast<int>(r.r0),
          static_cast<int>(r.r1)};
  return true;
}

}  // namespace tsl::kernels
