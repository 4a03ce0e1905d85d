// Textures and their alpha: none without a device; with one, the image's own alpha, a mask image
// named after the whole image name, or the texture key value, in 16 and 32 bits.
#include <functional>
#include <string>
#include <vector>

#include "draw2d/objects_fixture.h"

namespace tsl::test {
namespace {

// Checks how loading an image fills a texture's alpha, and which object entries the load uses on
// the way. Tests write image files, choose the screen and texture formats with MakeDevice, load or
// poke textures, and compare texels with values computed from the source pixels. A mask is loaded
// before its texture and freed afterwards, so the returned entry number shows whether one was
// read. MakeDevice has to come before a load that should succeed.
class ObjectsTextures : public ObjectsTest {
 protected:
  // A device whose textures have the format `texture`, on a screen of format `screen`.
  void MakeDevice(plat::SurfaceFormat screen, plat::SurfaceFormat texture) {
    Make(screen);
    E().draw3d.deviceExists = true;
    E().draw3d.textureFormat = TextureFormatOf(texture);
  }
  // A mask over Picture(): blue 0, 7 (cut to 0 on a 16-bit screen) or more by position.
  static kit::RgbImage Mask() {
    // Blue is 0 where x + y is 0 or 3, and otherwise 47, 87, 167 or 207: (2, 1) gives 0 and (3, 1)
    // gives 4 * 40 + 7 = 167. Red and green stay at 255 there, so reading the wrong channel would
    // make the blue-0 texels opaque.
    kit::RgbImage m = kit::RgbImage::Filled(4, 3, {});
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x)
        m.set(x, y, {255, 255, uint8_t((x + 4 * y) % 3 == 0 ? 0 : (x + y) * 40 + 7)});
    }
    // Blue 7 is a faint alpha in 32 bits but 7 >> 3 = 0 in 5 bits, so this pixel tells the two
    // depths apart.
    m.set(1, 0, {0, 0, 7});
    return m;
  }
  // Drops the low three bits of each channel and leaves bit 15, the alpha bit, clear for the
  // caller to OR in.
  static uint32_t Texel1555(kit::Rgb c) {
    return uint32_t(c.r >> 3) << 10 | uint32_t(c.g >> 3) << 5 | uint32_t(c.b >> 3);
  }
  static uint32_t Texel8888(kit::Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }
  void ExpectTexels(int texture, const std::function<uint32_t(int, int)>& want, const char* what) {
    plat::Surface* t = SurfaceOf(texture);
    ASSERT_NE(t, nullptr) << what;
    EXPECT_EQ(t->Role(), plat::SurfaceRole::Texture) << what;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x)
        EXPECT_EQ(t->PixelAt(x, y), want(x, y)) << what << " " << x << "," << y;
    }
  }
  void ExpectMaskReleased(int mask) {
    EXPECT_EQ(SurfaceOf(mask), nullptr);
    EXPECT_EQ(Entry(mask).name[0], '\0');
  }
};

