// Images into draw objects: each file form and the resources give the same pixels in both screen
// depths, the image size and the 32-bit report, and the memory of each kind.
#include <string>
#include <vector>

#include "draw2d/objects_fixture.h"
#include "resources/resources.h"

namespace tsl::test {
namespace {

// Writes images into the game folder, loads them through LoadObject and compares the resulting
// surfaces pixel by pixel with values worked out from the source image. Make gives a fresh engine
// and an empty object table but keeps the folder, so files are written once and loaded on both
// screen formats. A load returns the index of its entry, or 0 on failure, which is why the index
// is asserted before the entry is looked at. Refused files are judged by that 0 and by the one
// message box they raise.
TEST_F(ObjectsTest, EveryFileFormOfAPictureLoadsToTheSamePixelsInBothDepths) {
  const kit::RgbImage picture = Picture();
  kit::IndexedImage indexed;
  indexed.indices = kit::Image<uint8_t>::Filled(4, 3, 0);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const kit::Rgb c = picture.at(x, y);
      // Each pixel gets a palette entry of its own, 12 in all. The index is the palette size
      // before the push, so this line has to come first: pixel (1, 2) gets index 9, and its colour
      // then becomes entry 9.
      indexed.indices.set(x, y, static_cast<uint8_t>(indexed.palette.size()));
      indexed.palette.push_back(c);
    }
  }
  Dir().writeBmp24("plain.bmp", picture);
  Dir().writeBmp24("marked.bmp", picture, true);
  Dir().writeBmp8("palette.bmp", indexed);
  Dir().writeBmp8("markedpalette.bmp", indexed, true);
  Dir().writePngRgb("plain.png", picture);
  Dir().writePngRgb("marked.png", picture, true);
  Dir().writePngPalette("palette.png", indexed);
  Dir().writePngPalette("markedpalette.png", indexed, true);
  const char* names[] = {"plain.bmp", "marked.bmp", "palette.bmp", "markedpalette.bmp",
                         "plain.png", "marked.png", "palette.png", "markedpalette.png"};
  for (plat::SurfaceFormat f : {plat::SurfaceFormat::R5G6B5, plat::SurfaceFormat::X8R8G8B8}) {
    Make(f);
    for (const char* name : names) {
      // Starts at neither 0 nor 1, so the 0 expected below must have been written by the load.
      int is32 = -1;
      const int object = vnDraw::LoadObject(E(), name, 1, &is32);
      ASSERT_NE(object, 0) << name;
      EXPECT_EQ(is32, 0) << name;
      EXPECT_STREQ(Entry(object).name, name);
      EXPECT_EQ(Entry(object).width, 4) << name;
      EXPECT_EQ(Entry(object).height, 3) << name;
      // The image size is recorded apart from the entry's size; the two agree here because no
      // texture rounding takes place.
      EXPECT_EQ(E().draw2d.objects.imageSize[static_cast<size_t>(object)][0], 4) << name;
      EXPECT_EQ(E().draw2d.objects.imageSize[static_cast<size_t>(object)][1], 3) << name;
      ExpectPixels(object, picture,
                   std::string(name) + (f == plat::SurfaceFormat::R5G6B5 ? " 16" : " 32"));
    }
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(ObjectsTest, ARgbaPngIsReportedAs32BitAndKeepsItsAlphaOnA32BitScreen) {
  kit::RgbaImage image = kit::RgbaImage::Filled(2, 2, {10, 20, 30, 0x80});
  image.set(1, 1, {200, 100, 50, 0xFF});
  Dir().writePngRgba("a.png", image);
  Dir().writePngRgba("qa.png", image, true);
  for (plat::SurfaceFormat f : {plat::SurfaceFormat::X8R8G8B8, plat::SurfaceFormat::R5G6B5}) {
    Make(f);
    for (const char* name : {"a.png", "qa.png"}) {
      int is32 = 0;
      const int object = vnDraw::LoadObject(E(), name, 1, &is32);
      ASSERT_NE(object, 0) << name;
      EXPECT_EQ(is32, 1) << name;
      for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
          const kit::Rgba c = image.at(x, y);
          uint32_t want = ScreenValue(f, {c.r, c.g, c.b});
          // The alpha goes into the top byte, which the format itself leaves unused: {10, 20, 30,
          // 0x80} becomes 0x800A141E. R5G6B5 has no room for it and gives 0x08A3.
          if (f == plat::SurfaceFormat::X8R8G8B8) want |= uint32_t(c.a) << 24;
          EXPECT_EQ(SurfaceOf(object)->PixelAt(x, y), want) << name << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(ObjectsTest, TheSystemFontComesFromTheResourcesUnlessAFileOfItsNameIsThere) {
  const std::optional<DibImage> font = resources::LoadBitmapResource("SYSFONT");
  ASSERT_TRUE(font.has_value());
  int is32 = -1;
  const int object = vnDraw::LoadObject(E(), "SYSFONT", 2, &is32);
  ASSERT_EQ(object, 4);
  EXPECT_EQ(is32, 0);
  EXPECT_EQ(Entry(4).width, 128);
  EXPECT_EQ(Entry(4).height, 48);
  EXPECT_EQ(SurfaceOf(4)->Memory(), plat::MemoryKind::Video);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 128; ++x) {
      // The expected colour comes from the resource itself: the byte at (x, y) is a palette index,
      // looked up here and cut to the screen format.
      const RgbQuad q = font->palette[font->TopRow(y)[x]];
      ASSERT_EQ(SurfaceOf(4)->PixelAt(x, y), Screen({q.red, q.green, q.blue})) << x << "," << y;
    }
  }
  // The file tries come before the resource of the name.
  Dir().writeBmp24("SYSFONT", kit::RgbImage::Filled(3, 3, {255, 0, 0}));
  // Same name, but the width tells the sources apart: 3 for the file, 128 for the resource.
  ASSERT_EQ(vnDraw::LoadObject(E(), "SYSFONT", 2), 5);
  EXPECT_EQ(Entry(5).width, 3);
}

TEST_F(ObjectsTest, MemoryKindsGiveVideoOrSystemSurfacesInTheScreenFormat) {
  Dir().writeBmp24("p.bmp", Picture());
  // Only kind 2 gives video memory here. Kind 3 needs a 3D device for a texture, and kinds without
  // a meaning of their own, such as 0 and -5, end in system memory as well.
  const struct {
    int kind;
    plat::MemoryKind memory;
  } cases[] = {{1, plat::MemoryKind::System},
               {2, plat::MemoryKind::Video},
               {3, plat::MemoryKind::System},  // no device: a plain surface
               {0, plat::MemoryKind::System},
               {-5, plat::MemoryKind::System}};
  for (plat::SurfaceFormat f : {plat::SurfaceFormat::R5G6B5, plat::SurfaceFormat::X8R8G8B8}) {
    Make(f);
    for (const auto& c : cases) {
      const int object = vnDraw::LoadObject(E(), "p.bmp", c.kind);
      ASSERT_NE(object, 0);
      EXPECT_EQ(SurfaceOf(object)->Memory(), c.memory) << "kind " << c.kind;
      EXPECT_EQ(SurfaceOf(object)->Role(), plat::SurfaceRole::OffScreen) << "kind " << c.kind;
      EXPECT_EQ(SurfaceOf(object)->Format(), f) << "kind " << c.kind;
      // The same for every kind, so this field does not tell which memory was asked for.
      EXPECT_EQ(Entry(object).reloadKind, 2) << "kind " << c.kind;
      EXPECT_EQ(Entry(object).source, 0);
    }
  }
}

TEST_F(ObjectsTest, DamagedFilesAreRefusedWithoutHarm) {
  kit::Bytes png = kit::PngRgb(Picture());
  // The start of the file is intact, so it still looks like a PNG, but the data stops halfway.
  const std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  Dir().write("cut.png", cut);
  Dir().write("q3", std::vector<uint8_t>{'Q', 1, 2, 3});
  Dir().write("empty", std::vector<uint8_t>{});
  std::vector<uint8_t> lying = kit::Bmp24(Picture(), true);
  // Bytes 10 to 13 of a BMP file hold the little-endian offset of the pixels, which these three
  // raise to at least 0xFF000000 + 0xFFFF00.
  lying[11] = lying[12] = lying[13] = 0xFF;  // the bits would lie far behind the file
  Dir().write("lying.bmp", lying);
  for (const char* name : {"cut.png", "q3", "empty", "lying.bmp"}) {
    // A fresh engine for each file, so the message list holds this file's message alone.
    Make(plat::SurfaceFormat::R5G6B5);
    EXPECT_EQ(vnDraw::LoadObject(E(), name, 1), 0) << name;
    // The text speaks of a BMP whatever the file was, and 80004005 is E_FAIL.
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string("BMPファイルを読み込めません。:") +
                                                   name + ":code:80004005"})
        << name;
  }
}

}  // namespace
}  // namespace tsl::test
