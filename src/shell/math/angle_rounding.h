// The rounding every direction computation shares: nearest integer with halves away from zero,
// then a negative result wrapped into the turn.
#pragma once

#include <cstdint>

#include "core/float_to_int.h"

namespace tsl {

inline int32_t RoundDirection(double q, int32_t units) {
  const int32_t r = TruncToInt(q >= 0 ? q + 0.5 : q - 0.5);
  return r < 0 ? r + units : r;
}

}  // namespace tsl