TEST_F(ObjectsTextures, WithoutADeviceNoTextureIsMade) {
  Dir().writeBmp24("p.bmp", Picture());
  Dir().writePngRgb("p.bmpa.png", Mask());
  // 7 is neither of the two results, so it shows that the failed load does not write the flag.
  int hasAlpha = 7;
  EXPECT_EQ(vnDraw::LoadTexture(E(), "p.bmp", &hasAlpha), 0);
  EXPECT_EQ(hasAlpha, 7);
  EXPECT_EQ(Entry(4).name[0], '\0');
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ObjectsTextures, SixteenBitTexturesTakeTheirAlphaFromTheKeyOrAllOrNothingFromTheMask) {
  const kit::RgbImage p = Picture();
  const kit::RgbImage m = Mask();
  Dir().writeBmp24("p.bmp", p);
  Dir().writeBmp24("q.bmp", p);
  Dir().writePngRgb("q.bmpa.png", m);
  MakeDevice(plat::SurfaceFormat::R5G6B5, plat::SurfaceFormat::A1R5G5B5);
  int hasAlpha = 7;
  const int keyed = vnDraw::LoadTexture(E(), "p.bmp", &hasAlpha);
  ASSERT_EQ(keyed, 4);
  EXPECT_EQ(hasAlpha, 0);
  EXPECT_EQ(SurfaceOf(keyed)->Format(), plat::SurfaceFormat::A1R5G5B5);
  // Key value 0: black is transparent, everything else opaque.
  ExpectTexels(
      keyed, [&](int x, int y) { return Texel1555(p.at(x, y)) | (x == 1 && y == 1 ? 0 : 0x8000u); },
      "colour key");

  const int masked = vnDraw::LoadTexture(E(), "q.bmp", &hasAlpha);
  ASSERT_EQ(masked, 6) << "the mask took entry 5 first";
  EXPECT_EQ(hasAlpha, 1);
  ExpectMaskReleased(5);
  // The mask is read as a screen pixel: blue 7 is 0 in 5-6-5 and leaves the texel transparent.
  ExpectTexels(
      masked,
      [&](int x, int y) {
        return Texel1555(p.at(x, y)) | ((m.at(x, y).b >> 3) != 0 ? 0x8000u : 0);
      },
      "mask");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ObjectsTextures, ThirtyTwoBitTexturesKeepTheirOwnAlphaOrTakeTheMaskBlue) {
  const kit::RgbImage p = Picture();
  const kit::RgbImage m = Mask();
  kit::RgbaImage rgba = kit::RgbaImage::Filled(4, 3, {});
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const kit::Rgb c = p.at(x, y);
      // The alphas run from 1 at (0, 0) to 231 at (3, 2) and are all different, so a misplaced
      // texel shows.
      rgba.set(x, y, {c.r, c.g, c.b, uint8_t(30 * x + 70 * y + 1)});
    }
  }
  Dir().writePngRgba("own.png", rgba);
  Dir().writePngRgb("own.pnga.png", m);
  Dir().writeBmp24("masked.bmp", p);
  Dir().writePngRgb("masked.bmpa.png", m);
  Dir().writeBmp24("keyed.bmp", p);
  MakeDevice(plat::SurfaceFormat::X8R8G8B8, plat::SurfaceFormat::A8R8G8B8);

  int hasAlpha = 0;
  const int own = vnDraw::LoadTexture(E(), "own.png", &hasAlpha);
  // Entry 5 shows that the mask was loaded into entry 4 even though the image's own alpha wins.
  ASSERT_EQ(own, 5);
  EXPECT_EQ(hasAlpha, 1);
  ExpectMaskReleased(4);
  ExpectTexels(
      own, [&](int x, int y) { return Texel8888(p.at(x, y)) | uint32_t(rgba.at(x, y).a) << 24; },
      "own alpha, the mask ignored");

  const int masked = vnDraw::LoadTexture(E(), "masked.bmp", &hasAlpha);
  // The mask reuses entry 4 and entry 5 still holds the first texture, so this one lands in 6. The
  // keyed image below has no mask and gets 4 itself.
  ASSERT_EQ(masked, 6);
  EXPECT_EQ(hasAlpha, 1);
  ExpectMaskReleased(4);
  ExpectTexels(
      masked, [&](int x, int y) { return Texel8888(p.at(x, y)) | uint32_t(m.at(x, y).b) << 24; },
      "mask blue as alpha");

  const int keyed = vnDraw::LoadTexture(E(), "keyed.bmp", &hasAlpha);
  ASSERT_EQ(keyed, 4);
  EXPECT_EQ(hasAlpha, 0);
  ExpectTexels(
      keyed,
      [&](int x, int y) { return Texel8888(p.at(x, y)) | (x == 1 && y == 1 ? 0 : 0xFF000000u); },
      "colour key");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ObjectsTextures, TheKeyValueComesFromChannelsInTheTextureFormat) {
  struct Case {
    plat::SurfaceFormat screen, texture;
    float r, g, b;
    uint32_t value;
  };
  // Each channel is scaled by the format's maximum and truncated: 0.5 * 31 = 15.5 gives 15, 0.99 *
  // 15 = 14.85 gives 14, and 0.5 * 255 = 127.5 gives 0x7F.
  const Case cases[] = {
      {plat::SurfaceFormat::R5G6B5, plat::SurfaceFormat::A1R5G5B5, 1.0f, 0.5f, 0.0f,
       31u << 10 | 15u << 5},
      {plat::SurfaceFormat::R5G6B5, plat::SurfaceFormat::A4R4G4B4, 0.2f, 1.0f, 0.99f,
       3u << 8 | 15u << 4 | 14u},
      {plat::SurfaceFormat::X8R8G8B8, plat::SurfaceFormat::A8R8G8B8, 1.0f, 0.5f, 0.25f, 0x00FF7F3F},
  };
  for (const Case& c : cases) {
    MakeDevice(c.screen, c.texture);
    vnDraw::ColorFromRGB(E(), c.r, c.g, c.b);
    EXPECT_EQ(E().draw2d.objects.textureKeyValue, c.value);
  }
  // A texel equal to the key value becomes transparent, whatever its alpha bits were.
  MakeDevice(plat::SurfaceFormat::X8R8G8B8, plat::SurfaceFormat::A8R8G8B8);
  E().draw3d.deviceExists = true;
  ASSERT_EQ(vnDraw::CreateObject(E(), 2, 1, 3), 4);
  // The two texels differ by one step of blue. The first matches the key 0x00FF7F3F except for its
  // alpha 0x12 and must end at alpha 0; the second must end at 0xFF.
  PokePixel(E(), *SurfaceOf(4), 0, 0, 0x12FF7F3F);
  PokePixel(E(), *SurfaceOf(4), 1, 0, 0x00FF7F3E);
  vnDraw::ColorFromRGB(E(), 1.0f, 0.5f, 0.25f);
  EXPECT_EQ(vnDraw::AlphaFromColorKey(E(), 4), 1);
  EXPECT_EQ(SurfaceOf(4)->PixelAt(0, 0), 0x00FF7F3Fu);
  EXPECT_EQ(SurfaceOf(4)->PixelAt(1, 0), 0xFFFF7F3Eu);
}

