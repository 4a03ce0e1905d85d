// Reads a window dump in the X window dump format (as `xwd` writes it) into 8-bit RGB, for the
// true-colour visuals of a virtual X server: 24- or 32-bit pixels with channel masks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/images.h"

namespace window_test {

// Returns nothing for a dump that is cut short or of another layout, so a caller can simply take a
// new dump and try again.
inline std::optional<kit::RgbImage> ReadXwd(const std::vector<uint8_t>& f) {
  // Header words are read most significant byte first, whatever byteOrder says; that field governs
  // the pixels alone. The index is not checked here, so the size test below must come before the
  // first call.
  auto word = [&](size_t i) -> uint32_t {
    const size_t at = i * 4;
    return uint32_t{f[at]} << 24 | uint32_t{f[at + 1]} << 16 | uint32_t{f[at + 2]} << 8 |
           uint32_t{f[at + 3]};
  };
  if (f.size() < 100) return std::nullopt;
  const uint32_t headerSize = word(0), format = word(2), width = word(4), height = word(5);
  const uint32_t byteOrder = word(7), bitsPerPixel = word(11), bytesPerLine = word(12);
  const uint32_t masks[3] = {word(14), word(15), word(16)};
  const uint32_t colours = word(19);
  if (word(1) != 7 || format != 2 || (bitsPerPixel != 24 && bitsPerPixel != 32))
    return std::nullopt;
  if (width == 0 || height == 0 || width > 8192 || height > 8192) return std::nullopt;
  // The colour map, 12 bytes an entry, lies between the header and the pixels. The sums are 64-bit
  // so that large header values cannot wrap past the size check.
  const uint64_t pixelsAt = uint64_t{headerSize} + uint64_t{colours} * 12;
  if (pixelsAt + uint64_t{bytesPerLine} * height > f.size()) return std::nullopt;
  if (uint64_t{bytesPerLine} < uint64_t{width} * (bitsPerPixel / 8)) return std::nullopt;

  kit::RgbImage img = kit::RgbImage::Filled(static_cast<int>(width), static_cast<int>(height), {});
  const int bytes = static_cast<int>(bitsPerPixel / 8);
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = f.data() + pixelsAt + uint64_t{y} * bytesPerLine;
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = row + x * bytes;
      uint32_t v = 0;
      for (int b = 0; b < bytes; ++b) {
        // For the bytes 11 22 33 in hex, order 0 gives 0x332211 and any other order 0x112233.
        const int shift = byteOrder == 0 ? 8 * b : 8 * (bytes - 1 - b);
        v |= uint32_t{p[b]} << shift;
      }
      uint8_t c[3];
      for (int i = 0; i < 3; ++i) {
        const uint32_t m = masks[i];
        // An empty mask has no lowest set bit, so the search below would never end.
        if (m == 0) {
          c[i] = 0;
          continue;
        }
        int s = 0;
        while (((m >> s) & 1u) == 0) ++s;
        const uint32_t max = m >> s;
        // Stretches the channel to 0..255: with a 6-bit mask max is 63, and 63 * 255 / 63 gives
        // 255.
        c[i] = static_cast<uint8_t>(((v & m) >> s) * 255u / max);
      }
      img.set(static_cast<int>(x), static_cast<int>(y), kit::Rgb{c[0], c[1], c[2]});
    }
  }
  return img;
}

}  // namespace window_test
