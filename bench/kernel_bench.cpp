// The software blit kernels against pixman on the same operation, and against memcpy of the same
// rows for the unscaled blits. Items are destination pixels (items per second: pixels per
// second); bytes are destination bytes.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "draw2d/kernels/blend_kernels.h"
#include "draw2d/kernels/rotate_kernels.h"

namespace {

using namespace tsl::kernels;

// A surface of random non-zero pixels, shared in the same form by our kernels and pixman.
template <typename Pixel>
struct Surface {
  // Pitch counts bytes, not pixels. Pixman needs a multiple of 4, which the 16-bit surfaces meet
  // because their widths, 640 and 64, are even: 64 x 2 = 128.
  int width, height, pitch;
  std::vector<Pixel> pixels;
  Surface(int w, int h, uint32_t seed) : width(w), height(h), pitch(w * sizeof(Pixel)) {
    // The caller picks the seed, so a kernel and its pixman rival start from the same pixels: seed
    // 1 for the destination, seed 2 for the source.
    std::mt19937 rng(seed);
    pixels.resize(static_cast<size_t>(w) * h);
    // Bit 0 survives the cast to 16 bits, so a pixel cannot be 0 in either format.
    for (Pixel& p : pixels) p = static_cast<Pixel>(rng() | 1u);
  }
  PixelView<Pixel> View() { return {pixels.data(), width, height, pitch}; }
  PixelView<const Pixel> Source() { return {pixels.data(), width, height, pitch}; }
  // The image borrows the vector's memory, as the views do, so the vector must not be resized or
  // destroyed while one is in use. The caller has to unref the image.
  pixman_image_t* Pixman(pixman_format_code_t format) {
    return pixman_image_create_bits(format, width, height,
                                    reinterpret_cast<uint32_t*>(pixels.data()), pitch);
  }
};

// Sines of whole degrees, scaled by 360 and cut towards zero, as the rotating kernels take them:
// entry 45 is 360 x 0.7071 = 254.56, kept as 254, and entry 225 is -254, not -255.
struct Sines {
  int32_t v[kDegreeSineCount];
  Sines() {
    for (int i = 0; i < kDegreeSineCount; ++i)
      v[i] = static_cast<int32_t>(std::trunc(360.0 * std::sin(i * 2.0 * std::numbers::pi / 360.0)));
  }
};

// Called after the timed loop, when the iteration count is final. A whole 32-bit frame adds
// 307,200 items and 1,228,800 bytes per iteration.
void Count(benchmark::State& state, int64_t pixels, int bytesPerPixel) {
  state.SetItemsProcessed(state.iterations() * pixels);
  state.SetBytesProcessed(state.iterations() * pixels * bytesPerPixel);
}

enum Op { kAdd, kAddSat, kAlpha, kHalf };

// range(0): the operation, range(1): the sprite side (64) or 0 for a whole 640 x 480 frame.
template <typename Pixel>
void BM_Kernel(benchmark::State& state) {
  const int op = static_cast<int>(state.range(0));
  const int w = state.range(1) ? static_cast<int>(state.range(1)) : 640;
  const int h = state.range(1) ? static_cast<int>(state.range(1)) : 480;
  // The destination is not restored between iterations, so each pass blends over the result of the
  // one before.
  Surface<Pixel> dst(640, 480, 1), src(w, h, 2);
  // A Rect holds the left, top, right and bottom edges, not a size. Nothing is clipped here, as
  // the source is no larger than the destination.
  const Rect clip{0, 0, 640, 480}, source{0, 0, w, h};
  for (auto _ : state) {
    // Picked at compile time, because the calls of the other branch would be handed views of the
    // wrong pixel type.
    if constexpr (sizeof(Pixel) == 4) {
      if (op == kAdd) BlitAdd32(dst.View(), clip, 0, 0, 0.5f, src.Source(), source);
      if (op == kAddSat) BlitAddSat32(dst.View(), clip, 0, 0, src.Source(), source);
      if (op == kAlpha) BlitAlpha32(dst.View(), clip, 0, 0, 0.5f, src.Source(), source);
      if (op == kHalf) BlitHalf32(dst.View(), clip, 0, 0, src.Source(), source);
    } else {
      if (op == kAdd) BlitAdd16(dst.View(), clip, 0, 0, 0.5f, src.Source(), source);
      if (op == kAddSat) BlitAddSat16(dst.View(), clip, 0, 0, src.Source(), source);
      if (op == kAlpha) BlitAlpha16(dst.View(), clip, 0, 0, 0.5f, src.Source(), source);
      if (op == kHalf) BlitHalf16(dst.View(), clip, 0, 0, src.Source(), source);
    }
    // Makes the compiler treat the written pixels as observed, so it cannot drop the blits as dead
    // stores.
    benchmark::ClobberMemory();
  }
  Count(state, int64_t{w} * h, sizeof(Pixel));
}

// pixman's nearest equivalents: add with a constant mask (Add), add (AddSat), source-over with a
// constant mask (Alpha and Half, at 50 %).
template <typename Pixel>
void BM_Pixman(benchmark::State& state) {
  const int op = static_cast<int>(state.range(0));
  const int w = state.range(1) ? static_cast<int>(state.range(1)) : 640;
  const int h = state.range(1) ? static_cast<int>(state.range(1)) : 480;
  // The x8 format ignores the top byte, so the random bits there do not act as alpha and the
  // source counts as opaque.
  const pixman_format_code_t format = sizeof(Pixel) == 4 ? PIXMAN_x8r8g8b8 : PIXMAN_r5g6b5;
  Surface<Pixel> dst(640, 480, 1), src(w, h, 2);
  pixman_image_t* d = dst.Pixman(format);
  pixman_image_t* s = src.Pixman(format);
  // 0x8000 of 0xFFFF is about 0.5. Only the alpha of the mask scales the source, as component
  // alpha is not turned on.
  const pixman_color_t half{0x8000, 0x8000, 0x8000, 0x8000};
  pixman_image_t* mask = op == kAddSat ? nullptr : pixman_image_create_solid_fill(&half);
  const pixman_op_t pop = op == kAdd || op == kAddSat ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
  for (auto _ : state) {
    pixman_image_composite32(pop, s, mask, d, 0, 0, 0, 0, 0, 0, w, h);
    benchmark::ClobberMemory();
  }
  if (mask) pixman_image_unref(mask);
  pixman_image_unref(s);
  pixman_image_unref(d);
  Count(state, int64_t{w} * h, sizeof(Pixel));
}

// The bandwidth bound of an unscaled blit: the same rows copied.
template <typename Pixel>
void BM_MemcpyRows(benchmark::State& state) {
  // range(0) is not read here; CopyArgs still supplies it so that the side sits at index 1, as in
  // the other benchmarks.
  const int w = state.range(1) ? static_cast<int>(state.range(1)) : 640;
  const int h = state.range(1) ? static_cast<int>(state.range(1)) : 480;
  Surface<Pixel> dst(640, 480, 1), src(w, h, 2);
  for (auto _ : state) {
    // Rows are copied one at a time because the strides differ: with side 64 the source moves on
    // by 64 pixels a row, the destination by 640.
    for (int y = 0; y < h; ++y)
      std::memcpy(dst.pixels.data() + static_cast<size_t>(y) * 640,
                  src.pixels.data() + static_cast<size_t>(y) * w, w * sizeof(Pixel));
    benchmark::ClobberMemory();
  }
  Count(state, int64_t{w} * h, sizeof(Pixel));
}

enum RotOp { kRot, kRotZoom, kRotZoomAlpha, kRotZoomAdd };
constexpr int kAngle = 30;
constexpr float kZoom = 0.8f;

// range(0): the rotating kernel, range(1): the sprite side or 0 for a 640 x 480 source.
template <typename Pixel>
void BM_RotKernel(benchmark::State& state) {
  const int op = static_cast<int>(state.range(0));
  const int w = state.range(1) ? static_cast<int>(state.range(1)) : 640;
  const int h = state.range(1) ? static_cast<int>(state.range(1)) : 480;
  static const Sines sines;
  Surface<Pixel> dst(640, 480, 1), src(w, h, 2);
  const Rect clip{0, 0, 640, 480}, d{0, 0, w, h}, source{0, 0, w, h};
  for (auto _ : state) {
    if constexpr (sizeof(Pixel) == 4) {
      if (op == kRot) BlitRot32(dst.View(), clip, sines.v, d, kAngle, src.Source(), source);
      if (op == kRotZoom)
        BlitRotZoom32(dst.View(), clip, sines.v, d, kAngle, kZoom, src.Source(), source);
      if (op == kRotZoomAlpha)
        BlitRotZoomAlpha32(dst.View(), clip, sines.v, d, kAngle, kZoom, 0.5f, src.Source(), source);
      if (op == kRotZoomAdd)
        BlitRotZoomAdd32(dst.View(), clip, sines.v, d, kAngle, kZoom, 0.5f, src.Source(), source);
    } else {
      if (op == kRot) BlitRot16(dst.View(), clip, sines.v, d, kAngle, src.Source(), source);
      if (op == kRotZoom)
        BlitRotZoom16(dst.View(), clip, sines.v, d, kAngle, kZoom, src.Source(), source);
      if (op == kRotZoomAlpha)
        BlitRotZoomAlpha16(dst.View(), clip, sines.v, d, kAngle, kZoom, 0.5f, src.Source(), source);
      if (op == kRotZoomAdd)
        BlitRotZoomAdd16(dst.View(), clip, sines.v, d, kAngle, kZoom, 0.5f, src.Source(), source);
    }
    benchmark::ClobberMemory();
  }
  Count(state, int64_t{w} * h, sizeof(Pixel));
}

// A destination-to-source transform turning by `angle` degrees and zooming about the centres.
void SetTurn(pixman_image_t* image, int w, int h, double angle, double zoom,
             pixman_filter_t filter) {
  // The matrix leads from destination to source, so the zoom divides: at 0.8, one destination
  // pixel steps 1.25 source pixels. At 30 degrees c is about 1.083 and s is 0.625.
  const double a = angle * std::numbers::pi / 180.0, c = std::cos(a) / zoom, s = std::sin(a) / zoom;
  const double cx = w / 2.0, cy = h / 2.0;
  pixman_transform t;
  t.matrix[0][0] = pixman_double_to_fixed(c);
  t.matrix[0][1] = pixman_double_to_fixed(-s);
  // The third column keeps the centre in place. For 64 x 64 at 30 degrees and 0.8 it is 32 - 34.64
  // + 20 = 17.36, so the centre maps to x = 34.64 - 20 + 17.36 = 32.
  t.matrix[0][2] = pixman_double_to_fixed(cx - c * cx + s * cy);
  t.matrix[1][0] = pixman_double_to_fixed(s);
  t.matrix[1][1] = pixman_double_to_fixed(c);
  t.matrix[1][2] = pixman_double_to_fixed(cy - s * cx - c * cy);
  t.matrix[2][0] = t.matrix[2][1] = 0;
  t.matrix[2][2] = pixman_fixed_1;
  // Pixman copies the matrix, so the local one may go out of scope.
  pixman_image_set_transform(image, &t);
  pixman_image_set_filter(image, filter, nullptr, 0);
}

// range(0): 0 source-over, 1 source-over at 50 %, 2 add at 50 %; range(1): side or 0;
// range(2): 0 nearest, 1 bilinear. The source carries alpha so that outside it nothing is drawn.
template <typename Pixel>
void BM_PixmanTurn(benchmark::State& state) {
  const int op = static_cast<int>(state.range(0));
  const int w = state.range(1) ? static_cast<int>(state.range(1)) : 640;
  const int h = state.range(1) ? static_cast<int>(state.range(1)) : 480;
  Surface<Pixel> dst(640, 480, 1);
  // The source stays 32-bit in both instantiations because it needs alpha, so the 16-bit runs also
  // pay for a conversion to r5g6b5.
  Surface<uint32_t> src(w, h, 2);
  // Full alpha marks the inside of the sprite. Under pixman's default repeat mode, samples outside
  // it are transparent and leave the destination as it was.
  for (uint32_t& p : src.pixels) p |= 0xFF000000u;
  pixman_image_t* d = dst.Pixman(sizeof(Pixel) == 4 ? PIXMAN_x8r8g8b8 : PIXMAN_r5g6b5);
  pixman_image_t* s = src.Pixman(PIXMAN_a8r8g8b8);
  SetTurn(s, w, h, kAngle, kZoom, state.range(2) ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST);
  const pixman_color_t half{0x8000, 0x8000, 0x8000, 0x8000};
  pixman_image_t* mask = op == 0 ? nullptr : pixman_image_create_solid_fill(&half);
  const pixman_op_t pop = op == 2 ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
  for (auto _ : state) {
    pixman_image_composite32(pop, s, mask, d, 0, 0, 0, 0, 0, 0, w, h);
    benchmark::ClobberMemory();
  }
  if (mask) pixman_image_unref(mask);
  pixman_image_unref(s);
  pixman_image_unref(d);
  // The count is the nominal w x h: at zoom 0.8 a 64 x 64 sprite shrinks to about 51 x 51 but
  // still counts as 4,096 pixels.
  Count(state, int64_t{w} * h, sizeof(Pixel));
}

// A frame of 2,000 mixed 32 x 32 sprites on 640 x 480 x 32: alpha, additive, rotate-and-zoom.
struct SpriteFrame {
  struct Sprite {
    int x, y, kind, angle;
  };
  std::vector<Sprite> sprites;
  SpriteFrame() {
    // The fixed seed gives both sprite frame benchmarks the same list.
    std::mt19937 rng(7);
    // x runs from -16 to 623 and y from -16 to 463, so some sprites hang over an edge and need
    // clipping. The cast comes before the subtraction so that the result can go negative. The
    // kinds take turns, giving 667, 667 and 666 sprites.
    for (int i = 0; i < 2000; ++i)
      sprites.push_back({static_cast<int>(rng() % 640) - 16, static_cast<int>(rng() % 480) - 16,
                         i % 3, static_cast<int>(rng() % 360)});
  }
};

void BM_SpriteFrameKernels(benchmark::State& state) {
  static const Sines sines;
  const SpriteFrame frame;
  Surface<uint32_t> dst(640, 480, 1), src(32, 32, 2);
  const Rect clip{0, 0, 640, 480}, source{0, 0, 32, 32};
  for (auto _ : state) {
    for (const auto& s : frame.sprites) {
      if (s.kind == 0) BlitAlpha32(dst.View(), clip, s.x, s.y, 0.5f, src.Source(), source);
      if (s.kind == 1) BlitAdd32(dst.View(), clip, s.x, s.y, 0.5f, src.Source(), source);
      if (s.kind == 2)
        BlitRotZoom32(dst.View(), clip, sines.v, {s.x, s.y, s.x + 32, s.y + 32}, s.angle, kZoom,
                      src.Source(), source);
    }
    benchmark::ClobberMemory();
  }
  Count(state, 2000 * 32 * 32, 4);
}

void BM_SpriteFramePixman(benchmark::State& state) {
  const SpriteFrame frame;
  Surface<uint32_t> dst(640, 480, 1), src(32, 32, 2);
  for (uint32_t& p : src.pixels) p |= 0xFF000000u;
  pixman_image_t* d = dst.Pixman(PIXMAN_x8r8g8b8);
  pixman_image_t* plain = src.Pixman(PIXMAN_a8r8g8b8);
  // A transform belongs to its image, so one image per degree is prepared outside the timed loop,
  // and they share the pixels of src. The 360 entries match the angles 0 to 359 that SpriteFrame
  // draws.
  std::vector<pixman_image_t*> turned(360);
  for (int a = 0; a < 360; ++a) {
    turned[a] = src.Pixman(PIXMAN_a8r8g8b8);
    SetTurn(turned[a], 32, 32, a, kZoom, PIXMAN_FILTER_NEAREST);
  }
  const pixman_color_t half{0x8000, 0x8000, 0x8000, 0x8000};
  pixman_image_t* mask = pixman_image_create_solid_fill(&half);
  for (auto _ : state) {
    for (const auto& s : frame.sprites) {
      if (s.kind == 0)
        pixman_image_composite32(PIXMAN_OP_OVER, plain, mask, d, 0, 0, 0, 0, s.x, s.y, 32, 32);
      if (s.kind == 1)
        pixman_image_composite32(PIXMAN_OP_ADD, plain, mask, d, 0, 0, 0, 0, s.x, s.y, 32, 32);
      if (s.kind == 2)
        pixman_image_composite32(PIXMAN_OP_OVER, turned[s.angle], nullptr, d, 0, 0, 0, 0, s.x, s.y,
                                 32, 32);
    }
    benchmark::ClobberMemory();
  }
  for (pixman_image_t* t : turned) pixman_image_unref(t);
  pixman_image_unref(mask);
  pixman_image_unref(plain);
  pixman_image_unref(d);
  Count(state, 2000 * 32 * 32, 4);
}

void BlendArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"op", "side"});
  for (int op : {kAdd, kAddSat, kAlpha, kHalf})
    for (int side : {0, 64}) b->Args({op, side});
}
void CopyArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"op", "side"});
  for (int side : {0, 64}) b->Args({0, side});
}
void RotArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"op", "side"});
  for (int op : {kRot, kRotZoom, kRotZoomAlpha, kRotZoomAdd})
    for (int side : {0, 64}) b->Args({op, side});
}
// 3 operations x 2 sides x 2 filters give 12 runs for each pixel format.
void TurnArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"op", "side", "bilinear"});
  for (int op : {0, 1, 2})
    for (int side : {0, 64})
      for (int filter : {0, 1}) b->Args({op, side, filter});
}

