// The kinds that blend the current frame through the work object: the software copy blended over
// the background under the cell, pixel for pixel as the naive blend rules say, with the clip
// rectangle and the render target as they were afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sprites_fixture.h"

namespace tsl::test {
namespace {

using kernels::testing::Blend;

// 5 x 4 with black (skipped by the blends) and nearly black (drawn) pixels.
std::vector<uint32_t> FiveByFour(int bits) {
  std::vector<uint32_t> v(20);
  for (int i = 0; i < 20; ++i)
    v[size_t(i)] =
        bits == 32
            ? uint32_t(i * 23 % 256) << 16 | uint32_t(i * 41 % 256) << 8 | uint32_t(255 - i * 7)
            : uint32_t(i * 3 % 32) << 11 | uint32_t(i * 5 % 64) << 5 | uint32_t(31 - i);
  v[6] = 0;
  v[13] = 1;
  return v;
}

struct BlendKind {
  int slot;
  Blend blend;
  int dBlend;
};
constexpr BlendKind kKinds[] = {
    {4, Blend::Alpha, 30}, {5, Blend::Half, 0}, {20, Blend::Add, 60}, {21, Blend::AddSat, 0}};

// The frame (1, 1)-(4, 4) of FiveByFour blended at (x, y) into `v` inside `clip`.
void BlendFrame(const SpriteFixture& f, std::vector<uint32_t>& v, const BlendKind& k, int x, int y,
                kernels::Rect clip) {
  const std::vector<uint32_t> img = FiveByFour(f.bits);
  const float factor = static_cast<float>(k.dBlend) * 0.01f;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const uint32_t s = img[size_t((1 + j) * 5 + 1 + i)];
      const int dx = x + i, dy = y + j;
      if (s == 0 || dx < clip.left || dy < clip.top || dx >= clip.right || dy >= clip.bottom)
        continue;
      f.At(v, dx, dy) = f.Blended(k.blend, f.At(v, dx, dy), s, factor);
    }
}

TEST(SpriteBlends, FrameIsBlendedOverTheBackgroundUnderTheCell) {
  struct Place {
    float x, y;
    int px, py;
  };
  const Place places[] = {{6.5f, 4.0f, 6, 4}, {-1.999f, -2.999f, -1, -2}, {14.0f, 10.9f, 14, 10}};
  for (int bits : {32, 16})
    for (const BlendKind& k : kKinds)
      for (const Place& p : places) {
        SpriteFixture f;
        f.Make(bits);
        f.Image(Copy::Software, 5, 4, FiveByFour(bits));
        // The cell is wider and taller than the frame: what lies beyond it is copied back as is.
        f.Cell(p.x, p.y, 4, 4, {1, 1, 4, 4});
        f.Sprite().dBlend = k.dBlend;
        std::vector<uint32_t> expected = f.Snapshot();
        BlendFrame(f, expected, k, p.px, p.py, {0, 0, f.width, f.height});
        f.Draw(k.slot);
        f.ExpectBack(expected, "slot " + std::to_string(k.slot) + " " + std::to_string(bits) +
                                   "-bit at " + std::to_string(p.px) + "," + std::to_string(p.py));
      }
}

TEST(SpriteBlends, WorkedPixels) {
  struct Case {
    int bits, slot, dBlend;
    uint32_t background, source, expected;
  };
  const Case cases[] = {
      // Red trunc(100 x 0.75 + 200 x 0.25) = 125; the fourth byte becomes 0.
      {32, 4, 25, 0x7F640000, 0x00C80000, 0x007D0000},
      // In single precision 100 x (1 x 0.01f) truncates to 1 (0 in double).
      {32, 20, 1, 0x00000000, 0x00646464, 0x00010101},
      {32, 21, 0, 0x00F01020, 0x00203040, 0x00FF4060},
      {32, 5, 0, 0xFF204060, 0x80102030, 0xBF183048},
      // White on white: every channel loses its lowest bit.
      {16, 5, 0, 0xFFFF, 0xFFFF, 0xF7DE},
      {16, 21, 0, 0xFFFF, 0xFFFF, 0xFFFF},
  };
  for (const Case& c : cases) {
    SpriteFixture f;
    f.Make(c.bits);
    f.Image(Copy::Software, 1, 1, {c.source});
    PokePixel(f.e, *f.back, 3, 2, c.background);
    f.Cell(3.0f, 2.0f, 1, 1, {0, 0, 1, 1});
    f.Sprite().dBlend = c.dBlend;
    std::vector<uint32_t> expected = f.Snapshot();
    f.At(expected, 3, 2) = c.expected;
    f.Draw(c.slot);
    f.ExpectBack(expected, "slot " + std::to_string(c.slot) + " " + std::to_string(c.bits));
  }
}

TEST(SpriteBlends, ClipRectangleAndRenderTargetAreRestored) {
  for (const BlendKind& k : kKinds) {
    SpriteFixture f;
    f.Make(32);
    f.Image(Copy::Software, 5, 4, FiveByFour(32));
    f.Cell(1.0f, 1.0f, 3, 3, {1, 1, 4, 4});
    f.Sprite().dBlend = k.dBlend;
    // A clip that cuts the cell: the blend works on the whole cell, the result is clipped.
    const kernels::Rect clip{2, 0, 15, 3};
    f.e.draw2d.clip = clip;
    std::vector<uint32_t> expected = f.Snapshot();
    BlendFrame(f, expected, k, 1, 1, clip);
    f.Draw(k.slot);
    f.ExpectBack(expected, "slot " + std::to_string(k.slot));
    EXPECT_EQ(f.e.draw2d.clip.left, clip.left);
    EXPECT_EQ(f.e.draw2d.clip.top, clip.top);
    EXPECT_EQ(f.e.draw2d.clip.right, clip.right);
    EXPECT_EQ(f.e.draw2d.clip.bottom, clip.bottom);
    EXPECT_EQ(f.e.draw2d.display.backBuffer, f.back) << "slot " << k.slot;
  }
}

TEST(SpriteBlends, TallScreenBlendsStayInsideTheWorkObject) {
  // Taller than wide: the work object's side is the height, so a cell low on the screen fits.
  for (const BlendKind& k : kKinds) {
    SpriteFixture f;
    f.Make(16, 8, 14);
    f.Image(Copy::Software, 5, 4, FiveByFour(16));
    f.Cell(5.0f, 12.0f, 3, 3, {1, 1, 4, 4});
    f.Sprite().dBlend = k.dBlend;
    std::vector<uint32_t> expected = f.Snapshot();
    BlendFrame(f, expected, k, 5, 12, {0, 0, 8, 14});
    f.Draw(k.slot);
    f.ExpectBack(expected, "slot " + std::to_string(k.slot));
  }
}

}  // namespace
}  // namespace tsl::test
