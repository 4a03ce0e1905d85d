// What script values the sprite kinds refuse: an image number outside the scene, a source
// rectangle outside the image, an empty cell; and the slots that never draw. Each case is checked
// against the same scene set up correctly, which every kind does draw.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "sprites_fixture.h"

namespace tsl::test {
namespace {

// Every slot with a sprite routine of its own.
constexpr int kSpriteSlots[] = {0,  1,  2,  3,  4,  5,  6,  7,  14, 15, 16,
                                17, 18, 19, 20, 21, 23, 29, 30, 33, 34, 39};

std::vector<uint32_t> Opaque(int bits, int n) {
  std::vector<uint32_t> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[size_t(i)] = bits == 32 ? 0x00203040u + i : 0x2104u + i;
  return v;
}

// A 4 x 3 image in both copies, the cell at (4, 3) with the whole image as its frame, unzoomed,
// unrotated, half blended, and the frame parity that lets the slot draw.
void ValidScene(SpriteFixture& f, int bits, int slot) {
  f.Make(bits);
  f.Image(Copy::Display, 4, 3, Opaque(bits, 12));
  const std::vector<uint32_t> img = Opaque(bits, 12);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      PokePixel(f.e, *f.e.draw2d.objects.entries[kSoftwareCopy].surface, x, y,
                img[size_t(y * 4 + x)]);
  f.Cell(4.0f, 3.0f, 4, 3, {0, 0, 4, 3});
  CharacterBody& c = f.Sprite();
  c.dSXsize = 4.0f;
  c.dSYsize = 3.0f;
  c.dZoom = 100.0f;
  c.dBlend = 50;
  c.dAngle = 0;
  HalfFrameToggle(f.e) = slot == 15 || slot == 19 ? 0 : 1;
}

bool DrawsAnything(int bits, int slot, const std::function<void(SpriteFixture&)>& spoil) {
  SpriteFixture f;
  ValidScene(f, bits, slot);
  spoil(f);
  const std::vector<uint32_t> before = f.Snapshot();
  f.Draw(slot);
  return f.Snapshot() != before;
}

TEST(SpriteFaults, EverySpriteKindDrawsTheValidScene) {
  for (int bits : {32, 16})
    for (int slot : kSpriteSlots)
      EXPECT_TRUE(DrawsAnything(bits, slot, [](SpriteFixture&) {}))
          << "slot " << slot << ", " << bits << " bits";
}

TEST(SpriteFaults, SlotsWithoutASoftwareRoutineNeverDraw) {
  for (int bits : {32, 16})
    for (int slot : {35, 36, 37, 40, 41, 42, 43, 44, 45, 46, 47, 48})
      EXPECT_FALSE(DrawsAnything(bits, slot, [](SpriteFixture&) {})) << "slot " << slot;
}

TEST(SpriteFaults, RefusedValuesDrawNothing) {
  struct Spoil {
    const char* what;
    std::function<void(SpriteFixture&)> apply;
    bool cellSized;  // only the kinds that take the cell size as a rectangle refuse it
  };
  const Spoil spoils[] = {
      {"image past the scene's", [](SpriteFixture& f) { f.Sprite().dBMPID = 1; }, false},
      {"negative image", [](SpriteFixture& f) { f.Sprite().dBMPID = -1; }, false},
      {"huge image", [](SpriteFixture& f) { f.Sprite().dBMPID = INT32_MAX; }, false},
      {"no scene images", [](SpriteFixture& f) { f.e.shell.loader.imageSlots.clear(); }, false},
      {"frame past the right edge", [](SpriteFixture& f) { f.Sprite().dDrawX2 = 5; }, false},
      {"frame past the bottom edge", [](SpriteFixture& f) { f.Sprite().dDrawY2 = 4; }, false},
      {"frame left of the image", [](SpriteFixture& f) { f.Sprite().dDrawX1 = -1; }, false},
      {"frame above the image", [](SpriteFixture& f) { f.Sprite().dDrawY1 = -1; }, false},
      {"frame inverted", [](SpriteFixture& f) { f.Sprite().dDrawX1 = 4, f.Sprite().dDrawX2 = 0; },
       false},
      {"position NaN",
       [](SpriteFixture& f) { f.Sprite().dXdwpos = std::numeric_limits<float>::quiet_NaN(); },
       false},
      {"position huge", [](SpriteFixture& f) { f.Sprite().dYdwpos = 3e9f; }, false},
      {"cell width 0", [](SpriteFixture& f) { f.Sprite().frameWidth = 0; }, true},
      {"cell height negative", [](SpriteFixture& f) { f.Sprite().frameHeight = -3; }, true},
  };
  // Blends through the work object and the rotating kinds.
  auto takesCellRectangle = [](int slot) {
    return slot == 4 || slot == 5 || slot == 6 || slot == 7 || slot == 20 || slot == 21 ||
           slot == 29 || slot == 30;
  };
  for (int bits : {32, 16})
    for (const Spoil& s : spoils)
      for (int slot : kSpriteSlots) {
        if (s.cellSized && !takesCellRectangle(slot)) continue;
        EXPECT_FALSE(DrawsAnything(bits, slot, s.apply))
            << s.what << ": slot " << slot << ", " << bits << " bits";
      }
}

TEST(SpriteFaults, UnloadedCopiesDrawFromTheBuffer) {
  // A slot entry 0 is the Buffer, draw object 0: its pixels are what a kind then shows.
  for (int slot : {0, 4}) {
    SpriteFixture f;
    ValidScene(f, 32, slot);
    plat::Surface& buffer = MakeTestObject(f.e, 0, 4, 3, "buffer");
    FillPixels(f.e, buffer, 0x00000080);
    f.e.shell.loader.imageSlots = {0, 0};
    f.Sprite().dBlend = 100;
    std::vector<uint32_t> expected = f.Snapshot();
    for (int y = 3; y < 6; ++y)
      for (int x = 4; x < 8; ++x) f.At(expected, x, y) = 0x00000080;
    f.Draw(slot);
    f.ExpectBack(expected, "slot " + std::to_string(slot));
  }
}

}  // namespace
}  // namespace tsl::test
