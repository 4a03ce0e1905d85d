/*
 * Checks the kernels that rotate a source rectangle into a destination rectangle, with or without
 * zoom, as a copy, an alpha blend or an add. Each drawing goes through one dispatcher and is
 * compared with a mapping worked out by hand, with the naive model, or with an untouched copy of
 * the buffer. Angles are whole degrees that index a sine table scaled by 360, and the source
 * position comes from integer sums divided by 360. Other tests cover zooms that are not positive,
 * rectangles big enough to overflow those sums, angles beyond one turn and frames outside the
 * image or clip.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <random>

#include "draw2d/kernels/kernel_frame.h"
#include "draw2d/kernels/rotate_kernels.h"
#include "kernel_reference.h"

namespace tsl::kernels {
namespace {

using testing::Blend;
using testing::SineTable;
using testing::TestSurface;

// Copy with a negative zoom stands for the unzoomed rotation, Copy with a zoom for RotZoom.
template <typename Pixel>
void RunKernel(Blend b, PixelView<Pixel> dst, Rect clip, const SineTable& t, Rect d, int angle,
               float zoom, float f, PixelView<const Pixel> src, Rect source) {
  // Alpha and Add are chosen first, whatever the zoom, so its sign matters only for the copy.
  if constexpr (sizeof(Pixel) == 4) {
    if (b == Blend::Alpha)
      return BlitRotZoomAlpha32(dst, clip, t.v, d, angle, zoom, f, src, source);
    if (b == Blend::Add) return BlitRotZoomAdd32(dst, clip, t.v, d, angle, zoom, f, src, source);
    // Neither -0.0f nor NaN is below 0, so both go on to the zoom kernel.
    if (zoom < 0) return BlitRot32(dst, clip, t.v, d, angle, src, source);
    return BlitRotZoom32(dst, clip, t.v, d, angle, zoom, src, source);
  } else {
    if (b == Blend::Alpha)
      return BlitRotZoomAlpha16(dst, clip, t.v, d, angle, zoom, f, src, source);
    if (b == Blend::Add) return BlitRotZoomAdd16(dst, clip, t.v, d, angle, zoom, f, src, source);
    if (zoom < 0) return BlitRot16(dst, clip, t.v, d, angle, src, source);
    return BlitRotZoom16(dst, clip, t.v, d, angle, zoom, src, source);
  }
}

// Each test gets a fresh fixture, so the generator restarts at 2024 and the order of the tests
// does not alter their data. Within one test, an added draw shifts all the random values after it.
class KernelRotate : public ::testing::Test {
 protected:
  SineTable sines;
  std::mt19937 rng{2024};
};

TEST_F(KernelRotate, SineTableIsTheTruncatedOne) {
  // In double precision, sin of 30 degrees falls just short of one half, so truncation gives 179,
  // not 180. The table runs to 449 because the cosine is read at angle + 90, and 359 + 90 = 449.
  const std::pair<int, int32_t> known[] = {{30, 179}, {45, 254},   {90, 360}, {135, 254},
                                           {180, 0},  {270, -360}, {360, 0},  {449, 359}};
  for (auto [i, v] : known) EXPECT_EQ(sines.v[i], v) << i;
}

// A 32 x 32 source of non-zero pixels (fourth byte set) on a 32 x 32 destination of zeros.
TEST_F(KernelRotate, WorkedMappings) {
  struct Case {
    const char* name;
    int angle;
    float zoom;  // negative: BlitRot32
    // The source pixel shown at destination (x, y), or -1 when untouched.
    std::pair<int, int> (*shows)(int x, int y);
  };
  const Case cases[] = {
      {"angle 0 is the identity", 0, -1.0f,
       [](int x, int y) {
         return std::pair{x, y};
       }},
      {"angle 0 zoom 1 is the identity", 0, 1.0f,
       [](int x, int y) {
         return std::pair{x, y};
       }},
      {"angle 90 turns counter-clockwise; row 0 untouched", 90, -1.0f,
       [](int x, int y) {
         // Here C is 0, S is 360 and both half sides are 16, so U0 is 11520 and V0 is 0. The
         // source column is (11520 - 360 * y) / 360 = 32 - y and the source row is x. Row 0 asks
         // for column 32, one past the last, and stays untouched.
         return y == 0 ? std::pair{-1, -1} : std::pair{32 - y, x};
       }},
      {"angle 270; column 0 untouched", 270, -1.0f,
       [](int x, int y) {
         // With S = -360 the start values swap: U0 is 0 and V0 is 11520. The source row becomes 32
         // - x, which lies outside the image for x = 0.
         return x == 0 ? std::pair{-1, -1} : std::pair{y, 32 - x};
       }},
      {"zoom 0.5 shows every second pixel", 0, 0.5f,
       [](int x, int y) {
         // Dividing by 0.5 doubles the position: 15 maps to 30, while 16 maps to 32 and is
         // outside.
         return x <= 15 && y <= 15 ? std::pair{2 * x, 2 * y} : std::pair{-1, -1};
       }},
  };
  TestSurface<uint32_t> src(32, 32);
  // The set bit keeps each source pixel non-zero, so a 0 in the destination can only mean that
  // nothing was drawn there.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) src.Set(x, y, rng() | 0x01000000u);
  for (const Case& c : cases) {
    TestSurface<uint32_t> dst(32, 32);
    dst.Fill(0);
    RunKernel<uint32_t>(Blend::Copy, dst.View(), {0, 0, 32, 32}, sines, {0, 0, 32, 32}, c.angle,
                        c.zoom, 0, src.Source(), {0, 0, 32, 32});
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const auto [sx, sy] = c.shows(x, y);
        const uint32_t want = sx < 0 ? 0 : src.Get(sx, sy);
        ASSERT_EQ(dst.Get(x, y), want) << c.name << " at (" << x << ", " << y << ")";
      }
  }
}

TEST_F(KernelRotate, ZeroSourcePixelsAreSkippedAndOnesDrawn) {
  TestSurface<uint16_t> src(8, 8), dst(8, 8);
  src.Fill(0);
  src.Set(3, 4, 1);
  dst.Fill(0x1234);
  RunKernel<uint16_t>(Blend::Copy, dst.View(), {0, 0, 8, 8}, sines, {0, 0, 8, 8}, 0, -1.0f, 0,
                      src.Source(), {0, 0, 8, 8});
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(dst.Get(x, y), x == 3 && y == 4 ? 1 : 0x1234);
}

TEST_F(KernelRotate, ZoomNotAboveZeroDrawsNothing) {
  TestSurface<uint32_t> src(16, 16), dst(16, 16);
  src.Fill(0x00FFFFFF);
  // The destination still holds its canary bytes, so any white pixel drawn would show.
  const auto before = dst.bytes;
  // (A negative zoom with Copy would select the unzoomed rotation of the helper.)
  for (float zoom : {0.0f, -0.0f, std::numeric_limits<float>::quiet_NaN()})
    for (Blend b : {Blend::Copy, Blend::Alpha, Blend::Add}) {
      RunKernel<uint32_t>(b, dst.View(), {0, 0, 16, 16}, sines, {0, 0, 16, 16}, 0, zoom, 0.5f,
                          src.Source(), {0, 0, 16, 16});
      // The visibility test must agree with the kernels. NaN fails a test for zoom > 0, but it
      // would slip through one for zoom <= 0.
      EXPECT_FALSE(RotatingVisible({0, 0, 16, 16}, {0, 0, 16, 16}, zoom)) << zoom;
    }
  EXPECT_TRUE(dst.bytes == before);
}

// Random pixels, angles all round, zooms below and above 1, odd sizes, positions across every
// clip edge, factors across -0.5 .. 1.5, padded pitches: whole buffers equal the naive model's.
template <typename Pixel>
void CompareWithReference(const SineTable& sines, std::mt19937& rng, Blend b, bool zoomed) {
  std::uniform_real_distribution<float> anyFactor(-0.5f, 1.5f);
  const Rect clip{4, 3, 70, 50};
  TestSurface<Pixel> src(31, 19, 2);
  testing::FillRandom(src, rng);
  // The second rectangle starts inside the image and ends at its last row, so the source offset
  // and the bottom limit are both exercised.
  const Rect sources[] = {{0, 0, 31, 19}, {3, 2, 26, 19}};
  const float zooms[] = {0.3f, 0.5f, 0.77f, 1.0f, 1.5f, 2.25f};
  // Quarter turns are tried along with their neighbours, such as 89 and 91, where the truncated
  // sines are no longer exactly 0 or 360. The angles stay within 0 to 359 because the model
  // indexes the table without reducing them.
  for (int angle : {0, 1, 30, 45, 89, 90, 91, 135, 180, 233, 270, 300, 359})
    for (const Rect& source : sources)
      for (auto [x, y] : {std::pair{-20, -12},
                          {-5, 10},
                          {20, -7},
                          {20, 15},
                          {50, 40},
                          {60, 20},
                          {30, 45},
                          {80, 10},
                          {10, 60}})
        for (auto [w, h] : {std::pair{33, 17}, {31, 19}, {16, 40}}) {
          const float zoom = zoomed ? zooms[rng() % 6] : -1.0f;
          const float f = anyFactor(rng);
          TestSurface<Pixel> expected(75, 56), actual(75, 56);
          testing::FillRandom(expected, rng);
          actual.bytes = expected.bytes;
          // Destination sizes that differ from the source give centring offsets of both signs:
          // over a 31 wide source, width 33 gives 1 and width 16 gives -15 >> 1 = -8.
          const Rect d{x, y, x + w, y + h};
          testing::ReferenceRotating(b, expected, clip, sines, d, angle, zoom, f, src, source);
          RunKernel<Pixel>(b, actual.View(), clip, sines, d, angle, zoom, f, src.Source(), source);
          ASSERT_TRUE(actual.bytes == expected.bytes)
              << sizeof(Pixel) * 8 << " blend " << static_cast<int>(b) << " angle " << angle
              << " zoom " << zoom << " f " << f << " rect " << x << "," << y << " " << w << "x"
              << h;
        }
}

TEST_F(KernelRotate, MatchTheNaiveModelOverRandomInputs) {
  // The unzoomed rotation exists only as a copy, so the blends run with a zoom alone.
  CompareWithReference<uint32_t>(sines, rng, Blend::Copy, false);
  CompareWithReference<uint16_t>(sines, rng, Blend::Copy, false);
  for (Blend b : {Blend::Copy, Blend::Alpha, Blend::Add}) {
    CompareWithReference<uint32_t>(sines, rng, b, true);
    CompareWithReference<uint16_t>(sines, rng, b, true);
  }
}

// A destination rectangle far larger than the surface overflows the engine's int32 set-up; the
// kernel must follow the wrapped arithmetic and still write only inside the surface.
TEST_F(KernelRotate, HugeRectanglesFollowTheWrappedArithmetic) {
  TestSurface<uint32_t> src(16, 16);
  testing::FillRandom(src, rng);
  // The sides still fit in int32, 1500000000 for the first width, but a product such as 750000000
  // * 360 does not.
  const Rect huge[] = {
      {-750000000, 2, 750000000, 30}, {-3, -900000000, 20, 900000000}, {10, 10, 12, 2000000000}};
  for (const Rect& d : huge)
    for (int angle : {0, 30, 90, 200})
      for (float zoom : {-1.0f, 1.0f, 0.001f}) {
        TestSurface<uint32_t> expected(40, 32), actual(40, 32);
        testing::FillRandom(expected, rng);
        actual.bytes = expected.bytes;
        // The model visits only the surface's columns and rows: the others are clipped anyway.
        const Rect clip{0, 0, 40, 32};
        TestSurface<uint32_t>* target = &expected;
        const int32_t w = d.right - d.left, h = d.bottom - d.top;
        const int32_t C = sines.v[angle + 90], S = sines.v[angle];
        const bool zoomed = zoom >= 0;
        const int32_t A = zoomed ? static_cast<int32_t>(static_cast<float>(w >> 1) * zoom) : w >> 1;
        const int32_t B = zoomed ? static_cast<int32_t>(static_cast<float>(h >> 1) * zoom) : h >> 1;
        const int32_t offX = (w - 16) >> 1, offY = (h - 16) >> 1;
        const int32_t U0 = A * (360 - C) + B * S, V0 = B * (360 - C) - A * S;
        // ReferenceRotating walks the whole destination rectangle, 1500000000 columns for the
        // first one, so its formulas are repeated here for the 40 x 32 pixels of the surface.
        for (int py = 0; py < 32; ++py)
          for (int px = 0; px < 40; ++px) {
            const int32_t col = px - d.left, row = py - d.top;
            // The comparison with the size is made in 64 bits. For the third rectangle, which is 2
            // wide, only columns 10 and 11 get past it.
            if (int64_t{px} - d.left >= w || int64_t{py} - d.top >= h || col < 0 || row < 0)
              continue;
            // Division truncates toward zero, so sums from -359 to 359 all give 0; rounding down
            // would give -1 for the negative ones.
            const int32_t u = (U0 + col * C - row * S) / 360, v = (V0 + col * S + row * C) / 360;
            auto trunc = [](float t) {
              // Casting a float outside the int32 range is undefined, and dividing by 0.001 can
              // lead there. Such values become INT32_MIN, which is negative, so the pixel is
              // dropped below. As a float the lower bound rounds to -2147483648, and that value
              // gives INT32_MIN either way.
              return t > -2147483649.0f && t < 2147483648.0f ? static_cast<int32_t>(t) : INT32_MIN;
            };
            const int32_t sc = zoomed ? trunc(static_cast<float>(u - offX) / zoom) : u - offX;
            const int32_t sr = zoomed ? trunc(static_cast<float>(v - offY) / zoom) : v - offY;
            if (sc < 0 || sc >= 16 || sr < 0 || sr >= 16) continue;
            if (const uint32_t s = src.Get(sc, sr)) target->Set(px, py, s);
          }
        RunKernel<uint32_t>(Blend::Copy, actual.View(), clip, sines, d, angle, zoom, 0,
                            src.Source(), {0, 0, 16, 16});
        ASSERT_TRUE(actual.bytes == expected.bytes)
            << "rect " << d.left << "," << d.top << " angle " << angle << " zoom " << zoom;
      }
}

TEST_F(KernelRotate, AnglesOutsideATurnAreTakenModulo360) {
  TestSurface<uint32_t> src(20, 20);
  testing::FillRandom(src, rng);
  // A negative remainder is moved up by one turn: -90 becomes 270, and INT_MIN leaves -128, which
  // becomes 232.
  for (auto [odd, plain] : {std::pair{450, 90}, {-90, 270}, {360, 0}, {-1, 359}, {INT_MIN, 232}}) {
    // Both surfaces start with the same canary bytes, so the buffers are equal exactly when the
    // same pixels were drawn.
    TestSurface<uint32_t> a(24, 24), b(24, 24);
    RunKernel<uint32_t>(Blend::Copy, a.View(), {0, 0, 24, 24}, sines, {2, 2, 22, 22}, odd, 0.8f, 0,
                        src.Source(), {0, 0, 20, 20});
    RunKernel<uint32_t>(Blend::Copy, b.View(), {0, 0, 24, 24}, sines, {2, 2, 22, 22}, plain, 0.8f,
                        0, src.Source(), {0, 0, 20, 20});
    EXPECT_TRUE(a.bytes == b.bytes) << odd;
  }
}

TEST_F(KernelRotate, SourceOutsideTheImageOrDestinationOutsideTheClipDrawsNothing) {
  TestSurface<uint16_t> src(16, 16), dst(32, 32);
  src.Fill(0xFFFF);
  const auto before = dst.bytes;
  const Rect clip{0, 0, 32, 32};
  // The first two rectangles stick out of the 16 x 16 image by one column; the third has its
  // bottom above its top.
  for (const Rect& s : {Rect{-1, 0, 16, 16}, Rect{0, 0, 17, 16}, Rect{0, 3, 16, 2}})
    RunKernel<uint16_t>(Blend::Copy, dst.View(), clip, sines, {0, 0, 16, 16}, 30, 1.0f, 0,
                        src.Source(), s);
  // The first two destinations touch the clip's edge without sharing a column with it, and the
  // third lies below the clip.
  for (const Rect& d : {Rect{-16, 0, 0, 16}, Rect{32, 0, 48, 16}, Rect{0, 40, 16, 56}})
    RunKernel<uint16_t>(Blend::Copy, dst.View(), clip, sines, d, 0, -1.0f, 0, src.Source(),
                        {0, 0, 16, 16});
  EXPECT_TRUE(dst.bytes == before);
  // The first visible column would be 17 and the end column 16, so the range is below empty; moved
  // one pixel to the right, both are 16.
  EXPECT_FALSE(RotatingVisible({-17, 0, -1, 16}, clip));
  EXPECT_TRUE(RotatingVisible({-16, 0, 0, 16}, clip));  // no columns, but the lock is taken
  EXPECT_FALSE(RotatingVisible({0, 0, 16, 16}, {10, 10, 5, 5}));
}

}  // namespace
}  // namespace tsl::kernels
