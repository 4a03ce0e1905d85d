// The engine's random generator: a 32-bit linear congruential state yielding 15-bit values.
// Games depend on its exact sequence, so the C library's rand is never used.
#pragma once

#include <cstdint>

namespace tsl {

struct EngineRandom {
  uint32_t state = 1;

  void Seed(uint32_t seed) { state = seed; }
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

inline constexpr int kRandomMax = 0x7FFF;

}  // namespace tsl
