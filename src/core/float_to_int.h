// The engine's one conversion of script and data floats to integers: truncation toward zero, with
// NaN and values outside int32 giving -2147483648 as the x86 truncating conversion does.
#pragma once

#include <cstdint>

namespace tsl {

inline constexpr int32_t kIntIndefinite = INT32_MIN;

inline int32_t TruncToInt(double v) {
  // The comparisons are false for NaN, so NaN falls through to the indefinite value.
  if (v > -2147483649.0 && v < 2147483648.0) return static_cast<int32_t>(v);
  return kIntIndefinite;
}

inline int32_t TruncToInt(float v) {
  return TruncToInt(static_cast<double>(v));
}

}  // namespace tsl
