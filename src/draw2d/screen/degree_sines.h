// The rotation kernels' table of 360 x sine by whole degrees.
#pragma once

#include <array>
#include <cstdint>

#include "draw2d/kernels/pixel_view.h"

namespace tsl::vnDraw {

// Entry i = 360 x sin(i degrees) truncated toward zero, i = 0 to 449 (entry a + 90 is the cosine).
void FillDegreeSines(std::array<int32_t, kernels::kDegreeSineCount>& table);

}  // namespace tsl::vnDraw
