// The pixel loops of the surface blits: validated rectangles only, row moves for plain copies.
#include <algorithm>
#include <cstring>

#include "platform/surfaces.h"

namespace plat {

namespace {

// Pixels of a rectangle's top-left corner and its row step.
struct Plane {
  const uint8_t* base = nullptr;
  int pitch = 0;
};

// Bounds are inclusive and compared against the masked pixel as one packed number, not channel by
// channel. A default Key has mask, low and high all 0, so Skips would return true for every pixel;
// callers must test `on` before they rely on Skips.
struct Key {
  bool on = false;
  uint32_t mask = 0;
  uint32_t low = 0;
  uint32_t high = 0;
  bool Skips(uint32_t pixel) const {
    const uint32_t c = pixel & mask;
    return c >= low && c <= high;
  }
};

// Right and bottom are exclusive, so a rectangle may end exactly at the surface's width or height.
// Empty and inverted rectangles fail too, which keeps the divisors in Stretch above zero.
bool InsideSurface(const Rect& r, const Surface& s) {
  return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom &&
         r.right <= s.Width() && r.bottom <= s.Height();
}

// Rectangles that only share an edge do not intersect: columns 0 to 8 and 8 to 16 have no pixel in
// common.
bool Intersect(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Rect Whole(const Surface& s) {
  return {0, 0, s.Width(), s.Height()};
}

// The key is on only if the caller passes kBltSourceKey and the source has a color key. The mask
// keeps just the color bits, so whatever sits in a pixel's other bits cannot prevent a match.
Key KeyOf(const Surface& src, uint32_t flags) {
  Key k;
  if (!(flags & kBltSourceKey) || !src.HasColorKey()) return k;
  const FormatInfo f = DescribeFormat(src.Format());
  k.on = true;
  k.mask = f.redMask | f.greenMask | f.blueMask;
  k.low = src.ColorKeyLow();
  k.high = src.ColorKeyHigh();
  return k;
}

// Needs a key that is on, since it calls Skips without checking; CopyRect sends unscaled copies
// with no key to its row moves instead.
template <typename T>
void CopyKeyed(uint8_t* d, int dpitch, Plane s, int w, int h, const Key& key) {
  for (int y = 0; y < h; ++y) {
    T* dr = reinterpret_cast<T*>(d + static_cast<ptrdiff_t>(y) * dpitch);
    const T* sr = reinterpret_cast<const T*>(s.base + static_cast<ptrdiff_t>(y) * s.pitch);
    for (int x = 0; x < w; ++x) {
      const T v = sr[x];
      if (!key.Skips(v)) dr[x] = v;
    }
  }
}

template <typename T>
void Stretch(uint8_t* d, int dpitch, int dw, int dh, Plane s, int sw, int sh, const Key& key) {
  // Source columns are worked out once and reused for each row. Division rounds down, so widening
  // 2 pixels to 4 reads columns 0, 0, 1, 1 and narrowing 4 to 2 reads 0, 2. As dx stays below dw,
  // the result stays below sw; the 64-bit product cannot overflow.
  std::vector<int> xs(static_cast<size_t>(dw));
  for (int dx = 0; dx < dw; ++dx) xs[dx] = static_cast<int>(int64_t{dx} * sw / dw);
  for (int dy = 0; dy < dh; ++dy) {
    const int sy = static_cast<int>(int64_t{dy} * sh / dh);
    T* dr = reinterpret_cast<T*>(d + static_cast<ptrdiff_t>(dy) * dpitch);
    const T* sr = reinterpret_cast<const T*>(s.base + static_cast<ptrdiff_t>(sy) * s.pitch);
    if (key.on) {
      for (int dx = 0; dx < dw; ++dx) {
        const T v = sr[xs[dx]];
        if (!key.Skips(v)) dr[dx] = v;
      }
    } else {
      for (int dx = 0; dx < dw; ++dx) dr[dx] = sr[xs[dx]];
    }
  }
}

template <typename T>
void FillRows(uint8_t* d, int dpitch, int w, int h, T value) {
  for (int y = 0; y < h; ++y) {
    T* row = reinterpret_cast<T*>(d + static_cast<ptrdiff_t>(y) * dpitch);
    std::fill_n(row, w, value);
  }
}

// Both rectangles are valid here and the depths match.
void CopyRect(Surface& dst, uint8_t* dbase, int dpitch, const Rect& dr, const Surface& src,
              const Rect& sr, const Key& key) {
  const int bpp = BytesPerPixel(src.Format());
  const int sw = sr.Width(), sh = sr.Height();
  const int dw = dr.Width(), dh = dr.Height();
  uint8_t* d = dbase + static_cast<ptrdiff_t>(dr.top) * dpitch + dr.left * bpp;
  Plane s{src.Row(sr.top) + sr.left * bpp, src.Pitch()};
  const bool same = &dst == &src;
  const bool unscaled = sw == dw && sh == dh;

  if (unscaled && !key.on) {
    // Row moves; within one surface the row order keeps overlapping copies intact.
    const size_t bytes = static_cast<size_t>(sw) * bpp;
    // Moving rows 0-9 down by one must start with row 9, because going from the top would
    // overwrite row 1 before it was read. When only the columns differ, memmove itself handles the
    // overlap within a row.
    if (same && dr.top > sr.top) {
      for (int y = sh - 1; y >= 0; --y) {
        std::memmove(d + static_cast<ptrdiff_t>(y) * dpitch,
                     s.base + static_cast<ptrdiff_t>(y) * s.pitch, bytes);
      }
    } else {
      for (int y = 0; y < sh; ++y) {
        std::memmove(d + static_cast<ptrdiff_t>(y) * dpitch,
                     s.base + static_cast<ptrdiff_t>(y) * s.pitch, bytes);
      }
    }
    return;
  }

  // Declared outside the block because `s` may point into it until the pixel loops below finish.
  std::vector<uint8_t> copy;
  // Keyed and scaled loops run forward pixel by pixel and could read pixels they had already
  // written, so an overlapping source is first copied into tightly packed rows.
  if (same && Intersect(dr, sr)) {
    const int rowBytes = sw * bpp;
    copy.resize(static_cast<size_t>(rowBytes) * sh);
    for (int y = 0; y < sh; ++y) {
      std::memcpy(copy.data() + static_cast<size_t>(y) * rowBytes,
                  s.base + static_cast<ptrdiff_t>(y) * s.pitch, rowBytes);
    }
    s = {copy.data(), rowBytes};
  }
  if (unscaled) {
    if (bpp == 2) {
      CopyKeyed<uint16_t>(d, dpitch, s, sw, sh, key);
    } else {
      CopyKeyed<uint32_t>(d, dpitch, s, sw, sh, key);
    }
  } else if (bpp == 2) {
    Stretch<uint16_t>(d, dpitch, dw, dh, s, sw, sh, key);
  } else {
    Stretch<uint32_t>(d, dpitch, dw, dh, s, sw, sh, key);
  }
}

}  // namespace

// Takes only a position, so it never scales, and a target that would cross the destination's edge
// is refused rather than clipped.
SurfaceResult Surfaces::BltFast(Surface& dst, int x, int y, Surface& src, const Rect* srcRect,
                                uint32_t flags) {
  if (SurfaceResult r = Check(dst, &src); r != SurfaceResult::Ok) return r;
  if (BytesPerPixel(dst.format_) != BytesPerPixel(src.format_)) {
    return SurfaceResult::InvalidPixelFormat;
  }
  const Rect sr = srcRect ? *srcRect : Whole(src);
  if (!InsideSurface(sr, src)) return SurfaceResult::InvalidRect;
  // Summed in 64 bits so that a large x or y cannot wrap past the bounds test; once that passes,
  // the casts back to int lose nothing.
  const int64_t right = int64_t{x} + sr.Width();
  const int64_t bottom = int64_t{y} + sr.Height();
  if (x < 0 || y < 0 || right > dst.width_ || bottom > dst.height_) {
    return SurfaceResult::InvalidRect;
  }
  const Rect dr{x, y, static_cast<int>(right), static_cast<int>(bottom)};
  CopyRect(dst, dst.pixels_.data(), dst.pitch_, dr, src, sr, KeyOf(src, flags));
  return SurfaceResult::Ok;
}

// Scales whenever the two rectangles differ in size. A missing rectangle means the whole surface,
// so leaving out both stretches the source over the entire destination.
SurfaceResult Surfaces::Blt(Surface& dst, const Rect* dstRect, Surface& src, const Rect* srcRect,
                            uint32_t flags) {
  if (SurfaceResult r = Check(dst, &src); r != SurfaceResult::Ok) return r;
  if (BytesPerPixel(dst.format_) != BytesPerPixel(src.format_)) {
    return SurfaceResult::InvalidPixelFormat;
  }
  const Rect sr = srcRect ? *srcRect : Whole(src);
  const Rect dr = dstRect ? *dstRect : Whole(dst);
  if (!InsideSurface(sr, src) || !InsideSurface(dr, dst)) return SurfaceResult::InvalidRect;
  CopyRect(dst, dst.pixels_.data(), dst.pitch_, dr, src, sr, KeyOf(src, flags));
  return SurfaceResult::Ok;
}

// The value is written as a raw pixel with no format conversion. A 16-bit surface takes its low
// half: 0x12345678 stores 0x5678.
SurfaceResult Surfaces::Fill(Surface& dst, const Rect* dstRect, uint32_t value) {
  if (SurfaceResult r = Check(dst, nullptr); r != SurfaceResult::Ok) return r;
  const Rect dr = dstRect ? *dstRect : Whole(dst);
  if (!InsideSurface(dr, dst)) return SurfaceResult::InvalidRect;
  const int bpp = BytesPerPixel(dst.format_);
  uint8_t* d = dst.MutableRow(dr.top) + dr.left * bpp;
  if (bpp == 2) {
    FillRows<uint16_t>(d, dst.pitch_, dr.Width(), dr.Height(), static_cast<uint16_t>(value));
  } else {
    FillRows<uint32_t>(d, dst.pitch_, dr.Width(), dr.Height(), value);
  }
  return SurfaceResult::Ok;
}

}  // namespace plat
