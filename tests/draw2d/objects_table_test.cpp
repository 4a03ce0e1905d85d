// The draw-object table: which entry a load or creation takes, what a failure leaves, the
// messages, the size rules of blank objects and textures, and releasing.
#include <string>
#include <vector>

#include "draw2d/objects_fixture.h"

namespace tsl::test {
namespace {

// Follows entries of the object table through claiming, failure and release. Loads and creations
// hand out entries from kFirstFreeObject on, which is 4, and return 0 when they fail. A claimed
// entry carries a name, "*" for a blank object, and keeps it even if no surface could be made, so
// a failed call uses up its entry. Releasing an entry that has a surface clears the name and makes
// the index available again. Size limits come from the texture capabilities and bound blank
// objects of all kinds.
const std::string kTooMany = "オブジェクト数が多過ぎます";

TEST_F(ObjectsTest, NamesUpToThirtyCharactersLoadLongerOnesAreRefused) {
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz.bmp";
  const std::string thirtyOne = "abcdefghijklmnopqrstuvwxyz1.bmp";
  ASSERT_EQ(thirty.size(), 30u);
  Dir().writeBmp24(thirty, Picture());
  // The file exists, so the refusal below is due to the length of its name and not to a missing
  // image.
  Dir().writeBmp24(thirtyOne, Picture());
  EXPECT_EQ(vnDraw::LoadObject(E(), thirty, 1), 4);
  EXPECT_STREQ(Entry(4).name, thirty.c_str());
  EXPECT_TRUE(Messages().empty());

  EXPECT_EQ(vnDraw::LoadObject(E(), thirtyOne, 1), 0);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"ファイル名またはリソース名が長すぎます。:" + thirtyOne});
  EXPECT_EQ(Entry(5).name[0], '\0') << "no entry is claimed";

  // Reloading in place names no file in its message.
  EXPECT_EQ(vnDraw::SwapObject(E(), 4, thirtyOne, 1), 0);
  EXPECT_EQ(Messages().back(), "ファイル名またはリソース名が長すぎます");
  // The length is checked before the entry is touched, so the old name and surface survive, unlike
  // a swap to a short name whose file is missing.
  EXPECT_STREQ(Entry(4).name, thirty.c_str());
  EXPECT_NE(SurfaceOf(4), nullptr);
}

TEST_F(ObjectsTest, AFullTableRefusesLoadsAndCreationsUntilAnEntryIsReleased) {
  Dir().writeBmp24("p.bmp", kit::RgbImage::Filled(1, 1, {9, 9, 9}));
  // Nothing is released on the way, so the indexes must come in order, without a gap, up to the
  // last entry.
  for (int i = kFirstFreeObject; i < kDrawObjectCount; ++i) {
    ASSERT_EQ(vnDraw::LoadObject(E(), "p.bmp", 1), i);
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(vnDraw::LoadObject(E(), "p.bmp", 1), 0);
  EXPECT_EQ(vnDraw::CreateObject(E(), 2, 2, 1), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{kTooMany, kTooMany}));

  // Entry 10 is now the only free one, so the next load must find a gap in the middle of the
  // table.
  vnDraw::ReleaseObject(E(), 10);
  EXPECT_EQ(SurfaceOf(10), nullptr);
  EXPECT_EQ(Entry(10).name[0], '\0');
  EXPECT_EQ(vnDraw::LoadObject(E(), "p.bmp", 1), 10);
  vnDraw::ReleaseObject(E(), 700);
  EXPECT_EQ(vnDraw::CreateObject(E(), 2, 2, 1), 700);
  EXPECT_STREQ(Entry(700).name, "*");
}

TEST_F(ObjectsTest, AMissingImageKeepsItsEntryNamedAndTheNextLoadTakesTheFollowingOne) {
  Dir().writeBmp24("p.bmp", Picture());
  EXPECT_EQ(vnDraw::LoadObject(E(), "none.bmp", 2), 0);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"BMPファイルを読み込めません。:none.bmp:code:80004005"});
  EXPECT_STREQ(Entry(4).name, "none.bmp");
  EXPECT_EQ(SurfaceOf(4), nullptr);
  // Entry 4 has no surface but is still claimed by its name, so the search passes over it.
  EXPECT_EQ(vnDraw::LoadObject(E(), "p.bmp", 2), 5);
  // Releasing an entry without a surface changes nothing: it stays claimed.
  vnDraw::ReleaseObject(E(), 4);
  EXPECT_STREQ(Entry(4).name, "none.bmp");
  EXPECT_EQ(vnDraw::LoadObject(E(), "p.bmp", 2), 6);
}

