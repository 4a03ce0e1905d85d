// The per-pixel rules of the blends, in scalar form, with the per-call tables that make them
// cheap. The tables hold exactly the float expressions of the rules, so they are exact.
#pragma once

#include <cstdint>

#include "core/float_to_int.h"

namespace tsl::kernels {

// A channel result is compared unsigned with its maximum, so a negative one also becomes the
// maximum.
inline uint32_t ClampChannel(uint32_t value, uint32_t max) {
  return value > max ? max : value;
}

// Add: trunc(c x f) for every channel value c, in single precision.
struct AddTable {
  int32_t scaled[256];
  explicit AddTable(float f) {
    for (int c = 0; c < 256; ++c) scaled[c] = TruncToInt(static_cast<float>(c) * f);
  }
};

// Alpha: c x f for the source and c x g for the destination, g = 1 - f rounded once.
struct AlphaTables {
  float source[256];
  float destination[256];
  AlphaTables(float f, float g) {
    for (int c = 0; c < 256; ++c) {
      source[c] = static_cast<float>(c) * f;
      destination[c] = static_cast<float>(c) * g;
    }
  }
};

template <typename F>
inline uint32_t Channel(uint32_t p, int shift, uint32_t max) {
  return (p >> shift) & max;
}

template <typename F>
inline typename F::Pixel AddPixel(uint32_t d, uint32_t s, const AddTable& t) {
  auto one = [&](int shift, uint32_t max) {
    const uint32_t r =
        Channel<F>(d, shift, max) + static_cast<uint32_t>(t.scaled[Channel<F>(s, shift, max)]);
    return ClampChannel(r, max) << shift;
  };
  return static_cast<typename F::Pixel>(one(F::kRedShift, F::kRedMax) |
                                        one(F::kGreenShift, F::kGreenMax) |
                                        one(F::kBlueShift, F::kBlueMax));
}

// The same rules without tables, for the few pixels a wide row leaves over.
template <typename F>
inline typename F::Pixel AddPixel(uint32_t d, uint32_t s, float f) {
  auto one = [&](int shift, uint32_t max) {
    const int32_t scaled = TruncToInt(static_cast<float>(Channel<F>(s, shift, max)) * f);
    return ClampChannel(Channel<F>(d, shift, max) + static_cast<uint32_t>(scaled), max) << shift;
  };
  return static_cast<typename F::Pixel>(one(F::kRedShift, F::kRedMax) |
                                        one(F::kGreenShift, F::kGreenMax) |
                                        one(F::kBlueShift, F::kBlueMax));
}

template <typename F>
inline typename F::Pixel AlphaPixel(uint32_t d, uint32_t s, float f, float g) {
  auto one = [&](int shift, uint32_t max) {
    const float sum = static_cast<float>(Channel<F>(d, shift, max)) * g +
                      static_cast<float>(Channel<F>(s, shift, max)) * f;
    return ClampChannel(static_cast<uint32_t>(TruncToInt(sum)), max) << shift;
  };
  return static_cast<typename F::Pixel>(one(F::kRedShift, F::kRedMax) |
                                        one(F::kGreenShift, F::kGreenMax) |
                                        one(F::kBlueShift, F::kBlueMax));
}

template <typename F>
inline typename F::Pixel AddSatPixel(uint32_t d, uint32_t s) {
  auto one = [&](int shift, uint32_t max) {
    return ClampChannel(Channel<F>(d, shift, max) + Channel<F>(s, shift, max), max) << shift;
  };
  return static_cast<typename F::Pixel>(one(F::kRedShift, F::kRedMax) |
                                        one(F::kGreenShift, F::kGreenMax) |
                                        one(F::kBlueShift, F::kBlueMax));
}

template <typename F>
inline typename F::Pixel AlphaPixel(uint32_t d, uint32_t s, const AlphaTables& t) {
  auto one = [&](int shift, uint32_t max) {
    const float sum =
        t.destination[Channel<F>(d, shift, max)] + t.source[Channel<F>(s, shift, max)];
    return ClampChannel(static_cast<uint32_t>(TruncToInt(sum)), max) << shift;
  };
  return static_cast<typename F::Pixel>(one(F::kRedShift, F::kRedMax) |
                                        one(F::kGreenShift, F::kGreenMax) |
                                        one(F::kBlueShift, F::kBlueMax));
}

template <typename F>
inline typename F::Pixel HalfPixel(uint32_t d, uint32_t s) {
  return static_cast<typename F::Pixel>(((d >> 1) & F::kHalfMask) + ((s >> 1) & F::kHalfMask));
}

}  // namespace tsl::kernels
