#include "draw2d/image_files/png_reader.h"

namespace tsl {

namespace {

// Source nibble (two 2-bit pixels) to output byte (two 4-bit pixels).
constexpr uint8_t kWiden[16] = {0x00, 0x01, 0x02, 0x03, 0x10, 0x11, 0x12, 0x13,
                                0x20, 0x21, 0x22, 0x23, 0x30, 0x31, 0x32, 0x33};

}  // namespace

void PngUnpack2To4(uint8_t* row, uint32_t pixelCount) {
  const uint32_t m = (pixelCount + 1) / 2;
  // Backwards, so no source byte is overwritten before it is read.
  if (m & 1) row[m - 1] = kWiden[row[m / 2] >> 4];
  for (uint32_t k = m / 2; k-- > 0;) {
    const uint8_t source = row[k];
    row[2 * k + 1] = kWiden[source & 0x0F];
    row[2 * k] = kWiden[source >> 4];
  }
}

}  // namespace tsl
