// The zoomed kinds: the frame of the software copy stretched (nearest pixel) to dSXsize x dSYsize,
// centred on the unzoomed cell and drawn keyed, plainly or by a blend; larger than the screen it
// is not drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sprites_fixture.h"

namespace tsl::test {
namespace {

using kernels::testing::Blend;

// A 2 x 2 frame at (1, 0) of a 3 x 2 image, with one black pixel.
std::vector<uint32_t> Image(int bits) {
  // Column 0 is white and lies outside the frame, so a stretch that reads one column too far left
  // puts white on the screen and fails the comparison.
  if (bits == 32) return {0x00FFFFFF, 0x00102030, 0x00000000, 0x00FFFFFF, 0x00405060, 0x00708090};
  return {0xFFFF, 0x1234, 0x0000, 0xFFFF, 0x4567, 0x789A};
}

struct ZoomKind {
  int slot;
  bool keyedOrBlended;  // black is not drawn
  // When false, the expected pixel is the source itself, and blend and dBlend play no part in it.
  bool blended;
  Blend blend;
  // Percent: the expected picture multiplies it by 0.01, so 40 becomes a strength of 0.4.
  int dBlend;
};
// Slot 3 is the one kind that also draws black. Entries 0 and 5 are picked by index in a later
// test, so the order matters.
constexpr ZoomKind kKinds[] = {
    {2, true, false, Blend::Copy, 0},   {3, false, false, Blend::Copy, 0},
    {16, true, false, Blend::Copy, 0},  {17, true, true, Blend::Half, 0},
    {23, true, true, Blend::AddSat, 0}, {33, true, true, Blend::Alpha, 40},
    {34, true, true, Blend::Add, 70}};

TEST(SpriteZoom, FrameIsStretchedAndCentredOnTheCell) {
  for (int bits : {32, 16})
    for (const ZoomKind& k : kKinds) {
      SpriteFixture f;
      f.Make(bits);
      f.Image(Copy::Software, 3, 2, Image(bits));
      f.Cell(6.0f, 5.0f, 2, 2, {1, 0, 3, 2});
      CharacterBody& c = f.Sprite();
      c.dSXsize = 4.0f;   // twice the frame
      c.dSYsize = 6.9f;   // three times, truncated
      c.dZoom = 9999.0f;  // no part in these kinds
      c.dBlend = k.dBlend;
      const std::vector<uint32_t> img = Image(bits);
      std::vector<uint32_t> expected = f.Snapshot();
      // Centred: x = 6 - ((4 - 2) >> 1) = 5, y = 5 - ((6 - 2) >> 1) = 3.
      for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 4; ++i) {
          // The first 3 is the vertical zoom, the second the image width, and the 1 skips the
          // column left of the frame. For i = 3, j = 4 this gives 1 * 3 + 1 + 1 = 5, the frame's
          // bottom-right pixel.
          const uint32_t s = img[size_t(j / 3 * 3 + 1 + i / 2)];
          if (s == 0 && k.keyedOrBlended) continue;
          // Still holds the background here, which the blend needs as its destination value.
          uint32_t& d = f.At(expected, 5 + i, 3 + j);
          d = k.blended ? f.Blended(k.blend, d, s, static_cast<float>(k.dBlend) * 0.01f) : s;
        }
      f.Draw(k.slot);
      f.ExpectBack(expected, "slot " + std::to_string(k.slot) + " " + std::to_string(bits));
      // The pixels alone would not show a draw that left another surface installed as the back
      // buffer.
      EXPECT_EQ(f.e.draw2d.display.backBuffer, f.back);
      // Unlike the rotating kinds, which clamp dZoom to 100 and write it back, these must leave it
      // untouched.
      EXPECT_EQ(c.dZoom, 9999.0f);
    }
}

TEST(SpriteZoom, WithoutTheBlitterStretchTheBufferGivesTheSamePicture) {
  for (int bits : {32, 16})
    for (const ZoomKind& k : {kKinds[0], kKinds[5]}) {
      SpriteFixture f;
      f.Make(bits);
      f.e.draw2d.display.stretchCapable = 0;
      // Object 0 is as large as the largest zoom that is still drawn, 16 x 12.
      MakeTestObject(f.e, 0, 16, 12, "buffer");
      f.Image(Copy::Software, 3, 2, Image(bits));
      f.Cell(6.0f, 5.0f, 2, 2, {1, 0, 3, 2});
      CharacterBody& c = f.Sprite();
      c.dSXsize = 4.0f;
      c.dSYsize = 6.9f;
      c.dBlend = k.dBlend;
      const std::vector<uint32_t> img = Image(bits);
      std::vector<uint32_t> expected = f.Snapshot();
      for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 4; ++i) {
          const uint32_t s = img[size_t(j / 3 * 3 + 1 + i / 2)];
          if (s == 0 && k.keyedOrBlended) continue;
          uint32_t& d = f.At(expected, 5 + i, 3 + j);
          d = k.blended ? f.Blended(k.blend, d, s, static_cast<float>(k.dBlend) * 0.01f) : s;
        }
      f.Draw(k.slot);
      f.ExpectBack(expected, "slot " + std::to_string(k.slot) + " " + std::to_string(bits));
    }
}

