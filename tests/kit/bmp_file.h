// BMP files (file header, 40-byte info header, bottom-up rows padded to 4 bytes), optionally with
// the byte 'Q' in front.
#pragma once

#include "kit/bytes.h"
#include "kit/images.h"

namespace kit {

Bytes Bmp24(const RgbImage& image, bool qMarker = false);
// 8 bits a pixel with the palette as colour table (BGR and a zero byte per entry).
Bytes Bmp8(const IndexedImage& image, bool qMarker = false);

}  // namespace kit