BENCHMARK(BM_Kernel<uint32_t>)->Apply(BlendArgs);
BENCHMARK(BM_Pixman<uint32_t>)->Apply(BlendArgs);
BENCHMARK(BM_MemcpyRows<uint32_t>)->Apply(CopyArgs);
BENCHMARK(BM_Kernel<uint16_t>)->Apply(BlendArgs);
BENCHMARK(BM_Pixman<uint16_t>)->Apply(BlendArgs);
BENCHMARK(BM_MemcpyRows<uint16_t>)->Apply(CopyArgs);
// The op numbers of the two turning benchmarks are offset by one: kernel ops 1, 2 and 3 (zoom,
// alpha, add) pair with pixman ops 0, 1 and 2. Kernel op 0 turns without zoom and has no
// counterpart.
BENCHMARK(BM_RotKernel<uint32_t>)->Apply(RotArgs);
BENCHMARK(BM_RotKernel<uint16_t>)->Apply(RotArgs);
BENCHMARK(BM_PixmanTurn<uint32_t>)->Apply(TurnArgs);
BENCHMARK(BM_PixmanTurn<uint16_t>)->Apply(TurnArgs);
BENCHMARK(BM_SpriteFrameKernels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteFramePixman)->Unit(benchmark::kMicrosecond);

}  // namespace
