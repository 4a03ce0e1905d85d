/*
 * Computes a table of scaled integer sines, one entry for each whole degree.
 */
#include "draw2d/screen/degree_sines.h"

#include <cmath>
#include <numbers>

namespace tsl::vnDraw {

void FillDegreeSines(std::array<int32_t, kernels::kDegreeSineCount>& table) {
  for (int i = 0; i < kernels::kDegreeSineCount; ++i) {
    const double radians = i * 2.0 * std::numbers::pi / 360.0;
    // The cast drops the fraction: 45 degrees gives 254.56, stored as 254, and 225 degrees gives
    // -254.
    table[static_cast<size_t>(i)] = static_cast<int32_t>(360.0 * std::sin(radians));
  }
}

}  // namespace tsl::vnDraw
