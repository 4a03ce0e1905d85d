// What a kernel sees of a locked surface: the first pixel, the size in pixels and the row pitch in
// bytes, plus the rectangles the kernels are given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace tsl::kernels {

template <typename Pixel>
struct PixelView {
  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes from one row to the next

  Pixel* Row(int y) const {
    using Byte = std::conditional_t<std::is_const_v<Pixel>, const uint8_t, uint8_t>;
    return reinterpret_cast<Pixel*>(reinterpret_cast<Byte*>(pixels) +
                                    static_cast<ptrdiff_t>(y) * pitch);
  }
  // A view whose rows do not fit its pitch, or whose pitch splits a pixel, is not drawn at all.
  bool Usable() const {
    return pixels != nullptr && width >= 0 && height >= 0 && pitch >= 0 &&
           pitch % static_cast<int>(sizeof(Pixel)) == 0 &&
           static_cast<int64_t>(width) * static_cast<int64_t>(sizeof(Pixel)) <= pitch;
  }
};

using View32 = PixelView<uint32_t>;
using View16 = PixelView<uint16_t>;
using SourceView32 = PixelView<const uint32_t>;
using SourceView16 = PixelView<const uint16_t>;

// Left and top inclusive, right and bottom exclusive; an inverted rectangle holds nothing.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// The 360 x sine table of whole degrees (450 entries, so that angle + 90 is the cosine).
inline constexpr int kDegreeSineCount = 450;
using DegreeSines = std::span<const int32_t, kDegreeSineCount>;

}  // namespace tsl::kernels
