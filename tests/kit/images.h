// Pixel arrays the image writers take and the PNG reader gives: rows top-down, 8 bits a channel.
#pragma once

#include <cstdint>
#include <vector>

namespace kit {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

template <typename Pixel>
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // width x height, row by row from the top

  static Image Filled(int w, int h, Pixel p) {
    return Image{w, h, std::vector<Pixel>(static_cast<size_t>(w) * static_cast<size_t>(h), p)};
  }
  // Out of range gives the default pixel.
  Pixel at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Pixel{};
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
  // Out of range does nothing.
  void set(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = p;
  }
};

using RgbImage = Image<Rgb>;
using RgbaImage = Image<Rgba>;

// Palette images: one index a pixel; `alpha` (optional, at most one per entry) is the palette's
// transparency for PNG.
struct IndexedImage {
  Image<uint8_t> indices;
  std::vector<Rgb> palette;  // up to 256 entries
  std::vector<uint8_t> alpha;
};

}  // namespace kit
