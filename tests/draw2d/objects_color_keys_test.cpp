// Colour keys of draw objects: the conversion of a colour to a surface value, the key every load
// and creation gets from the current key colour, and the key setters, seen through keyed blits.
#include <string>
#include <vector>

#include "draw2d/blits/object_blits.h"
#include "draw2d/objects_fixture.h"

namespace tsl::test {
namespace {

// Runs the colour-key calls on surfaces with known pixels and checks the recorded key, the raw
// converted value and the effect on a blit. The blit checks go through KeyedHoles, which fills the
// back buffer with one value, blits the picture with its key and returns the coordinates where the
// fill still shows. Colours handed to the engine are COLORREFs with red in the low byte, while
// pixels and surface keys are raw values in the screen format. kAllBits has two meanings: as a
// colour it asks for the top-left pixel, as a result it reports failure.
constexpr uint32_t kAllBits = 0xFFFFFFFF;

TEST_F(ObjectsTest, ColorMatchConvertsWithoutTouchingTheTopLeftPixel) {
  struct Case {
    plat::SurfaceFormat format;
    uint32_t topLeft;  // raw, with bits a COLORREF cannot carry
    uint32_t colour;
    uint32_t value;
  };
  // The colour 0x00332211 has red 0x11, green 0x22 and blue 0x33. R5G6B5 cuts them to 2, 8 and 6,
  // while X8R8G8B8 only reorders them to 0x00112233. With all bits set the raw top-left pixel
  // comes back, its upper byte 0xAB included.
  const Case cases[] = {
      {plat::SurfaceFormat::R5G6B5, 0x1234, 0x00FF00FF, 0xF81F},
      {plat::SurfaceFormat::R5G6B5, 0x1234, 0x00000000, 0x0000},
      {plat::SurfaceFormat::R5G6B5, 0x1234, 0x00FFFFFF, 0xFFFF},
      {plat::SurfaceFormat::R5G6B5, 0x1234, 0x00332211, 2u << 11 | 8u << 5 | 6u},
      {plat::SurfaceFormat::R5G6B5, 0x1234, kAllBits, 0x1234},
      {plat::SurfaceFormat::X8R8G8B8, 0xAB123456, 0x00FF00FF, 0x00FF00FF},
      {plat::SurfaceFormat::X8R8G8B8, 0xAB123456, 0x00332211, 0x00112233},
      {plat::SurfaceFormat::X8R8G8B8, 0xAB123456, kAllBits, 0xAB123456},
  };
  for (const Case& c : cases) {
    Make(c.format);
    plat::Surface& s = MakeTestObject(E(), 20, 4, 2);
    PokePixel(E(), s, 0, 0, c.topLeft);
    PokePixel(E(), s, 1, 0, 0x5555);
    EXPECT_EQ(vnDraw::ColorMatch(E(), c.colour, 20), c.value) << std::hex << c.colour;
    EXPECT_EQ(vnDraw::ColorMatch(E(), c.colour, &s), c.value) << std::hex << c.colour;
    EXPECT_EQ(s.PixelAt(0, 0), c.topLeft) << std::hex << c.colour;
    EXPECT_EQ(s.PixelAt(1, 0), 0x5555u);
    EXPECT_FALSE(s.Busy());
  }
}

TEST_F(ObjectsTest, ColorMatchGivesAllBitsWhenTheSurfaceCannotBeLocked) {
  MakeTestObject(E(), 20, 4, 2);
  EXPECT_EQ(vnDraw::ColorMatch(E(), 0, 21), kAllBits) << "no surface";
  EXPECT_EQ(vnDraw::ColorMatch(E(), 0, -1), kAllBits) << "outside the table";
  EXPECT_EQ(vnDraw::ColorMatch(E(), 0, kDrawObjectCount), kAllBits);
  // Entry 20 has a surface, so from here on the failed lock alone accounts for the result.
  Host().Faults().SetPredicate([](std::string_view n, int) { return n == "LockSurface"; });
  EXPECT_EQ(vnDraw::ColorMatch(E(), 0, 20), kAllBits);
  EXPECT_EQ(vnDraw::ColorMatch(E(), kAllBits, 20), kAllBits);
  // The result of the failed conversion is stored as it is, as both ends of the surface key.
  vnDraw::SetColorKeyFromPixel(E(), 20);
  EXPECT_EQ(SurfaceOf(20)->ColorKeyLow(), kAllBits);
  EXPECT_EQ(SurfaceOf(20)->ColorKeyHigh(), kAllBits);
}

// Picture() keyed-blitted at (2, 1) onto a back buffer of 0x1357: the pixels of the picture left
// out by the key.
std::vector<std::pair<int, int>> KeyedHoles(ObjectsTest& t, Engine& e, int object) {
  plat::Surface& back = *e.draw2d.display.backBuffer;
  FillPixels(e, back, 0x1357);
  vnDraw::BlitToScreenKeyed(e, object, 2, 1, 0, 0, 4, 3);
  std::vector<std::pair<int, int>> holes;
  const kit::RgbImage p = ObjectsTest::Picture();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const uint32_t v = back.PixelAt(2 + x, 1 + y);
      // The fill cannot be mistaken for the picture. In R5G6B5 0x1357 has red 2, while the
      // picture's reds are 5, 11, 17, 23 and the 0 of black; in X8R8G8B8 it has red 0 with a green
      // that black lacks. A match means the key skipped the pixel.
      if (v == 0x1357) {
        holes.emplace_back(x, y);
      } else {
        EXPECT_EQ(v, ObjectsTest::ScreenValue(t.format_, p.at(x, y))) << x << "," << y;
      }
    }
  }
  return holes;
}

