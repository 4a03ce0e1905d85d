// Naive models of the blit kernels, written straight from the engine's formulas (whole-rectangle
// loops, per-pixel channel split, no tables), and padded test surfaces with guard rows, so that a
// kernel can be compared with them over whole buffers.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "draw2d/kernels/pixel_view.h"

namespace tsl::kernels::testing {

enum class Blend { Add, AddSat, Alpha, Half, Copy };

struct Format {
  int redShift, greenShift, blueShift;
  uint32_t redMax, greenMax, blueMax;
  uint32_t halfMask;
};
inline constexpr Format kFormat32{16, 8, 0, 255, 255, 255, 0x7F7F7F7Fu};
inline constexpr Format kFormat16{11, 5, 0, 31, 63, 31, 0x7BEFu};

template <typename Pixel>
constexpr const Format& FormatOf() {
  return sizeof(Pixel) == 4 ? kFormat32 : kFormat16;
}

// A surface with padding at the end of every row and guard rows above and below, all filled
// with a canary, so writes outside the pixels show up in a whole-buffer comparison.
template <typename Pixel>
struct TestSurface {
  static constexpr int kGuardRows = 2;
  int width, height, pitch;
  std::vector<uint8_t> bytes;

  TestSurface(int w, int h, int padPixels = 3)
      : width(w),
        height(h),
        pitch((w + padPixels) * static_cast<int>(sizeof(Pixel))),
        bytes(static_cast<size_t>(h + 2 * kGuardRows) * static_cast<size_t>(pitch), 0xA5) {}

  uint8_t* At(int x, int y) {
    return bytes.data() + static_cast<size_t>(y + kGuardRows) * pitch + x * sizeof(Pixel);
  }
  Pixel Get(int x, int y) {
    Pixel p;
    std::memcpy(&p, At(x, y), sizeof p);
    return p;
  }
  void Set(int x, int y, Pixel p) { std::memcpy(At(x, y), &p, sizeof p); }
  void Fill(Pixel p) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) Set(x, y, p);
  }
  PixelView<Pixel> View() { return {reinterpret_cast<Pixel*>(At(0, 0)), width, height, pitch}; }
  PixelView<const Pixel> Source() {
    return {reinterpret_cast<const Pixel*>(At(0, 0)), width, height, pitch};
  }
};

// Random pixels with plenty of the values 0 (skipped) and 1 (drawn), fourth byte included.
template <typename Pixel>
void FillRandom(TestSurface<Pixel>& s, std::mt19937& rng) {
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      const uint32_t r = rng();
      const Pixel p = static_cast<Pixel>(r % 8 == 0 ? 0 : r % 8 == 1 ? 1 : rng());
      s.Set(x, y, p);
    }
}

// 360 x sin of whole degrees, truncated, for 0 to 449 degrees.
struct SineTable {
  int32_t v[kDegreeSineCount];
  SineTable() {
    for (int i = 0; i < kDegreeSineCount; ++i)
      v[i] = static_cast<int32_t>(std::trunc(360.0 * std::sin(i * 2.0 * std::numbers::pi / 360.0)));
  }
};

inline uint32_t ReferencePixel(Blend b, const Format& fm, uint32_t d, uint32_t s, float f) {
  if (b == Blend::Copy) return s;
  if (b == Blend::Half) return ((d >> 1) & fm.halfMask) + ((s >> 1) & fm.halfMask);
  const float g = 1.0f - f;
  auto channel = [&](int shift, uint32_t max) {
    const uint32_t dc = (d >> shift) & max, sc = (s >> shift) & max;
    uint32_t r = 0;
    if (b == Blend::Add) {
      r = dc + static_cast<uint32_t>(static_cast<int32_t>(static_cast<float>(sc) * f));
    } else if (b == Blend::AddSat) {
      r = dc + sc;
    } else {
      const float v = static_cast<float>(dc) * g + static_cast<float>(sc) * f;
      r = static_cast<uint32_t>(static_cast<int32_t>(v));
    }
    return (r > max ? max : r) << shift;
  };
  return channel(fm.redShift, fm.redMax) | channel(fm.greenShift, fm.greenMax) |
         channel(fm.blueShift, fm.blueMax);
}

