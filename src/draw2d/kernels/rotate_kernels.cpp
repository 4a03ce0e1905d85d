#include "draw2d/kernels/rotate_kernels.h"

#include <algorithm>

#include "core/float_to_int.h"
#include "draw2d/kernels/blend_rules.h"
#include "draw2d/kernels/kernel_frame.h"
#include "draw2d/kernels/pixel_formats.h"
#include "draw2d/kernels/row_rules.h"

namespace tsl::kernels {
namespace {

// The engine's int32 arithmetic wraps; these keep it defined.
inline int32_t Wrap(int64_t v) {
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// The source offset that one axis of the turned, centred and zoomed position u gives.
struct Axis {
  int32_t offset;  // the centring offset (destination size - source size) >> 1
  bool zoomed;
  float zoom;
  int32_t operator()(int32_t u) const {
    const int32_t t = Wrap(int64_t{u} - offset);
    return zoomed ? TruncToInt(static_cast<float>(t) / zoom) : t;
  }
};

// Above this many distinct u the per-axis lookups are computed per pixel instead of tabled.
constexpr int kMaxTabled = 4096;
// Pixels a blending rotation gathers before it blends them.
constexpr int kGatherChunk = 256;

template <typename Pixel, typename Rule>
void Rotating(PixelView<Pixel> dst, Rect clip, DegreeSines sines, Rect dr, int angle, bool zoomed,
              float zoom, PixelView<const Pixel> src, Rect sr, Rule rule) {
  if (!dst.Usable() || !src.Usable()) return;
  if (zoomed && !(zoom > 0.0f)) return;
  // A source rectangle outside the image is drawn nowhere, as a surface copy would refuse it.
  if (sr.left < 0 || sr.top < 0 || sr.right > src.width || sr.bottom > src.height ||
      sr.right <= sr.left || sr.bottom <= sr.top)
    return;
  RotatingSpan span;
  if (!RotatingVisibleSpan(dr, clip, dst.width, dst.height, span)) return;

  const int a = (angle % 360 + 360) % 360;
  const int32_t c = sines[a + 90], s = sines[a];
  const int32_t w = Wrap(int64_t{dr.right} - dr.left), h = Wrap(int64_t{dr.bottom} - dr.top);
  const int32_t halfA = zoomed ? TruncToInt(static_cast<float>(w >> 1) * zoom) : w >> 1;
  const int32_t halfB = zoomed ? TruncToInt(static_cast<float>(h >> 1) * zoom) : h >> 1;
  const int32_t sw = sr.right - sr.left, sh = sr.bottom - sr.top;
  const Axis axisU{Wrap(int64_t{w} - sw) >> 1, zoomed, zoom};
  const Axis axisV{Wrap(int64_t{h} - sh) >> 1, zoomed, zoom};
  const int32_t u0 = Wrap(int64_t{WrapMul(halfA, 360 - c)} + WrapMul(halfB, s));
  const int32_t v0 = Wrap(int64_t{WrapMul(halfB, 360 - c)} - WrapMul(halfA, s));

  // U and V are linear in column and row, so their extremes lie at the corners; when no corner
  // leaves int32 nothing in between wraps, and u = U / 360 spans a small range worth tabling.
  auto exact = [&](int32_t start, int32_t perColumn, int32_t perRow, int64_t col, int64_t row) {
    return int64_t{start} + col * perColumn + row * perRow;
  };
  int64_t uLo = INT64_MAX, uHi = INT64_MIN, vLo = INT64_MAX, vHi = INT64_MIN;
  for (int64_t col : {span.c0, span.c1 - 1})
    for (int64_t row : {span.r0, span.r1 - 1}) {
      const int64_t u = exact(u0, c, -s, col, row), v = exact(v0, s, c, col, row);
      uLo = std::min(uLo, u), uHi = std::max(uHi, u), vLo = std::min(vLo, v),
      vHi = std::max(vHi, v);
    }
  const bool fits = uLo >= INT32_MIN && uHi <= INT32_MAX && vLo >= INT32_MIN && vHi <= INT32_MAX;
  const int32_t uMin = fits ? static_cast<int32_t>(uLo / 360) : 0;
  const int32_t vMin = fits ? static_cast<int32_t>(vLo / 360) : 0;
  const bool tabled = fits && uHi / 360 - uMin < kMaxTabled && vHi / 360 - vMin < kMaxTabled;
  // The first pixel of each source row a v reaches, or null outside the picture.
  auto rowStart = [&](int32_t sv) -> const Pixel* {
    if (static_cast<uint32_t>(sv) >= static_cast<uint32_t>(sh)) return nullptr;
    return src.Row(sr.top + sv) + sr.left;
  };
  int32_t columnOf[kMaxTabled], rowOf[kMaxTabled];
  const Pixel* rowAt[kMaxTabled];
  if (tabled) {
    for (int32_t u = uMin; u <= uHi / 360; ++u) columnOf[u - uMin] = axisU(u);
    for (int32_t v = vMin; v <= vHi / 360; ++v) {
      rowOf[v - vMin] = axisV(v);
      rowAt[v - vMin] = rowStart(rowOf[v - vMin]);
    }
  }

  // The first column of [a, b) where pred holds, pred being false then true along the row.
  auto firstTrue = [](int a, int b, auto pred) {
    while (a < b) {
      const int m = a + (b - a) / 2;
      if (pred(m)) {
        b = m;
      } else {
        a = m + 1;
      }
    }
    return a;
  };
  // The columns whose source index lies in [0, size): an index that is monotonic along the row
  // (its position is linear in the column, and the division and the zoom keep the order) is valid
  // on one interval, found by bisection, so the pixels outside the picture are never visited.
  auto validColumns = [&](auto index, int32_t slope, int32_t size, int& lo, int& hi) {
    const int a = std::max(lo, span.c0), b = std::min(hi, span.c1);
    if (slope >= 0) {
      lo = firstTrue(a, b, [&](int col) { return index(col) >= 0; });
      hi = firstTrue(a, b, [&](int col) { return index(col) >= size; });
    } else {
      lo = firstTrue(a, b, [&](int col) { return index(col) < size; });
      hi = firstTrue(a, b, [&](int col) { return index(col) < 0; });
    }
  };

  auto run = [&](auto lookU, auto lookV, auto lookRow) {
    for (int row = span.r0; row < span.r1; ++row) {
      int lo = span.c0, hi = span.c1;
      if (fits) {
        validColumns(
            [&](int col) { return lookU(static_cast<int32_t>(exact(u0, c, -s, col, row)) / 360); },
            c, sw, lo, hi);
        validColumns(
            [&](int col) { return lookV(static_cast<int32_t>(exact(v0, s, c, col, row)) / 360); },
            s, sh, lo, hi);
        if (lo >= hi) continue;
      }
      uint32_t bigU = static_cast<uint32_t>(u0) + static_cast<uint32_t>(lo) * c -
                      static_cast<uint32_t>(row) * s;
      uint32_t bigV = static_cast<uint32_t>(v0) + static_cast<uint32_t>(lo) * s +
                      static_cast<uint32_t>(row) * c;
      Pixel* out = dst.Row(static_cast<int>(int64_t{dr.top} + row)) +
                   static_cast<ptrdiff_t>(int64_t{dr.left});
      auto sourceAt = [&]() -> Pixel {
        const int32_t sc = lookU(static_cast<int32_t>(bigU) / 360);
        const Pixel* line = lookRow(static_cast<int32_t>(bigV) / 360);
        bigU += static_cast<uint32_t>(c);
        bigV += static_cast<uint32_t>(s);
        if (line == nullptr || static_cast<uint32_t>(sc) >= static_cast<uint32_t>(sw)) return 0;
        return line[sc];
      };
      if constexpr (Rule::kBlendsRows) {
        // The turned source is gathered a chunk at a time, then blended by the row rules, which
        // skip its zero pixels as the per-pixel rule would.
        Pixel gathered[kGatherChunk];
        for (int col = lo; col < hi; col += kGatherChunk) {
          const int n = std::min(kGatherChunk, hi - col);
          for (int i = 0; i < n; ++i) gathered[i] = sourceAt();
          rule.Row(out + col, gathered, n);
        }
      } else {
        for (int col = lo; col < hi; ++col) {
          const Pixel p = sourceAt();
          if (p != 0) out[col] = rule(out[col], p);
        }
      }
    }
  };
  if (tabled) {
    run([&](int32_t u) { return columnOf[u - uMin]; }, [&](int32_t v) { return rowOf[v - vMin]; },
        [&](int32_t v) { return rowAt[v - vMin]; });
  } else {
    run(axisU, axisV, [&](int32_t v) { return rowStart(axisV(v)); });
  }
}

template <typename F>
struct CopyRule {
  static constexpr bool kBlendsRows = false;
  typename F::Pixel operator()(typename F::Pixel, typename F::Pixel s) const { return s; }
};

template <typename F>
struct AlphaRule : AlphaRowRule<F> {
  static constexpr bool kBlendsRows = true;
  using AlphaRowRule<F>::AlphaRowRule;
};

template <typename F>
struct AddRule : AddRowRule<F> {
  static constexpr bool kBlendsRows = true;
  using AddRowRule<F>::AddRowRule;
};

}  // namespace

void BlitRot32(View32 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
               SourceView32 src, Rect source) {
  Rotating(dst, clip, sines, destination, angle, false, 1.0f, src, source, CopyRule<X8R8G8B8>{});
}
void BlitRot16(View16 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
               SourceView16 src, Rect source) {
  Rotating(dst, clip, sines, destination, angle, false, 1.0f, src, source, CopyRule<R5G6B5>{});
}
void BlitRotZoom32(View32 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                   float zoom, SourceView32 src, Rect source) {
  Rotating(dst, clip, sines, destination, angle, true, zoom, src, source, CopyRule<X8R8G8B8>{});
}
void BlitRotZoom16(View16 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                   float zoom, SourceView16 src, Rect source) {
  Rotating(dst, clip, sines, destination, angle, true, zoom, src, source, CopyRule<R5G6B5>{});
}
void BlitRotZoomAlpha32(View32 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                        float zoom, float f, SourceView32 src, Rect source) {
  Rotating(dst, clip, sines, destination, angle, true, zoom, src, source, AlphaRule<X8R8G8B8>(f));
}
void BlitRotZoomAlpha16(View16 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                        float zoom, float f, SourceView16 src, Rect source) {
  Rotating(dst, clip, sines, destination, angle, true, zoom, src, source, AlphaRule<R5G6B5>(f));
}
void BlitRotZoomAdd32(View32 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                      float zoom, float f, SourceView32 src, Rect source) {
  Rotating(dst, clip, sines, destination, angle, true, zoom, src, source, AddRule<X8R8G8B8>(f));
}
void BlitRotZoomAdd16(View16 dst, Rect clip, DegreeSines sines, Rect destination, int angle,
                      float zoom, float f, SourceView16 src, Rect source) {
  Rotating(dst, clip, sines, destination, angle, true, zoom, src, source, AddRule<R5G6B5>(f));
}

}  // namespace tsl::kernels
