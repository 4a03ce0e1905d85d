// PNG reading through libpng into a bottom-up DIB: RGB gives 24 bits and RGB with alpha 32 bits,
// blue first; palette and grey images give palette DIBs of 1, 4 or 8 bits (2-bit images widen to
// 4, 16-bit channels are cut to 8, grey with alpha loses its alpha); transparency chunks are
// ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "draw2d/image_files/dib_image.h"

namespace tsl {

// A PNG file, or the byte "Q" followed by one. Damaged, cut short or oversized files give
// nullopt; the library's errors never leave this call.
std::optional<DibImage> ReadPngFile(std::span<const uint8_t> file);

// Widens a row of `pixelCount` 2-bit pixels in place to 4 bits a pixel, keeping each value
// (indexes and grey levels keep their numbers). `row` must hold (pixelCount + 1) / 2 bytes.
void PngUnpack2To4(uint8_t* row, uint32_t pixelCount);

}  // namespace tsl
