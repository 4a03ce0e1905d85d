// The plain sprite kinds and the frame gates: the current frame of the display copy blitted at the
// truncated screen position, keyed or not, clipped, and drawn only in the frames its gate allows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sprites_fixture.h"

namespace tsl::test {
namespace {

// A 4 x 3 image with one black pixel and one nearly black one inside the frame (1, 1)-(4, 3).
std::vector<uint32_t> FourByThree(int bits) {
  if (bits == 32)
    return {0x00010101, 0x00020202, 0x00030303, 0x00040404,  //
            0x00050505, 0x00112233, 0x00000000, 0x00445566,  //
            0x00060606, 0x00778899, 0x00AABBCC, 0x00000001};
  return {0x0841, 0x1082, 0x18C3, 0x2104,  //
          0x2945, 0x1234, 0x0000, 0x4567,  //
          0x3186, 0x789A, 0xABCD, 0x0001};
}
constexpr kernels::Rect kFrame{1, 1, 4, 3};

// The frame (1, 1)-(4, 3) of FourByThree put at (x, y) over `v`, clipped to the screen.
void PutFrame(const SpriteFixture& f, std::vector<uint32_t>& v, int x, int y, bool keyed) {
  const std::vector<uint32_t> img = FourByThree(f.bits);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i) {
      const uint32_t s = img[size_t((1 + j) * 4 + 1 + i)];
      const int dx = x + i, dy = y + j;
      if ((keyed && s == 0) || dx < 0 || dy < 0 || dx >= f.width || dy >= f.height) continue;
      f.At(v, dx, dy) = s;
    }
}

struct Place {
  float x, y;  // dXdwpos, dYdwpos as the caller leaves them
  int px, py;  // the truncated position
};
// Inside; partly off the top-left (negatives already lowered by 0.999); partly off the
// bottom-right.
constexpr Place kPlaces[] = {{5.7f, 3.2f, 5, 3}, {-1.999f, -0.999f, -1, 0}, {14.2f, 10.5f, 14, 10}};

TEST(SpritePlain, CellsAreBlittedFromTheDisplayCopy) {
  struct Kind {
    int slot;
    bool keyed;
  };
  for (int bits : {32, 16})
    for (Kind k : {Kind{0, true}, Kind{1, false}, Kind{39, true}})
      for (const Place& p : kPlaces) {
        SpriteFixture f;
        f.Make(bits);
        f.Image(Copy::Display, 4, 3, FourByThree(bits));
        f.Cell(p.x, p.y, 3, 2, kFrame);
        std::vector<uint32_t> expected = f.Snapshot();
        PutFrame(f, expected, p.px, p.py, k.keyed);
        f.Draw(k.slot);
        f.ExpectBack(expected, "slot " + std::to_string(k.slot) + " " + std::to_string(bits) +
                                   "-bit at " + std::to_string(p.px) + "," + std::to_string(p.py));
      }
}

TEST(SpritePlain, CellsKeepTheClipRectangle) {
  SpriteFixture f;
  f.Make(32);
  f.Image(Copy::Display, 4, 3, FourByThree(32));
  f.Cell(2.0f, 2.0f, 3, 2, kFrame);
  f.e.draw2d.clip = {3, 0, 16, 3};
  std::vector<uint32_t> expected = f.Snapshot();
  f.At(expected, 3, 2) = 0x00000000;  // the frame's black pixel, unkeyed
  f.At(expected, 4, 2) = 0x00445566;
  f.Draw(1);
  f.ExpectBack(expected, "clipped to columns 3.., rows ..2");
}

TEST(SpriteGates, DrawOnlyInTheFramesTheirParityAllows) {
  struct Gate {
    int slot;
    bool drawsOnOdd, drawsOnEven;  // dHalfAB not 0 / 0
    Copy copy;
  };
  const Gate gates[] = {{14, true, false, Copy::Display},
                        {15, false, true, Copy::Display},
                        {16, true, true, Copy::Software},
                        {18, true, false, Copy::Software},
                        {19, false, true, Copy::Software}};
  for (const Gate& g : gates)
    for (int parity : {1, 0, 1, 0}) {
      SpriteFixture f;
      f.Make(32);
      f.Image(g.copy, 4, 3, FourByThree(32));
      // The zoomed gates at their own size: a keyed 1 : 1 copy through the work object.
      f.Cell(5.0f, 3.0f, 3, 2, kFrame);
      f.Sprite().dSXsize = 3.0f;
      f.Sprite().dSYsize = 2.0f;
      HalfFrameToggle(f.e) = parity;
      std::vector<uint32_t> expected = f.Snapshot();
      if (parity != 0 ? g.drawsOnOdd : g.drawsOnEven) PutFrame(f, expected, 5, 3, true);
      f.Draw(g.slot);
      f.ExpectBack(expected,
                   "slot " + std::to_string(g.slot) + " parity " + std::to_string(parity));
    }
}

}  // namespace
}  // namespace tsl::test