TEST(SpriteZoom, ShrinkingCentresWithAnArithmeticShift) {
  // zw - w = 1 - 4 = -3, and -3 >> 1 = -2: the column lands at x + 2 (a division would give 1).
  SpriteFixture f;
  f.Make(32);
  std::vector<uint32_t> img(16);
  for (int i = 0; i < 16; ++i) img[size_t(i)] = 0x00010000u * uint32_t(i + 1);
  f.Image(Copy::Software, 4, 4, img);
  f.Cell(7.0f, 2.0f, 4, 4, {0, 0, 4, 4});
  f.Sprite().dSXsize = 1.0f;
  f.Sprite().dSYsize = 4.0f;
  std::vector<uint32_t> expected = f.Snapshot();
  // The height is unchanged, so y stays 2. The single column shows source column 0, at x = 7 -
  // (-2) = 9.
  for (int j = 0; j < 4; ++j) f.At(expected, 9, 2 + j) = img[size_t(j * 4)];
  f.Draw(3);
  f.ExpectBack(expected, "1-pixel-wide zoom");
}

TEST(SpriteZoom, ZoomLargerThanTheScreenIsNotDrawn) {
  struct Case {
    float sx, sy;
    bool drawn;
  };
  // A size equal to the screen is drawn. 16.5 is refused although it truncates to 16, so the limit
  // applies to the untruncated size.
  const Case cases[] = {{16.0f, 2.0f, true}, {17.0f, 2.0f, false}, {16.5f, 2.0f, false},
                        {2.0f, 12.0f, true}, {2.0f, 13.0f, false}, {16.0f, 12.0f, true}};
  for (const ZoomKind& k : kKinds)
    for (const Case& c : cases) {
      SpriteFixture f;
      f.Make(32);
      // No pixel is black, so keying cannot be the reason for an unchanged screen.
      f.Image(Copy::Software, 3, 2, {1, 2, 3, 4, 5, 6});
      // Centring moves a 16-wide zoom to x = -((16 - 2) >> 1) = -7, so the drawn cases are also
      // clipped at the left.
      f.Cell(0.0f, 0.0f, 2, 2, {1, 0, 3, 2});
      f.Sprite().dSXsize = c.sx;
      f.Sprite().dSYsize = c.sy;
      f.Sprite().dBlend = 100;
      const std::vector<uint32_t> before = f.Snapshot();
      f.Draw(k.slot);
      EXPECT_EQ(f.Snapshot() != before, c.drawn)
          << "slot " << k.slot << " at " << c.sx << " x " << c.sy;
    }
}

TEST(SpriteZoom, EmptyOrNegativeZoomDrawsNothing) {
  for (const ZoomKind& k : kKinds)
    for (float size : {0.0f, 0.5f, -4.0f}) {
      SpriteFixture f;
      f.Make(16);
      f.Image(Copy::Software, 3, 2, {1, 2, 3, 4, 5, 6});
      f.Cell(4.0f, 4.0f, 2, 2, {1, 0, 3, 2});
      f.Sprite().dSXsize = size;
      f.Sprite().dSYsize = 2.0f;
      f.Sprite().dBlend = 100;
      const std::vector<uint32_t> before = f.Snapshot();
      f.Draw(k.slot);
      f.ExpectBack(before, "slot " + std::to_string(k.slot) + " width " + std::to_string(size));
    }
}

}  // namespace
}  // namespace tsl::test