TEST_F(ObjectsTest, FailedCallsShowTheirCodeAndLeaveTheEntryWithoutASurface) {
  Dir().writePngRgb("p.png", Picture());
  Dir().writeBmp24("p.bmp", Picture());
  struct Case {
    const char* name;
    // Name of the host call that is made to fail; every call of that name fails during the case.
    const char* fault;
    const char* image;
    std::string message;
  };
  // The code shown depends on the file form: the same failed surface ends as 80004005 (E_FAIL) for
  // the BMP but as 8007000E (E_OUTOFMEMORY) for the PNG.
  const Case cases[] = {
      // The BMP's surface fails in the first tries, which then find no other form.
      {"no surface for a BMP", "CreateSurface", "p.bmp",
       "BMPファイルを読み込めません。:p.bmp:code:80004005"},
      {"no surface for a PNG", "CreateSurface", "p.png",
       "BMPファイルを読み込めません。:p.png:code:8007000E"},
      {"no device context for a PNG", "GetSurfaceDC", "p.png",
       "BMPファイルを読み込めません。:p.png:code:88760195"},
  };
  for (const Case& c : cases) {
    // A new engine drops the fault of the previous case and its claimed entry, so each case starts
    // at entry 4 with no messages.
    Make(plat::SurfaceFormat::R5G6B5);
    const std::string fault = c.fault;
    Host().Faults().SetPredicate([fault](std::string_view n, int) { return n == fault; });
    EXPECT_EQ(vnDraw::LoadObject(E(), c.image, 1), 0) << c.name;
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_STREQ(Entry(4).name, c.image) << c.name;
    EXPECT_EQ(SurfaceOf(4), nullptr) << c.name;
    EXPECT_EQ(Surfaces().Count(), 1u) << c.name << ": only the back buffer";
  }
  Make(plat::SurfaceFormat::R5G6B5);
  Host().Faults().SetPredicate([](std::string_view n, int) { return n == "CreateSurface"; });
  EXPECT_EQ(vnDraw::CreateObject(E(), 4, 4, 1), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"スプライトを作成できません"});
  EXPECT_STREQ(Entry(4).name, "*");
  // Lifts the fault, so the creation below succeeds and its index shows that entry 4 was not
  // reused.
  Host().Faults().SetPredicate(nullptr);
  EXPECT_EQ(vnDraw::CreateObject(E(), 4, 4, 1), 5) << "the failed entry stays claimed";
}

TEST_F(ObjectsTest, BlankObjectsAreBoundedByTheTextureLimitsWhateverTheirKind) {
  struct Case {
    int width, height, kind;
    int surfaceWidth, surfaceHeight;
    plat::MemoryKind memory;
  };
  // Each side is kept within 1 and 8192, the limit that applies without a device: 0 becomes 1 and
  // 9000 becomes 8192. As an unsigned number -1 is 0xFFFFFFFF, so it meets the upper limit and not
  // the lower one.
  const Case cases[] = {
      {640, 640, 1, 640, 640, plat::MemoryKind::System},  // the work object without a device
      {3, 5, 2, 3, 5, plat::MemoryKind::Video},
      {3, 5, 3, 3, 5, plat::MemoryKind::System},  // no device: a plain surface
      {3, 5, 7, 3, 5, plat::MemoryKind::System},
      {0, 0, 1, 1, 1, plat::MemoryKind::System},
      {9000, 2, 1, 8192, 2, plat::MemoryKind::System},
      {-1, 2, 1, 8192, 2, plat::MemoryKind::System},  // compared unsigned
  };
  for (const Case& c : cases) {
    Make(plat::SurfaceFormat::R5G6B5);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " kind " +
                             std::to_string(c.kind);
    ASSERT_EQ(vnDraw::CreateObject(E(), c.width, c.height, c.kind), 4) << what;
    EXPECT_STREQ(Entry(4).name, "*") << what;
    EXPECT_EQ(Entry(4).reloadKind, 2) << what;
    EXPECT_EQ(Entry(4).width, c.surfaceWidth) << what;
    EXPECT_EQ(Entry(4).height, c.surfaceHeight) << what;
    EXPECT_EQ(SurfaceOf(4)->Width(), c.surfaceWidth) << what;
    EXPECT_EQ(SurfaceOf(4)->Height(), c.surfaceHeight) << what;
    EXPECT_EQ(SurfaceOf(4)->Memory(), c.memory) << what;
    EXPECT_EQ(SurfaceOf(4)->Role(), plat::SurfaceRole::OffScreen) << what;
    EXPECT_EQ(SurfaceOf(4)->Format(), plat::SurfaceFormat::R5G6B5) << what;
    EXPECT_EQ(E().draw2d.objects.imageSize[4][0], 0) << what << ": no image was loaded";
    EXPECT_TRUE(Messages().empty()) << what;
  }
}

