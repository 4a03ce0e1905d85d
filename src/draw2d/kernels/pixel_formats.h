// The two screen formats the kernels are built for, as compile-time channel layouts.
#pragma once

#include <cstdint>

namespace tsl::kernels {

struct X8R8G8B8 {
  using Pixel = uint32_t;
  static constexpr int kRedShift = 16, kGreenShift = 8, kBlueShift = 0;
  static constexpr uint32_t kRedMax = 255, kGreenMax = 255, kBlueMax = 255;
  static constexpr int kLargestMax = 255;
  // The pair mask: the fourth byte is halved with the channels.
  static constexpr Pixel kHalfMask = 0x7F7F7F7Fu;
};

struct R5G6B5 {
  using Pixel = uint16_t;
  static constexpr int kRedShift = 11, kGreenShift = 5, kBlueShift = 0;
  static constexpr uint32_t kRedMax = 31, kGreenMax = 63, kBlueMax = 31;
  static constexpr int kLargestMax = 63;
  static constexpr Pixel kHalfMask = 0x7BEF;
};

}  // namespace tsl::kernels
