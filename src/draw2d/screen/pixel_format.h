// The screen's channel layout from the back buffer's channel masks.
#pragma once

#include <cstdint>

#include "draw2d/draw2d_state.h"

namespace tsl::vnDraw {

// Per channel: shift = zero bits below the lowest set bit, maximum = mask >> shift (a mask of 0
// gives shift 0 and maximum 0); then the 5-bit shifts, the half mask, the pair mask and white.
ScreenPixelFormat DerivePixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask);

}  // namespace tsl::vnDraw