// The 1 : 1 frame as the engine states it, then every visible pixel by the rule.
template <typename Pixel>
void ReferenceOneToOne(Blend b, TestSurface<Pixel>& dst, Rect clip, int64_t x, int64_t y, float f,
                       TestSurface<Pixel>& src, Rect source) {
  int64_t sl = source.left, st = source.top;
  int64_t w = int64_t{source.right} - source.left, h = int64_t{source.bottom} - source.top;
  if (x + w > clip.right) w = clip.right - x;
  if (y + h > clip.bottom) h = clip.bottom - y;
  if (x < clip.left) sl += clip.left - x, w -= clip.left - x, x = clip.left;
  if (y < clip.top) st += clip.top - y, h -= clip.top - y, y = clip.top;
  if (w < 0 || h < 0) return;
  for (int64_t row = 0; row < h; ++row)
    for (int64_t col = 0; col < w; ++col) {
      const uint32_t s = src.Get(static_cast<int>(sl + col), static_cast<int>(st + row));
      if (s == 0) continue;
      const int dx = static_cast<int>(x + col), dy = static_cast<int>(y + row);
      dst.Set(dx, dy,
              static_cast<Pixel>(ReferencePixel(b, FormatOf<Pixel>(), dst.Get(dx, dy), s, f)));
    }
}

// The rotating frame as the engine states it: every pixel of the destination rectangle, the
// visible range tested per pixel. zoom < 0 stands for the unzoomed rotation.
template <typename Pixel>
void ReferenceRotating(Blend b, TestSurface<Pixel>& dst, Rect clip, const SineTable& sines, Rect d,
                       int angle, float zoom, float f, TestSurface<Pixel>& src, Rect source) {
  const bool zoomed = zoom >= 0.0f;
  const int32_t w = d.right - d.left, h = d.bottom - d.top;
  const int32_t c1 = d.left + w > clip.right ? clip.right - d.left : w;
  const int32_t r1 = d.top + h > clip.bottom ? clip.bottom - d.top : h;
  const int32_t c0 = d.left < clip.left ? clip.left - d.left : 0;
  const int32_t r0 = d.top < clip.top ? clip.top - d.top : 0;
  if (c1 < c0 || r1 < r0) return;
  if (zoomed && !(zoom > 0.0f)) return;
  const int32_t C = sines.v[angle + 90], S = sines.v[angle];
  const int32_t A = zoomed ? static_cast<int32_t>(static_cast<float>(w >> 1) * zoom) : w >> 1;
  const int32_t B = zoomed ? static_cast<int32_t>(static_cast<float>(h >> 1) * zoom) : h >> 1;
  const int32_t sw = source.right - source.left, sh = source.bottom - source.top;
  const int32_t offX = (w - sw) >> 1, offY = (h - sh) >> 1;
  const int32_t U0 = A * (360 - C) + B * S, V0 = B * (360 - C) - A * S;
  for (int32_t row = 0; row < h; ++row)
    for (int32_t col = 0; col < w; ++col) {
      const int32_t U = U0 + col * C - row * S, V = V0 + col * S + row * C;
      const int32_t u = U / 360, v = V / 360;
      const int32_t sc =
          zoomed ? static_cast<int32_t>(static_cast<float>(u - offX) / zoom) : u - offX;
      const int32_t sr =
          zoomed ? static_cast<int32_t>(static_cast<float>(v - offY) / zoom) : v - offY;
      if (sc < 0 || sc > sw - 1 || sr < 0 || sr > sh - 1) continue;
      if (col < c0 || col > c1 - 1 || row < r0 || row > r1 - 1) continue;
      const uint32_t s = src.Get(source.left + sc, source.top + sr);
      if (s == 0) continue;
      const int dx = d.left + col, dy = d.top + row;
      dst.Set(dx, dy,
              static_cast<Pixel>(ReferencePixel(b, FormatOf<Pixel>(), dst.Get(dx, dy), s, f)));
    }
}

}  // namespace tsl::kernels::testing
