/*
 * Encodes images as uncompressed BMP bytes. Both encoders check the size, work out the padded row
 * length, write the headers and then append the rows from the bottom up. The headers are not
 * patched afterwards, so the image size passed to them must equal what the row loops write.
 */
#include "kit/bmp_file.h"

#include <stdexcept>

namespace kit {
namespace {

constexpr uint32_t kHeadersSize = 14 + 40;

// Rounds the row up to a multiple of 4: 5 pixels at 24 bits take 15 bytes and give 16.
size_t Stride(int width, int bits) {
  return (static_cast<size_t>(width) * bits / 8 + 3) & ~size_t{3};
}

void Headers(ByteWriter& w, int width, int height, int bits, uint32_t colors, size_t imageSize) {
  // Pixels start after the colour table: 54 without one, 54 + 4 * 256 = 1078 with 256 colours.
  const uint32_t offBits = kHeadersSize + 4 * colors;
  w.text("BM").u32(static_cast<uint32_t>(offBits + imageSize)).u16(0).u16(0).u32(offBits);
  w.u32(40).i32(width).i32(height).u16(1).u16(static_cast<uint16_t>(bits)).u32(0);
  w.u32(static_cast<uint32_t>(imageSize)).i32(2835).i32(2835).u32(colors).u32(0);
}

void CheckSize(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("kit: empty image");
}

}  // namespace

Bytes Bmp24(const RgbImage& image, bool qMarker) {
  CheckSize(image.width, image.height);
  const size_t stride = Stride(image.width, 24);
  ByteWriter w;
  // The marker is not counted in the header's sizes and offsets, which are relative to the 'B'
  // after it.
  if (qMarker) w.u8('Q');
  Headers(w, image.width, image.height, 24, 0, stride * image.height);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb p = image.at(x, y);
      w.u8(p.b).u8(p.g).u8(p.r);
    }
    w.zeros(stride - static_cast<size_t>(image.width) * 3);
  }
  return w.take();
}

Bytes Bmp8(const IndexedImage& image, bool qMarker) {
  const Image<uint8_t>& px = image.indices;
  CheckSize(px.width, px.height);
  if (image.palette.empty() || image.palette.size() > 256)
    throw std::invalid_argument("kit: a palette holds 1 to 256 colours");
  const size_t stride = Stride(px.width, 8);
  ByteWriter w;
  if (qMarker) w.u8('Q');
  Headers(w, px.width, px.height, 8, static_cast<uint32_t>(image.palette.size()),
          stride * px.height);
  for (const Rgb& c : image.palette) w.u8(c.b).u8(c.g).u8(c.r).u8(0);
  for (int y = px.height - 1; y >= 0; --y) {
    for (int x = 0; x < px.width; ++x) w.u8(px.at(x, y));
    w.zeros(stride - static_cast<size_t>(px.width));
  }
  return w.take();
}

}  // namespace kit
