// The rotating kinds: the engine angle masked and turned into the kernels' degrees, the zoom
// clamped and written back, and the frame turned and zoomed onto the cell as worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "draw2d/sprites/sprite_fields.h"
#include "shell/math/angle_resolution.h"
#include "sprites_fixture.h"

namespace tsl::test {
namespace {

using kernels::testing::Blend;

TEST(SpriteRotation, EngineAnglesBecomeKernelDegrees) {
  struct Case {
    int units, dAngle, masked, degrees;
  };
  const Case cases[] = {
      {256, 0, 0, 0},       {256, 1, 1, 358},        {256, 64, 64, 270},   {256, 128, 128, 180},
      {256, 192, 192, 90},  {256, 255, 255, 1},      {256, 256, 0, 0},     {256, 320, 64, 270},
      {256, -192, 64, 270}, {4096, 1024, 1024, 270}, {4096, 4097, 1, 359}, {64, 16, 16, 270},
  };
  for (const Case& c : cases) {
    plat::NullHost host;
    auto e = std::make_unique<Engine>(host);
    SetAngleResolution(e->shell.angles, c.units);
    CharacterBody body{};
    body.dAngle = c.dAngle;
    EXPECT_EQ(KernelAngle(*e, body), c.degrees) << c.units << " units, " << c.dAngle;
    EXPECT_EQ(body.dAngle, c.masked) << c.units << " units, " << c.dAngle;
  }
}

// 4 x 4, every pixel distinct, one black.
std::vector<uint32_t> Square(int bits) {
  std::vector<uint32_t> v(16);
  for (int i = 0; i < 16; ++i)
    v[size_t(i)] = bits == 32 ? 0x00100000u * uint32_t(i) + 0x00000101u * uint32_t(i + 1)
                              : uint32_t(i) << 11 | uint32_t(i + 1);
  v[5] = 0;
  return v;
}

// Destination pixel (c, r) of the 4 x 4 cell shows source (u, v), or nothing when outside.
using Mapping = bool (*)(int c, int r, int& u, int& v);

// For each turn the source pixel that the cell's pixel (c, r) shows, worked out from the kernels'
// integer rotation about (2, 2) for a 4 x 4 frame; -1 where no source pixel lands.
struct Turn {
  int dAngle;  // of 256 units
  const char* what;
  Mapping map;
};
const Turn kTurns[] = {
    {0, "unturned", [](int c, int r, int& u, int& v) { return u = c, v = r, true; }},
    {256, "a full turn", [](int c, int r, int& u, int& v) { return u = c, v = r, true; }},
    // Clockwise a quarter: the kernels get 270, the source's left column comes to the top.
    {64, "a quarter turn", [](int c, int r, int& u, int& v) { return u = r, v = 4 - c, v <= 3; }},
    {128, "a half turn",
     [](int c, int r, int& u, int& v) { return u = 4 - c, v = 4 - r, u <= 3 && v <= 3; }},
};

void ExpectTurned(SpriteFixture& f, int slot, const Turn& t, int x, int y) {
  const std::vector<uint32_t> img = Square(f.bits);
  std::vector<uint32_t> expected = f.Snapshot();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      int u = 0, v = 0;
      if (!t.map(c, r, u, v)) continue;
      const uint32_t s = img[size_t(v * 4 + u)];
      if (s != 0) f.At(expected, x + c, y + r) = s;
    }
  f.Draw(slot);
  f.ExpectBack(expected,
               "slot " + std::to_string(slot) + " " + std::to_string(f.bits) + "-bit " + t.what);
}

TEST(SpriteRotation, FrameIsTurnedClockwiseAsTheAngleGrows) {
  for (int bits : {32, 16})
    for (int slot : {6, 7})  // 7 at 100 %: the same picture
      for (const Turn& t : kTurns) {
        SpriteFixture f;
        f.Make(bits);
        f.Image(Copy::Software, 4, 4, Square(bits));
        f.Cell(5.0f, 3.0f, 4, 4, {0, 0, 4, 4});
        f.Sprite().dAngle = t.dAngle;
        f.Sprite().dZoom = 100.0f;
        ExpectTurned(f, slot, t, 5, 3);
        EXPECT_EQ(f.Sprite().dAngle, t.dAngle & 255);
      }
}

TEST(SpriteRotation, CellPartlyOffTheScreenIsClipped) {
  SpriteFixture f;
  f.Make(32);
  f.Image(Copy::Software, 4, 4, Square(32));
  f.Cell(-2.0f, 10.0f, 4, 4, {0, 0, 4, 4});
  f.Sprite().dAngle = 64;
  std::vector<uint32_t> expected = f.Snapshot();
  const std::vector<uint32_t> img = Square(32);
  for (int r = 0; r < 2; ++r)
    for (int c = 2; c < 4; ++c)
      if (img[size_t((4 - c) * 4 + r)] != 0)
        f.At(expected, c - 2, 10 + r) = img[size_t((4 - c) * 4 + r)];
  f.Draw(6);
  f.ExpectBack(expected, "quarter turn at (-2, 10)");
}

// An 8 x 8 frame at (4, 2) of an 8 x 8 image, every pixel distinct and non-zero.
void EightByEight(SpriteFixture& f) {
  std::vector<uint32_t> img(64);
  for (int i = 0; i < 64; ++i)
    img[size_t(i)] = f.bits == 32 ? 0x00010203u * uint32_t(i + 1) : uint32_t(0x0841 * (i % 31 + 1));
  f.Image(Copy::Software, 8, 8, img);
  f.Cell(4.0f, 2.0f, 8, 8, {0, 0, 8, 8});
}

uint32_t EightByEightPixel(int bits, int u, int v) {
  const int i = v * 8 + u;
  return bits == 32 ? 0x00010203u * uint32_t(i + 1) : uint32_t(0x0841 * (i % 31 + 1));
}

TEST(SpriteRotation, HalfZoomShowsEveryOtherPixelCentredOnTheCell) {
  // zw = 4: the rectangle moves to 4 - 2 + 4 = 6, and (c, r) shows (2c, 2r) for c, r <= 3.
  for (int bits : {32, 16})
    for (int slot : {7, 29, 30}) {
      SpriteFixture f;
      f.Make(bits);
      EightByEight(f);
      f.Sprite().dZoom = 50.0f;
      f.Sprite().dBlend = 100;  // alpha at 100 % is a copy; add at 100 % a saturating add
      std::vector<uint32_t> expected = f.Snapshot();
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
          uint32_t& d = f.At(expected, 6 + c, 4 + r);
          const uint32_t s = EightByEightPixel(bits, 2 * c, 2 * r);
          d = slot == 7    ? s
              : slot == 29 ? f.Blended(Blend::Alpha, d, s, 1.0f)
                           : f.Blended(Blend::Add, d, s, 1.0f);
        }
      f.Draw(slot);
      f.ExpectBack(expected, "slot " + std::to_string(slot) + " " + std::to_string(bits));
      EXPECT_EQ(f.Sprite().dZoom, 50.0f);
    }
}

