// PNG files through libpng: 8-bit RGB, RGBA and palette images (optionally with the byte 'Q' in
// front), and a reader that turns any PNG into 8-bit RGB or RGBA pixels.
#pragma once

#include <optional>
#include <span>

#include "kit/bytes.h"
#include "kit/images.h"

namespace kit {

Bytes PngRgb(const RgbImage& image, bool qMarker = false);
Bytes PngRgba(const RgbaImage& image, bool qMarker = false);
Bytes PngPalette(const IndexedImage& image, bool qMarker = false);  // tRNS from `alpha`

// Palette and grey are expanded and 16-bit channels cut to 8; the RGB reader drops alpha, the
// RGBA reader gives 255 where the file has none. No gamma is applied. nullopt: not a PNG.
std::optional<RgbImage> ReadPngRgb(std::span<const uint8_t> png);
std::optional<RgbaImage> ReadPngRgba(std::span<const uint8_t> png);

}  // namespace kit
