// A plain PNG encoder for the reader's tests: any colour type, bit depth and interlace, filter 0,
// one IDAT, written chunk by chunk so tests can damage the result.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tsl::test {

// Describes one image for PngEncoder, which takes it without checks. The samples must number width
// * height * channels, and a palette is written whenever it isn't empty, whatever the colour type.
struct PngLayout {
  uint32_t width = 0;
  uint32_t height = 0;
  int bitDepth = 8;
  int colourType = 2;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  bool interlaced = false;
  std::vector<std::array<uint8_t, 3>> palette;  // PLTE entries, colour type 3
  // Samples top-down, channel by channel, each below 1 << bitDepth.
  std::vector<uint16_t> samples;
};

// Samples per pixel. Grey and palette images share the default of one.
inline int PngChannels(int colourType) {
  switch (colourType) {
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 1;
  }
}

class PngEncoder {
 public:
  static std::vector<uint8_t> Encode(const PngLayout& s) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, s.width);
    Put32(ihdr, s.height);
    ihdr.push_back(static_cast<uint8_t>(s.bitDepth));
    ihdr.push_back(static_cast<uint8_t>(s.colourType));
    // Compression and filter method; 0 is the value PNG defines for both.
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(s.interlaced ? 1 : 0);
    Chunk(out, "IHDR", ihdr);
    if (!s.palette.empty()) {
      std::vector<uint8_t> plte;
      for (const auto& e : s.palette) plte.insert(plte.end(), e.begin(), e.end());
      Chunk(out, "PLTE", plte);
    }
    const std::vector<uint8_t> raw = Scanlines(s);
    // compressBound gives the largest size the packed data can need. compress then replaces it
    // with the real length, and the resize drops the unused tail.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
  }

  // The length counts the data alone, while the CRC covers type and data, so start is taken after
  // the length is written. Tests call this directly to build odd files whose checksums are still
  // right.
  static void Chunk(std::vector<uint8_t>& out, std::string_view type,
                    const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, static_cast<uint32_t>(
                   crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
  }

  // Appends high byte first, the order PNG uses for its integers.
  static void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
  }

 private:
  // Filter byte 0 and packed samples for each row of each pass (one pass when not interlaced).
  static std::vector<uint8_t> Scanlines(const PngLayout& s) {
    struct Pass {
      uint32_t x0, y0, dx, dy;
    };
    // The seven Adam7 passes, each as first pixel and step. In a row 11 wide the first pass takes
    // x 0 and 8.
    const std::vector<Pass> passes =
        s.interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                     : std::vector<Pass>{{0, 0, 1, 1}};
    const int channels = PngChannels(s.colourType);
    std::vector<uint8_t> raw;
    for (const Pass& p : passes) {
      // A pass without pixels has no rows at all. For width 4 the second pass starts at x 4, and
      // without this line it would leave stray filter bytes.
      if (p.x0 >= s.width || p.y0 >= s.height) continue;
      for (uint32_t y = p.y0; y < s.height; y += p.dy) {
        raw.push_back(0);
        uint32_t acc = 0;
        int bits = 0;
        for (uint32_t x = p.x0; x < s.width; x += p.dx) {
          for (int c = 0; c < channels; ++c) {
            const uint16_t v = s.samples[(static_cast<size_t>(y) * s.width + x) * channels + c];
            if (s.bitDepth == 16) {
              raw.push_back(static_cast<uint8_t>(v >> 8));
              raw.push_back(static_cast<uint8_t>(v));
              continue;
            }
            // Depths of 1, 2, 4 and 8 divide a byte, so the count reaches exactly 8. Samples 3, 1,
            // 2, 0 at 2 bits pack to 0xD8. A sample too large for its depth would spill into its
            // neighbour.
            acc = (acc << s.bitDepth) | v;
            bits += s.bitDepth;
            if (bits == 8) {
              raw.push_back(static_cast<uint8_t>(acc));
              acc = 0;
              bits = 0;
            }
          }
        }
        // Each row starts on a new byte, so leftover bits move to the high end: five 2-bit samples
        // leave 2 bits, shifted up by 6.
        if (bits > 0) raw.push_back(static_cast<uint8_t>(acc << (8 - bits)));
      }
    }
    return raw;
  }
};

}  // namespace tsl::test
