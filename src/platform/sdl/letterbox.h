// Where the SDL backend draws the engine's picture inside its real window, and the way back from
// a pixel of the window to a pixel of the engine's client space. Plain integer arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/host.h"

namespace plat {

// The largest rectangle of `output` with the proportions of `space`, centred; the whole output
// when the proportions agree or either size is empty.
inline Rect FitRect(Point space, Point output) {
  const int64_t sw = space.x, sh = space.y, ow = output.x, oh = output.y;
  if (sw <= 0 || sh <= 0 || ow <= 0 || oh <= 0 || ow * sh == oh * sw) {
    return {0, 0, std::max(0, output.x), std::max(0, output.y)};
  }
  if (ow * sh > oh * sw) {  // output wider: bars left and right
    const int w = static_cast<int>(oh * sw / sh);
    const int x = (output.x - w) / 2;
    return {x, 0, x + w, output.y};
  }
  const int h = static_cast<int>(ow * sh / sw);
  const int y = (output.y - h) / 2;
  return {0, y, output.x, y + h};
}

namespace letterbox_detail {
inline int FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return static_cast<int>((a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q);
}
}  // namespace letterbox_detail

// The pixel of `space` shown at output pixel `p` when the picture fills `shown`; points in the
// bars are clamped to the nearest edge pixel.
inline Point OutputToSpace(Point p, const Rect& shown, Point space) {
  if (shown.Width() <= 0 || shown.Height() <= 0 || space.x <= 0 || space.y <= 0) return {0, 0};
  const int x = letterbox_detail::FloorDiv(int64_t{p.x - shown.left} * space.x, shown.Width());
  const int y = letterbox_detail::FloorDiv(int64_t{p.y - shown.top} * space.y, shown.Height());
  return {std::clamp(x, 0, space.x - 1), std::clamp(y, 0, space.y - 1)};
}

// The output pixel at the centre of where space pixel `c` is shown.
inline Point SpaceToOutput(Point c, const Rect& shown, Point space) {
  if (space.x <= 0 || space.y <= 0) return {shown.left, shown.top};
  const int x =
      letterbox_detail::FloorDiv(int64_t{2 * c.x + 1} * shown.Width(), 2 * int64_t{space.x});
  const int y =
      letterbox_detail::FloorDiv(int64_t{2 * c.y + 1} * shown.Height(), 2 * int64_t{space.y});
  return {shown.left + x, shown.top + y};
}

}  // namespace plat
