// Screen positions handed to the draw routines: a negative one is lowered by 0.999 so that their
// truncation towards zero rounds it down.
#pragma once

namespace tsl {

inline float LowerNegative(float v) {
  return v < 0.0f ? static_cast<float>(static_cast<double>(v) - 0.999) : v;
}

}  // namespace tsl