TEST_F(ObjectsTest, EveryLoadAndCreationIsKeyedWithTheCurrentKeyColour) {
  const kit::RgbImage p = Picture();
  Dir().writeBmp24("p.bmp", p);
  Dir().writePngRgb("p.png", p);
  const kit::Rgb corner = p.at(0, 0);
  // The corner is {40, 200, 9}, so this is 0x0009C828.
  const uint32_t cornerRef =
      uint32_t(corner.r) | uint32_t(corner.g) << 8 | uint32_t(corner.b) << 16;
  using Holes = std::vector<std::pair<int, int>>;
  struct Case {
    const char* name;
    int32_t current;
    Holes holes;
  };
  // Key 0 hits the one black pixel, -1 has all bits set and so takes the raw corner pixel, and
  // white matches nothing because the reds stop at 190.
  const Case cases[] = {
      {"black", 0, {{1, 1}}},
      {"the top-left pixel", -1, {{0, 0}}},
      {"the top-left pixel's colour", static_cast<int32_t>(cornerRef), {{0, 0}}},
      {"a colour the picture lacks", 0x00FFFFFF, {}},
  };
  for (plat::SurfaceFormat f : {plat::SurfaceFormat::R5G6B5, plat::SurfaceFormat::X8R8G8B8}) {
    for (const Case& c : cases) {
      Make(f);
      // Must follow Make, which builds a new engine, and precede the loads, which record this
      // value in their entries.
      E().draw2d.objects.currentKeyColor = c.current;
      for (const char* name : {"p.bmp", "p.png"}) {
        const int object = vnDraw::LoadObject(E(), name, 2);
        ASSERT_NE(object, 0) << c.name;
        EXPECT_EQ(Entry(object).keyColor, c.current) << c.name << " " << name;
        EXPECT_EQ(KeyedHoles(*this, E(), object), c.holes) << c.name << " " << name;
      }
      const int blank = vnDraw::CreateObject(E(), 2, 2, 1);
      EXPECT_EQ(Entry(blank).keyColor, c.current) << c.name;
      EXPECT_TRUE(SurfaceOf(blank)->HasColorKey()) << c.name;
    }
  }
}

TEST_F(ObjectsTest, KeySettersChangeTheKeyColourAndTheSurfaceKey) {
  Dir().writeBmp24("p.bmp", Picture());
  const int object = vnDraw::LoadObject(E(), "p.bmp", 1);
  ASSERT_EQ(object, 4);
  EXPECT_EQ(KeyedHoles(*this, E(), object), (std::vector<std::pair<int, int>>{{1, 1}}));

  // Records -1 in the entry and keys the surface with its corner pixel, so the hole moves there
  // from the black pixel.
  vnDraw::SetColorKeyFromPixel(E(), object);
  EXPECT_EQ(Entry(object).keyColor, -1);
  EXPECT_EQ(KeyedHoles(*this, E(), object), (std::vector<std::pair<int, int>>{{0, 0}}));

  const kit::Rgb c = Picture().at(3, 2);
  vnDraw::SetDefaultColorKey(E(), object, uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16);
  EXPECT_EQ(static_cast<uint32_t>(Entry(object).keyColor),
            uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16);
  EXPECT_EQ(KeyedHoles(*this, E(), object), (std::vector<std::pair<int, int>>{{3, 2}}));

  // Changes the entry alone, so the recorded colour and the key that blits obey now differ.
  vnDraw::SetKeyColor(E(), object, 0x00123456);
  EXPECT_EQ(Entry(object).keyColor, 0x00123456);
  EXPECT_EQ(KeyedHoles(*this, E(), object), (std::vector<std::pair<int, int>>{{3, 2}}))
      << "the surface key stays";
  // Takes a raw screen value, not a COLORREF: {140, 200, 43} is 0x8E45 in R5G6B5.
  vnDraw::SetSurfaceColorKey(E(), object, Screen(Picture().at(2, 0)));
  EXPECT_EQ(KeyedHoles(*this, E(), object), (std::vector<std::pair<int, int>>{{2, 0}}));

  // Indexes outside the table and entries without a surface do nothing.
  for (int bad : {-1, kDrawObjectCount, 300}) {
    vnDraw::SetColorKeyFromPixel(E(), bad);
    vnDraw::SetDefaultColorKey(E(), bad, 0);
    vnDraw::SetSurfaceColorKey(E(), bad, 0);
    uint32_t colour = 7;
    EXPECT_FALSE(vnDraw::TopLeftPixel(E(), bad, colour));
  }
}

TEST_F(ObjectsTest, TopLeftPixelReadsThroughADeviceContext) {
  plat::Surface& s = MakeTestObject(E(), 20, 2, 2);
  // The raw channels 1, 2 and 31 widen to 8, 8 and 255: five bits as v << 3 | v >> 2, six bits as
  // v << 2 | v >> 4. Blue then lands in the high byte of the COLORREF.
  PokePixel(E(), s, 0, 0, 1u << 11 | 2u << 5 | 31u);
  uint32_t colour = 0;
  ASSERT_TRUE(vnDraw::TopLeftPixel(E(), 20, colour));
  EXPECT_EQ(colour, 0x00FF0808u) << "each channel widened by bit replication";
  EXPECT_FALSE(s.Busy());
  Host().Faults().SetPredicate([](std::string_view n, int) { return n == "GetSurfaceDC"; });
  colour = 5;
  EXPECT_FALSE(vnDraw::TopLeftPixel(E(), 20, colour));
}

}  // namespace
}  // namespace tsl::test