TEST(SpriteRotation, ZoomIsClampedAndWrittenBack) {
  struct Case {
    float dZoom, plain, blended;  // after slot 7, after slots 29 and 30
  };
  const Case cases[] = {{0.5f, 1.0f, 0.5f},  {250.0f, 100.0f, 100.0f}, {9999.0f, 100.0f, 100.0f},
                        {-5.0f, 1.0f, 0.0f}, {100.0f, 100.0f, 100.0f}, {1.0f, 1.0f, 1.0f}};
  for (const Case& c : cases)
    for (int slot : {7, 29, 30}) {
      SpriteFixture f;
      f.Make(32);
      EightByEight(f);
      f.Sprite().dZoom = c.dZoom;
      f.Draw(slot);
      EXPECT_EQ(f.Sprite().dZoom, slot == 7 ? c.plain : c.blended)
          << "slot " << slot << " from " << c.dZoom;
    }
}

TEST(SpriteRotation, SmallestZoomsShowOnePixelOrNothing) {
  // At 1 % (slot 7's least) and 0.5 % (slots 29, 30) the 8 x 8 cell shrinks to its first source
  // pixel at the cell's centre; at 0 % and NaN nothing is drawn.
  struct Case {
    int slot;
    float dZoom;
    bool drawn;
  };
  const Case cases[] = {{7, 0.5f, true},
                        {29, 0.5f, true},
                        {30, 0.5f, true},
                        {29, 0.0f, false},
                        {30, -1.0f, false},
                        {7, std::numeric_limits<float>::quiet_NaN(), false},
                        {29, std::numeric_limits<float>::quiet_NaN(), false}};
  for (const Case& c : cases) {
    SpriteFixture f;
    f.Make(32);
    EightByEight(f);
    f.Sprite().dZoom = c.dZoom;
    f.Sprite().dBlend = 100;
    std::vector<uint32_t> expected = f.Snapshot();
    if (c.drawn) {
      uint32_t& d = f.At(expected, 8, 6);
      const uint32_t s = EightByEightPixel(32, 0, 0);
      d = c.slot == 30 ? f.Blended(Blend::Add, d, s, 1.0f) : s;
    }
    f.Draw(c.slot);
    f.ExpectBack(expected, "slot " + std::to_string(c.slot) + " zoom " + std::to_string(c.dZoom));
  }
}

}  // namespace
}  // namespace tsl::test
