// What the BMP reader learns from an info header, checked, and the decoders of its pixel forms.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "draw2d/image_files/dib_image.h"

namespace tsl::bmp {

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

struct DibLayout {
  int64_t width = 0;
  int64_t height = 0;  // positive; topDown says the row order
  bool topDown = false;
  int32_t bitsPerPixel = 0;
  uint32_t compression = kRgb;
  std::array<uint32_t, 4> masks{};  // red, green, blue, alpha (16 and 32 bits)
  std::vector<RgbQuad> colours;     // the colour table as far as the depth uses it
};

// Little-endian reads; the caller has checked the bytes are there.
inline uint16_t U16(std::span<const uint8_t> f, uint64_t at) {
  return static_cast<uint16_t>(f[at] | (f[at + 1] << 8));
}
inline uint32_t U32(std::span<const uint8_t> f, uint64_t at) {
  return static_cast<uint32_t>(f[at]) | (static_cast<uint32_t>(f[at + 1]) << 8) |
         (static_cast<uint32_t>(f[at + 2]) << 16) | (static_cast<uint32_t>(f[at + 3]) << 24);
}
inline bool HasBytes(std::span<const uint8_t> f, uint64_t at, uint64_t count) {
  return at <= f.size() && count <= f.size() - at;
}

// Uncompressed and bit-field rows from `bits` into `image`; false when the rows do not fit.
bool DecodeRows(const DibLayout& layout, std::span<const uint8_t> bits, DibImage& image);

// RLE8 or RLE4 data into an 8- or 4-bit image; false when the data ends before the image does.
bool DecodeRle(std::span<const uint8_t> data, bool fourBits, DibImage& image);

}  // namespace tsl::bmp
