// Uncompressed and bit-field pixel rows.
#include <bit>
#include <cstring>

#include "draw2d/image_files/bmp_layout.h"

namespace tsl::bmp {

namespace {

// One colour field of a bit-field pixel, widened to 8 bits by repeating its bits.
struct Field {
  uint32_t mask = 0;
  int shift = 0;
  int width = 0;

  explicit Field(uint32_t m) : mask(m) {
    // Without this return an empty mask would give a shift of 32, which is undefined on a 32-bit
    // value.
    if (m == 0) return;
    shift = std::countr_zero(m);
    // Counts the unbroken ones from the lowest set bit: 0x07E0 gives shift 5 and width 6. Bits
    // above a gap in the mask are dropped by Widen.
    width = std::countr_one(m >> shift);
  }

  uint8_t Widen(uint32_t pixel) const {
    if (width == 0) return 0;
    // The one is 64-bit because a full mask has width 32.
    const uint32_t v =
        static_cast<uint32_t>(((pixel & mask) >> shift) & ((uint64_t{1} << width) - 1));
    if (width >= 8) return static_cast<uint8_t>(v >> (width - 8));
    uint32_t out = 0;
    int filled = 0;
    // Five bits of 22 (10110) become 22 * 32 + 22 = 726 after two rounds; dropping the 2 surplus
    // bits gives 181. A full field of 31 gives 255.
    while (filled < 8) {
      out = (out << width) | v;
      filled += width;
    }
    return static_cast<uint8_t>(out >> (filled - 8));
  }
};

}  // namespace

bool DecodeRows(const DibLayout& layout, std::span<const uint8_t> bits, DibImage& image) {
  const uint64_t srcStride = DibStride(static_cast<uint64_t>(layout.width), layout.bitsPerPixel);
  const uint64_t rows = static_cast<uint64_t>(layout.height);
  if (!HasBytes(bits, 0, srcStride * rows)) return false;

  // These forms keep their depth, so the source stride equals the image's and whole rows can be
  // copied, padding included.
  const bool rawCopy = layout.bitsPerPixel <= 8 || layout.bitsPerPixel == 24 ||
                       (layout.bitsPerPixel == 32 && layout.compression == kRgb);
  const Field red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]),
      alpha(layout.masks[3]);
  for (uint64_t r = 0; r < rows; ++r) {
    const uint8_t* src = bits.data() + r * srcStride;
    // TopRow flips again, so bottom-up rows keep their place: with height 3, r = 0 gives y = 2,
    // the first stored row.
    const int32_t y =
        layout.topDown ? static_cast<int32_t>(r) : image.height - 1 - static_cast<int32_t>(r);
    uint8_t* dst = image.TopRow(y);
    if (rawCopy) {
      std::memcpy(dst, src, static_cast<size_t>(srcStride));
      continue;
    }
    const int bytes = layout.bitsPerPixel / 8;
    const int outBytes = image.bitsPerPixel / 8;
    for (int32_t x = 0; x < image.width; ++x) {
      const uint64_t at = r * srcStride + static_cast<uint64_t>(x) * bytes;
      const uint32_t pixel = bytes == 2 ? U16(bits, at) : U32(bits, at);
      uint8_t* q = dst + static_cast<size_t>(x) * outBytes;
      q[0] = blue.Widen(pixel);
      q[1] = green.Widen(pixel);
      q[2] = red.Widen(pixel);
      if (outBytes == 4) q[3] = alpha.Widen(pixel);
    }
  }
  return true;
}

}  // namespace tsl::bmp
