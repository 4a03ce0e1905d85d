// Getters of the mathematical variables: random numbers from the engine's generator (every read
// takes one) and constants read as their nearest floats.
#pragma once

#include <bit>
#include <cstdint>

#include "runtime/event_body.h"

namespace tsl {

struct Engine;

float GetRandomUnit(Engine& e, EventBody& b);    // mRand: 0 to 32767 / 32768
float GetRandomSigned(Engine& e, EventBody& b);  // mRandMP
float GetDebugFlag(Engine& e, EventBody& b);     // sDebug: always 0
float GetNoVariable(Engine& e, EventBody& b);    // slots 614, 624: their own, reading 0

// The constant's value as the bits of the float it reads as (a double template argument is not
// accepted by every compiler we build with).
constexpr uint32_t ConstantBits(double v) {
  return std::bit_cast<uint32_t>(static_cast<float>(v));
}

template <uint32_t FloatBits>
struct ConstantVar {
  static float Get(Engine&, EventBody&) { return std::bit_cast<float>(FloatBits); }
  static constexpr void (*Set)(Engine&, EventBody&, float) = nullptr;
};

}  // namespace tsl