TEST_F(ObjectsTextures, AMaskThatDoesNotFitLeavesTheTextureToTheColourKey) {
  MakeDevice(plat::SurfaceFormat::R5G6B5, plat::SurfaceFormat::A1R5G5B5);
  // This makes the texture 4 rows high while the mask image has only 3.
  E().draw3d.textureCaps.powerOfTwo = true;
  const kit::RgbImage p = Picture();
  Dir().writeBmp24("p.bmp", p);
  Dir().writePngRgb("p.bmpa.png", Mask());
  int hasAlpha = 7;
  const int texture = vnDraw::LoadTexture(E(), "p.bmp", &hasAlpha);
  ASSERT_EQ(texture, 5);
  EXPECT_EQ(Entry(texture).width, 4);
  EXPECT_EQ(Entry(texture).height, 4) << "3 rounded up";
  EXPECT_EQ(hasAlpha, 0) << "keyed, not made wholly transparent";
  ExpectMaskReleased(4);
  plat::Surface* t = SurfaceOf(texture);
  // Texture row r shows image row r * 3 / 4: the black pixel (1, 1) is at (1, 2).
  EXPECT_EQ(t->PixelAt(1, 2) & 0x8000u, 0u);
  // Rows 1 and 3 show image rows 3 / 4 = 0 and 9 / 4 = 2, which are not black at x = 1.
  EXPECT_EQ(t->PixelAt(1, 1) & 0x8000u, 0x8000u);
  EXPECT_EQ(t->PixelAt(1, 3) & 0x8000u, 0x8000u);
}

TEST_F(ObjectsTextures, AlphaFromMaskRefusesWhatItCannotLockOrMatch) {
  MakeDevice(plat::SurfaceFormat::R5G6B5, plat::SurfaceFormat::A1R5G5B5);
  ASSERT_EQ(vnDraw::CreateObject(E(), 4, 3, 3), 4);
  ASSERT_EQ(vnDraw::CreateObject(E(), 4, 3, 1), 5);
  ASSERT_EQ(vnDraw::CreateObject(E(), 4, 2, 1), 6);
  PokePixel(E(), *SurfaceOf(4), 0, 0, 0x1234);
  PokePixel(E(), *SurfaceOf(5), 0, 0, 0x001F);
  EXPECT_EQ(vnDraw::AlphaFromMask(E(), 4, 6), 0) << "sizes differ";
  EXPECT_EQ(vnDraw::AlphaFromMask(E(), 4, 4), 0) << "one surface locked twice";
  EXPECT_EQ(vnDraw::AlphaFromMask(E(), 4, 9), 0) << "no mask surface";
  EXPECT_EQ(vnDraw::AlphaFromMask(E(), -1, 5), 0);
  EXPECT_EQ(vnDraw::AlphaFromColorKey(E(), 9), 0);
  EXPECT_EQ(SurfaceOf(4)->PixelAt(0, 0), 0x1234u);
  // A refused call has to give back any lock it took, or the valid call below would find a surface
  // busy.
  for (int object : {4, 5, 6}) EXPECT_FALSE(SurfaceOf(object)->Busy());
  EXPECT_EQ(vnDraw::AlphaFromMask(E(), 4, 5), 1);
  // The mask pixel has blue 31, so 0x1234 | 0x8000 = 0x9234. The mask pixel at (1, 0) is 0 and its
  // texel stays transparent.
  EXPECT_EQ(SurfaceOf(4)->PixelAt(0, 0), 0x9234u);
  EXPECT_EQ(SurfaceOf(4)->PixelAt(1, 0), 0x0000u);
}

}  // namespace
}  // namespace tsl::test
