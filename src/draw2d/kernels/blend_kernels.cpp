/*
 * Draws a source rectangle 1 : 1 into a destination surface under one of four blends, for 32-bit
 * and 16-bit pixels. The exported functions only pick the pixel format; a kernel template per
 * blend supplies the work for one row, and ForEachRow does the clipping and walks the rows. The
 * two blends with a factor f hand a row to a rule object, while the two integer blends run the
 * AVX2 row first and finish with the scalar pixel rule.
 */
#include "draw2d/kernels/blend_kernels.h"

#include "draw2d/kernels/blend_rows_avx2.h"
#include "draw2d/kernels/blend_rules.h"
#include "draw2d/kernels/kernel_frame.h"
#include "draw2d/kernels/pixel_formats.h"
#include "draw2d/kernels/row_rules.h"

namespace tsl::kernels {
namespace {

// Runs `row` over every clipped row; `row` blends n pixels of d from s.
template <typename Pixel, typename RowFn>
void ForEachRow(PixelView<Pixel> dst, Rect clip, int32_t x, int32_t y, PixelView<const Pixel> src,
                Rect source, RowFn row) {
  if (!dst.Usable() || !src.Usable()) return;
  BlitSpan span;
  // A true result means width and height are at least 1 and both sides lie inside their surfaces,
  // so the row pointers below need no further test. With x = -3, a source 10 wide and a clip
  // starting at 0, the span is x = 0, sx = 3, width = 7.
  if (!OneToOneSpan(x, y, source, clip, dst.width, dst.height, src.width, src.height, span)) return;
  for (int r = 0; r < span.height; ++r)
    row(dst.Row(span.y + r) + span.x, src.Row(span.sy + r) + span.sx, span.width);
}

template <typename F>
void AddKernel(PixelView<typename F::Pixel> dst, Rect clip, int32_t x, int32_t y, float f,
               PixelView<const typename F::Pixel> src, Rect source) {
  // Built once for the whole blit and shared by its rows, so nothing derived from f is worked out
  // again per row. ForEachRow does not look at pixels, so skipping zero source pixels is left to
  // the row code.
  const AddRowRule<F> rule(f);
  ForEachRow(dst, clip, x, y, src, source,
             [&](auto* d, const auto* s, int n) { rule.Row(d, s, n); });
}

template <typename F>
void AddSatKernel(PixelView<typename F::Pixel> dst, Rect clip, int32_t x, int32_t y,
                  PixelView<const typename F::Pixel> src, Rect source) {
  const bool wide = CpuHasAvx2();
  ForEachRow(dst, clip, x, y, src, source, [&](auto* d, const auto* s, int n) {
    // The vector call sits in the loop's initialiser: it blends the leading pixels and its return
    // value is where the scalar rule takes over. For n = 45 the 32-bit row does 40 and leaves 5,
    // the 16-bit row does 32 and leaves 13. Without AVX2 the loop starts at 0.
    for (int i = wide ? AddSatRowAvx2(d, s, n) : 0; i < n; ++i)
      if (s[i] != 0) d[i] = AddSatPixel<F>(d[i], s[i]);
  });
}

template <typename F>
void AlphaKernel(PixelView<typename F::Pixel> dst, Rect clip, int32_t x, int32_t y, float f,
                 PixelView<const typename F::Pixel> src, Rect source) {
  const AlphaRowRule<F> rule(f);
  ForEachRow(dst, clip, x, y, src, source,
             [&](auto* d, const auto* s, int n) { rule.Row(d, s, n); });
}

template <typename F>
void HalfKernel(PixelView<typename F::Pixel> dst, Rect clip, int32_t x, int32_t y,
                PixelView<const typename F::Pixel> src, Rect source) {
  const bool wide = CpuHasAvx2();
  ForEachRow(dst, clip, x, y, src, source, [&](auto* d, const auto* s, int n) {
    // Same hand-over as in AddSatKernel; starting anywhere but at the returned count would halve
    // some pixels twice or miss them.
    for (int i = wide ? HalfRowAvx2(d, s, n) : 0; i < n; ++i)
      if (s[i] != 0) d[i] = HalfPixel<F>(d[i], s[i]);
  });
}

}  // namespace

void BlitAdd32(View32 dst, Rect clip, int32_t x, int32_t y, float f, SourceView32 src,
               Rect source) {
  AddKernel<X8R8G8B8>(dst, clip, x, y, f, src, source);
}
void BlitAdd16(View16 dst, Rect clip, int32_t x, int32_t y, float f, SourceView16 src,
               Rect source) {
  AddKernel<R5G6B5>(dst, clip, x, y, f, src, source);
}
void BlitAddSat32(View32 dst, Rect clip, int32_t x, int32_t y, SourceView32 src, Rect source) {
  AddSatKernel<X8R8G8B8>(dst, clip, x, y, src, source);
}
void BlitAddSat16(View16 dst, Rect clip, int32_t x, int32_t y, SourceView16 src, Rect source) {
  AddSatKernel<R5G6B5>(dst, clip, x, y, src, source);
}
void BlitAlpha32(View32 dst, Rect clip, int32_t x, int32_t y, float f, SourceView32 src,
                 Rect source) {
  AlphaKernel<X8R8G8B8>(dst, clip, x, y, f, src, source);
}
void BlitAlpha16(View16 dst, Rect clip, int32_t x, int32_t y, float f, SourceView16 src,
                 Rect source) {
  AlphaKernel<R5G6B5>(dst, clip, x, y, f, src, source);
}
void BlitHalf32(View32 dst, Rect clip, int32_t x, int32_t y, SourceView32 src, Rect source) {
  HalfKernel<X8R8G8B8>(dst, clip, x, y, src, source);
}
void BlitHalf16(View16 dst, Rect clip, int32_t x, int32_t y, SourceView16 src, Rect source) {
  HalfKernel<R5G6B5>(dst, clip, x, y, src, source);
}

}  // namespace tsl::kernels