TEST_F(ObjectsTest, ADeviceWithPowerOfTwoSquareTexturesStretchesTheImageOverTheTexture) {
  // There is no real device; these fields are what the object code consults, so they must be set
  // before the first load.
  E().draw3d.deviceExists = true;
  E().draw3d.textureFormat = TextureFormatOf(plat::SurfaceFormat::A1R5G5B5);
  E().draw3d.textureCaps.powerOfTwo = true;
  E().draw3d.textureCaps.square = true;
  E().draw3d.textureCaps.maxWidth = E().draw3d.textureCaps.maxHeight = 512;
  // 100 x 50: column x has red x, row y green 4y.
  kit::RgbImage image = kit::RgbImage::Filled(100, 50, {});
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 100; ++x) image.set(x, y, {uint8_t(2 * x), uint8_t(4 * y), 200});
  }
  Dir().writeBmp24("big.bmp", image);
  ASSERT_EQ(vnDraw::LoadObject(E(), "big.bmp", 3), 4);
  // The sides round up to powers of two, 100 to 128 and 50 to 64, and the square rule then raises
  // the height to 128.
  EXPECT_EQ(Entry(4).width, 128);
  EXPECT_EQ(Entry(4).height, 128);
  // The size of the image itself stays available here, since the entry now holds that of the
  // texture.
  EXPECT_EQ(E().draw2d.objects.imageSize[4][0], 100);
  EXPECT_EQ(E().draw2d.objects.imageSize[4][1], 50);
  const plat::Surface* t = SurfaceOf(4);
  ASSERT_EQ(t->Width(), 128);
  EXPECT_EQ(t->Role(), plat::SurfaceRole::Texture);
  EXPECT_EQ(t->Format(), plat::SurfaceFormat::A1R5G5B5);
  for (int y = 0; y < 128; y += 9) {
    for (int x = 0; x < 128; x += 7) {
      // Nearest source pixel, rounded down. Texel (7, 9) reads column 7 * 100 / 128 = 5 and row 9
      // * 50 / 128 = 3, whose colour is {10, 12, 200}.
      const kit::Rgb c = image.at(x * 100 / 128, y * 50 / 128);
      // Green has five bits here, not six, so Screen() does not fit. For {10, 12, 200} the value
      // is 0x0439, with the alpha bit clear.
      const uint32_t want = uint32_t(c.r >> 3) << 10 | uint32_t(c.g >> 3) << 5 | uint32_t(c.b >> 3);
      ASSERT_EQ(t->PixelAt(x, y), want) << x << "," << y;
    }
  }
  // The limits also bound blank objects of every kind.
  EXPECT_EQ(vnDraw::CreateObject(E(), 640, 640, 1), 5);
  // Kind 1 is no texture, yet its 640 is cut to the device's 512.
  EXPECT_EQ(Entry(5).width, 512);
  EXPECT_EQ(Entry(5).height, 512);
  // A blank texture is rounded and squared but keeps the screen's format.
  EXPECT_EQ(vnDraw::CreateObject(E(), 100, 50, 3), 6);
  EXPECT_EQ(Entry(6).width, 128);
  EXPECT_EQ(Entry(6).height, 128);
  EXPECT_EQ(SurfaceOf(6)->Format(), plat::SurfaceFormat::R5G6B5);
  EXPECT_EQ(SurfaceOf(6)->Role(), plat::SurfaceRole::Texture);
}

TEST_F(ObjectsTest, ReleaseFreesTheEntryAndIgnoresIndexesOutsideTheTable) {
  Dir().writeBmp24("p.bmp", Picture());
  ASSERT_EQ(vnDraw::LoadObject(E(), "p.bmp", 2), 4);
  // Gives the entry a key other than 0, so the 0 checked after the release shows that the field
  // was cleared.
  vnDraw::SetDefaultColorKey(E(), 4, 0x00FF00FF);
  const size_t before = Surfaces().Count();
  // The extremes matter as much as the neighbours of the table: a bad index must be turned away
  // before it is used to reach an entry.
  for (int bad : {-1, kDrawObjectCount, INT32_MIN, INT32_MAX}) vnDraw::ReleaseObject(E(), bad);
  EXPECT_EQ(Surfaces().Count(), before);
  vnDraw::ReleaseObject(E(), 4);
  EXPECT_EQ(Surfaces().Count(), before - 1);
  EXPECT_EQ(SurfaceOf(4), nullptr);
  EXPECT_EQ(Entry(4).name[0], '\0');
  EXPECT_EQ(Entry(4).keyColor, 0);
  EXPECT_EQ(Entry(4).width, 0);
  EXPECT_EQ(Entry(4).height, 0);
  vnDraw::ReleaseObject(E(), 4);  // twice is harmless
  // Shows that the second release left the table usable: entry 4 is handed out again.
  EXPECT_EQ(vnDraw::LoadObject(E(), "p.bmp", 2), 4);
}

}  // namespace
}  // namespace tsl::test
