/*
 * Checks the unscaled blend kernels, which mix a source rectangle into a destination at 32 or 16
 * bits per pixel. Hand-worked single pixels pin down rounding and clamping, then random images are
 * drawn once by the kernel and once by the naive model and the two buffers are compared byte for
 * byte. Further tests feed bad source rectangles, oversized clips and extreme positions, where the
 * surface's guard bytes reveal stray writes. The last test covers the visibility decision by
 * itself, without drawing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "draw2d/kernels/blend_kernels.h"
#include "draw2d/kernels/kernel_frame.h"
#include "kernel_reference.h"

namespace tsl::kernels {
namespace {

using testing::Blend;
using testing::TestSurface;

// One entry point per blend and depth, so tables can name the kernel.
template <typename Pixel>
void RunKernel(Blend b, PixelView<Pixel> dst, Rect clip, int32_t x, int32_t y, float f,
               PixelView<const Pixel> src, Rect source) {
  // The pixel size picks the 32 or 16 bit family at compile time. AddSat and Half have no factor
  // parameter, so f is dropped for them.
  if constexpr (sizeof(Pixel) == 4) {
    switch (b) {
      case Blend::Add:
        return BlitAdd32(dst, clip, x, y, f, src, source);
      case Blend::AddSat:
        return BlitAddSat32(dst, clip, x, y, src, source);
      case Blend::Alpha:
        return BlitAlpha32(dst, clip, x, y, f, src, source);
      default:
        // Half arrives through the default, and Copy would too, so the tests here pass only the
        // four blends.
        return BlitHalf32(dst, clip, x, y, src, source);
    }
  } else {
    switch (b) {
      case Blend::Add:
        return BlitAdd16(dst, clip, x, y, f, src, source);
      case Blend::AddSat:
        return BlitAddSat16(dst, clip, x, y, src, source);
      case Blend::Alpha:
        return BlitAlpha16(dst, clip, x, y, f, src, source);
      default:
        return BlitHalf16(dst, clip, x, y, src, source);
    }
  }
}

const char* NameOf(Blend b) {
  switch (b) {
    case Blend::Add:
      return "Add";
    case Blend::AddSat:
      return "AddSat";
    case Blend::Alpha:
      return "Alpha";
    case Blend::Half:
      return "Half";
    default:
      return "Copy";
  }
}

// One source pixel over one destination pixel, through a row long enough for the wide path:
// the pixel under test sits at several places of the row, both in the wide part and the tail.
template <typename Pixel>
void ExpectPixel(Blend b, float f, uint32_t d, uint32_t s, uint32_t expected,
                 const std::string& name) {
  for (int at : {0, 5, 8, 12}) {
    TestSurface<Pixel> dst(13, 1), src(13, 1);
    dst.Fill(static_cast<Pixel>(d));
    // With the rest of the source zero, only the pixel under test may change the row; the other
    // twelve must keep the value d.
    src.Fill(0);
    src.Set(at, 0, static_cast<Pixel>(s));
    RunKernel<Pixel>(b, dst.View(), {0, 0, 13, 1}, 0, 0, f, src.Source(), {0, 0, 13, 1});
    EXPECT_EQ(dst.Get(at, 0), expected) << name << " at column " << at;
    EXPECT_EQ(dst.Get(at == 0 ? 1 : 0, 0), d) << name << ": a zero source pixel was drawn";
  }
}

// The pixels d (destination), s (source) and expected are held in 32 bits and narrowed to 16 when
// bits is 16, so values of 16 bit rows must fit there. Rows for AddSat and Half give f as 0
// because it is not used.
struct PixelCase {
  const char* name;
  int bits;
  Blend blend;
  float f;
  uint32_t d, s, expected;
};

TEST(KernelBlendPixels, WorkedExamplesAndEdgeValues) {
  // The product is rounded in single precision, and 10 x 0.01f comes out just below 0.1. That is
  // why the "add dBlend 10" row expects channels 10, 100 and 255 to add 0, 9 and 25 instead of 1,
  // 10 and 25.
  const float dBlend1 = 1 * 0.01f, dBlend10 = 10 * 0.01f;
  // A negative sum turns into a huge unsigned number and is then cut to the maximum: 16 + trunc(64
  // x -0.5) = -16 gives 255. In the 16 bit add, 0x5285 splits into 10, 20, 5 and white at half
  // factor adds 15, 31, 15, which makes 25, 51, 20, or 0xCE74. In the 16 bit alpha row, red is
  // trunc(31 x 0.75) = 23 and green trunc(63 x 0.25) = 15, or 0xB9E0.
  const PixelCase cases[] = {
      // Add: 32 + trunc(255 x 0.5) = 159, 48 + trunc(0.5) = 48; the fourth byte becomes 0.
      {"add half factor", 32, Blend::Add, 0.5f, 0xAB203040, 0x00FF0101, 0x009F3040},
      {"add dBlend 10", 32, Blend::Add, dBlend10, 0, 0x000A64FF, 0x00000919},
      // In single precision 100 x 0.01 rounds up to 1; in double it would truncate to 0.
      {"add dBlend 1 is single precision", 32, Blend::Add, dBlend1, 0, 0x00640000, 0x00010000},
      {"add negative factor clamps to max", 32, Blend::Add, -0.5f, 0x00000010, 0x00000040,
       0x000000FF},
      {"add value 1 is drawn", 32, Blend::Add, 1.0f, 0x12345678, 0x00000001, 0x00345679},
      {"add 16", 16, Blend::Add, 0.5f, 0x5285, 0xFFFF, 0xCE74},
      {"add 16 value 1", 16, Blend::Add, 1.0f, 0x1234, 0x0001, 0x1235},
      {"addsat clamps, fourth byte 0", 32, Blend::AddSat, 0, 0xAAF01020, 0x00203040, 0x00FF4060},
      {"addsat value 1", 32, Blend::AddSat, 0, 0x12345678, 0x00000001, 0x00345679},
      {"addsat 16 white on white", 16, Blend::AddSat, 0, 0xFFFF, 0xFFFF, 0xFFFF},
      // trunc(100 x 0.75 + 200 x 0.25) = 125.
      {"alpha quarter", 32, Blend::Alpha, 0.25f, 0xFF640000, 0x00C80000, 0x007D0000},
      // 200 x -0.5 is negative and becomes the maximum.
      {"alpha above one clamps negatives to max", 32, Blend::Alpha, 1.5f, 0x00C8C8C8, 0x00000001,
       0x00FFFFFF},
      {"alpha dBlend 1 is single precision", 32, Blend::Alpha, dBlend1, 0, 0x00000064, 0x00000001},
      {"alpha value 1", 32, Blend::Alpha, 0.5f, 0x12345678, 0x00000001, 0x001A2B3C},
      {"alpha 16", 16, Blend::Alpha, 0.25f, 0xF800, 0x07E0, 0xB9E0},
      {"half averages the fourth byte", 32, Blend::Half, 0, 0xFF204060, 0x80102030, 0xBF183048},
      {"half value 1", 32, Blend::Half, 0, 0x12345678, 0x00000001, 0x091A2B3C},
      // Each channel loses its lowest bit: red 30, green 62, blue 30.
      {"half 16 white on white", 16, Blend::Half, 0, 0xFFFF, 0xFFFF, 0xF7DE},
  };
  for (const PixelCase& c : cases) {
    if (c.bits == 32)
      ExpectPixel<uint32_t>(c.blend, c.f, c.d, c.s, c.expected, c.name);
    else
      ExpectPixel<uint16_t>(c.blend, c.f, c.d, c.s, c.expected, c.name);
  }
}

// Random pixels, factors across -0.5 .. 1.5, positions across every clip edge and wholly outside,
// padded pitches and a source rectangle inside a larger image: the whole destination buffer,
// padding and guard rows included, must equal the naive model's.
template <typename Pixel>
void CompareWithReference(Blend b, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> anyFactor(-0.5f, 1.5f);
  std::vector<float> factors = {-0.5f, -0.25f, 0.0f,  1 * 0.01f, 10 * 0.01f, 0.25f,
                                0.3f,  0.5f,   0.75f, 1.0f,      1.25f,      1.5f};
  for (int i = 0; i < 4; ++i) factors.push_back(anyFactor(rng));
  if (b == Blend::AddSat || b == Blend::Half) factors = {0.5f};  // they take no factor
  // The 33 x 21 source at x = -10 loses 15 columns on the left and draws 18; at x = 92 one column
  // is left, at 93 none. The clip is smaller than the 100 x 64 destination, so pixels drawn past
  // the clip but inside the surface also show up.
  const Rect clip{5, 4, 93, 61};
  const Rect source{2, 1, 35, 22};
  // The rectangle leaves two columns and one row of random pixels on each side, so reading from a
  // wrong offset changes the result.
  TestSurface<Pixel> src(37, 23, 5);
  testing::FillRandom(src, rng);
  for (float f : factors)
    for (int x : {-40, -10, 3, 5, 30, 90, 92, 93, 200})
      for (int y : {-30, -5, 4, 20, 60, 61, 100}) {
        TestSurface<Pixel> expected(100, 64), actual(100, 64);
        testing::FillRandom(expected, rng);
        // Both surfaces must start from the same background, because the blends read the
        // destination and the padding is compared as well.
        actual.bytes = expected.bytes;
        testing::ReferenceOneToOne(b, expected, clip, x, y, f, src, source);
        RunKernel<Pixel>(b, actual.View(), clip, x, y, f, src.Source(), source);
        // A failed assertion leaves only this helper, so the caller still goes on to the next
        // depth and blend.
        ASSERT_TRUE(actual.bytes == expected.bytes)
            << NameOf(b) << sizeof(Pixel) * 8 << " f=" << f << " at (" << x << ", " << y << ")";
      }
}

TEST(KernelBlendPixels, MatchTheNaiveModelOverRandomInputs) {
  for (Blend b : {Blend::Add, Blend::AddSat, Blend::Alpha, Blend::Half}) {
    CompareWithReference<uint32_t>(b, 1234);
    CompareWithReference<uint16_t>(b, 5678);
  }
}

TEST(KernelBlendSafety, SourceRectangleOutsideTheImageDrawsNothing) {
  // Each rectangle leaves the 16 x 10 image by at least one pixel on one side. The kernel must
  // refuse it as a whole, not trim it to the part that exists.
  const Rect outside[] = {
      {-1, 0, 8, 8}, {0, -1, 8, 8}, {0, 0, 17, 8}, {0, 0, 8, 11}, {10, 0, 20, 8}};
  for (Blend b : {Blend::Add, Blend::AddSat, Blend::Alpha, Blend::Half})
    for (const Rect& r : outside) {
      TestSurface<uint32_t> dst(40, 40), src(16, 10);
      src.Fill(0x00808080);
      dst.Fill(0x00010203);
      const auto before = dst.bytes;
      RunKernel<uint32_t>(b, dst.View(), {0, 0, 40, 40}, 4, 4, 0.5f, src.Source(), r);
      EXPECT_TRUE(dst.bytes == before)
          << NameOf(b) << " source " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST(KernelBlendSafety, ClipWiderThanTheDestinationStaysInsideIt) {
  // The clip may describe the game screen while the destination is a smaller work surface.
  const Rect wideClip{-50, -50, 1000, 1000};
  // The model does no bounds check of its own, so it gets the surface's real bounds. Equal buffers
  // then mean that the kernel cut the wide clip down to the surface itself.
  const Rect surfaceClip{0, 0, 20, 12};
  std::mt19937 rng(99);
  TestSurface<uint16_t> src(16, 16);
  testing::FillRandom(src, rng);
  for (Blend b : {Blend::Add, Blend::AddSat, Blend::Alpha, Blend::Half})
    for (auto [x, y] : {std::pair{-6, -6}, {10, 4}, {15, -3}, {-3, 9}}) {
      TestSurface<uint16_t> expected(20, 12), actual(20, 12);
      testing::FillRandom(expected, rng);
      actual.bytes = expected.bytes;
      testing::ReferenceOneToOne(b, expected, surfaceClip, x, y, 0.75f, src, {0, 0, 16, 16});
      RunKernel<uint16_t>(b, actual.View(), wideClip, x, y, 0.75f, src.Source(), {0, 0, 16, 16});
      EXPECT_TRUE(actual.bytes == expected.bytes) << NameOf(b) << " at " << x << "," << y;
    }
}

TEST(KernelBlendSafety, PositionsNearTheIntegerLimitsDrawNothing) {
  TestSurface<uint32_t> dst(16, 16), src(8, 8);
  src.Fill(0x00FFFFFF);
  // The destination keeps its canary bytes, which white would change under any of the four blends,
  // so one comparison after all the calls is enough.
  const auto before = dst.bytes;
  // INT32_MAX - 3 plus the width of 8 passes the int32 limit; a right edge that wrapped to a
  // negative number would look as if it lay left of the clip.
  for (auto [x, y] : {std::pair{INT32_MIN, 0},
                      {0, INT32_MIN},
                      {INT32_MAX, 0},
                      {0, INT32_MAX},
                      {INT32_MIN, INT32_MIN},
                      {INT32_MAX - 3, INT32_MAX - 3}})
    for (Blend b : {Blend::Add, Blend::AddSat, Blend::Alpha, Blend::Half})
      RunKernel<uint32_t>(b, dst.View(), {0, 0, 16, 16}, x, y, 1.0f, src.Source(), {0, 0, 8, 8});
  EXPECT_TRUE(dst.bytes == before);
}

TEST(KernelFrame, OneToOneVisibilityDecidesTheLock) {
  struct Case {
    const char* name;
    int32_t x, y;
    Rect source, clip;
    bool visible;
  };
  // The frame counts as visible while the clipped width and height are not below 0. At x = -8 the
  // width is 8 - 8 = 0, still visible; at x = -9 it is -1, and at x = 641 it is 640 - 641 = -1,
  // both hidden.
  const Case cases[] = {
      {"inside", 10, 10, {0, 0, 8, 8}, {0, 0, 640, 480}, true},
      {"entirely left", -9, 10, {0, 0, 8, 8}, {0, 0, 640, 480}, false},
      {"touching the left edge leaves width 0 and still locks",
       -8,
       10,
       {0, 0, 8, 8},
       {0, 0, 640, 480},
       true},
      {"entirely right", 641, 10, {0, 0, 8, 8}, {0, 0, 640, 480}, false},
      {"entirely below", 10, 481, {0, 0, 8, 8}, {0, 0, 640, 480}, false},
      {"entirely above", 10, -20, {0, 0, 8, 8}, {0, 0, 640, 480}, false},
      {"inverted clip", 100, 100, {0, 0, 8, 8}, {100, 100, 50, 50}, false},
      {"inverted source", 10, 10, {8, 0, 0, 8}, {0, 0, 640, 480}, false},
      {"most negative x", INT32_MIN, 10, {0, 0, 8, 8}, {0, 0, 640, 480}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OneToOneVisible(c.x, c.y, c.source, c.clip), c.visible) << c.name;
}

}  // namespace
}  // namespace tsl::kernels
