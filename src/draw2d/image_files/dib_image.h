// A device-independent bitmap as the image readers give it: bottom-up rows padded to 4 bytes,
// 1, 4 or 8 bits a pixel with a colour table, or 24 and 32 bits in blue-green-red(-byte 3) order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tsl {

struct RgbQuad {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

// No image read from outside may be larger than this, per side and in pixel bytes.
inline constexpr int32_t kMaxImageSide = 16384;
inline constexpr uint64_t kMaxImageBytes = uint64_t{256} << 20;

struct DibImage {
  int32_t width = 0;
  int32_t height = 0;  // rows, always stored bottom-up
  int32_t bitsPerPixel = 0;
  int32_t stride = 0;            // bytes a row
  std::vector<RgbQuad> palette;  // 1 << bitsPerPixel entries for palette depths, else empty
  std::vector<uint8_t> bits;     // stride x height, the bottom row first

  // Row y counted from the top; y must lie inside the image.
  uint8_t* TopRow(int32_t y) { return bits.data() + RowOffset(y); }
  const uint8_t* TopRow(int32_t y) const { return bits.data() + RowOffset(y); }

 private:
  size_t RowOffset(int32_t y) const {
    return static_cast<size_t>(height - 1 - y) * static_cast<size_t>(stride);
  }
};

// Bytes a row of `width` pixels takes at `bitsPerPixel`, padded to 4.
inline uint64_t DibStride(uint64_t width, uint64_t bitsPerPixel) {
  return ((bitsPerPixel * width + 31) >> 5) * 4;
}

// A zeroed image of that size and depth with a black colour table for the palette depths;
// nullopt when a side is not in 1 to kMaxImageSide, the pixels would pass kMaxImageBytes or the
// depth is not 1, 4, 8, 24 or 32.
std::optional<DibImage> MakeDibImage(int64_t width, int64_t height, int32_t bitsPerPixel);

}  // namespace tsl
