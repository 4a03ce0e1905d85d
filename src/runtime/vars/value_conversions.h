// How a variable's float becomes the field it is stored in and back. Integers read as the nearest
// float; writes truncate toward zero through the engine's one conversion.
#pragma once

#include <cstdint>

#include "core/float_to_int.h"
#include "core/wrapping_int.h"

namespace tsl {

inline float IntToVar(int32_t v) {
  return static_cast<float>(v);
}

inline int32_t VarToInt(float v) {
  return TruncToInt(v);
}

// The low 16 bits of the truncated value: 32768 + 100 stores 100 - 32768.
inline int16_t VarToInt16(float v) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(TruncToInt(v))));
}

// NaN truncates to -2147483648 and so stores 1; 0.5 truncates to 0.
inline int32_t VarToBool(float v) {
  return TruncToInt(v) != 0 ? 1 : 0;
}

inline float BoolToVar(int32_t v) {
  return v != 0 ? 1.0f : 0.0f;
}

}  // namespace tsl
