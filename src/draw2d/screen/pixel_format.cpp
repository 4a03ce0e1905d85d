/*
 * Turns the three channel masks into the shifts, maxima and combined masks that a pixel format
 * holds. DeriveChannel handles one mask at a time, and DerivePixelFormat joins the three results.
 */
#include "draw2d/screen/pixel_format.h"

#include <bit>

namespace tsl::vnDraw {
namespace {

struct Channel {
  uint32_t max = 0;
  uint16_t shift = 0;
  uint16_t shift5 = 0;
};

Channel DeriveChannel(uint32_t mask) {
  Channel c;
  if (mask == 0) return c;
  c.shift = static_cast<uint16_t>(std::countr_zero(mask));
  c.max = mask >> c.shift;
  // A 6-bit channel takes a 5-bit value in its top five bits.
  c.shift5 = static_cast<uint16_t>(c.max == 63 ? c.shift + 1 : c.shift);
  return c;
}

}  // namespace

ScreenPixelFormat DerivePixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask) {
  const Channel r = DeriveChannel(redMask);
  const Channel g = DeriveChannel(greenMask);
  const Channel b = DeriveChannel(blueMask);
  ScreenPixelFormat p;
  p.redMax = r.max;
  p.greenMax = g.max;
  p.blueMax = b.max;
  p.redShift = r.shift;
  p.greenShift = g.shift;
  p.blueShift = b.shift;
  p.red5Shift = r.shift5;
  p.green5Shift = g.shift5;
  p.blue5Shift = b.shift5;
  // For 5-6-5 masks the halves are 0x7800, 0x03E0 and 0x000F, so the half mask is 0x7BEF and the
  // pair mask, covering two 16-bit pixels, is 0x7BEF7BEF.
  p.halfMask = ((r.max >> 1) << r.shift) | ((g.max >> 1) << g.shift) | ((b.max >> 1) << b.shift);
  p.pairMask = p.halfMask | (p.halfMask << 16);
  p.white = (r.max << r.shift) | (g.max << g.shift) | (b.max << b.shift);
  return p;
}

}  // namespace tsl::vnDraw
