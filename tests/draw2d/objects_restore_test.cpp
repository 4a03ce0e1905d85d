// The repair after the display was lost: video-memory images are loaded again into their own
// entries with their key colours, blank objects are only restored, system-memory objects are left
// alone.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/objects_fixture.h"

namespace tsl::test {
namespace {

// Covers the two ways an existing entry gets an image again: RestoreSurfaces after a loss, and
// SwapObject on request. LoseOnce only arms the loss; it takes effect at the next query, which the
// tests make with IsLost on the back buffer. The order is therefore load, arm, ask, repair. Both
// ways keep the index of the entry, and when the file is missing both leave the entry with its
// name but without a surface.
class ObjectsRestore : public ObjectsTest {
 protected:
  // Loses every video-memory surface at the next call that asks.
  void LoseOnce() {
    // The flag is shared, so copies of the predicate spend the same one. Calls of other names
    // return before touching it, and the first SurfaceLost query clears it, so the restored
    // surfaces are not lost again.
    auto armed = std::make_shared<bool>(true);
    Host().Faults().SetPredicate([armed](std::string_view n, int) {
      if (n != "SurfaceLost" || !*armed) return false;
      *armed = false;
      return true;
    });
  }
};

TEST_F(ObjectsRestore, LostVideoImagesAreReloadedIntoTheirEntriesWithTheirKeys) {
  const kit::RgbImage p = Picture();
  Dir().writeBmp24("video.bmp", p);
  Dir().writePngRgb("video.png", p);
  Dir().writeBmp24("system.bmp", p);
  for (plat::SurfaceFormat f : {plat::SurfaceFormat::R5G6B5, plat::SurfaceFormat::X8R8G8B8}) {
    Make(f);
    const int video = vnDraw::LoadObject(E(), "video.bmp", 2);
    const int videoPng = vnDraw::LoadObject(E(), "video.png", 2);
    const int system = vnDraw::LoadObject(E(), "system.bmp", 1);
    const int blank = vnDraw::CreateObject(E(), 3, 3, 2);
    ASSERT_EQ(video, 4);
    ASSERT_EQ(videoPng, 5);
    ASSERT_EQ(system, 6);
    ASSERT_EQ(blank, 7);
    const kit::Rgb corner = p.at(3, 2);
    const uint32_t cornerRef =
        uint32_t(corner.r) | uint32_t(corner.g) << 8 | uint32_t(corner.b) << 16;
    vnDraw::SetDefaultColorKey(E(), video, cornerRef);
    vnDraw::SetColorKeyFromPixel(E(), videoPng);
    // Marks a pixel on every surface. A reload must overwrite the 7 with the picture, while the
    // system-memory object must still show it after the repair.
    for (int object : {video, videoPng, system, blank}) PokePixel(E(), *SurfaceOf(object), 1, 0, 7);
    plat::Surface* systemSurface = SurfaceOf(system);
    plat::Surface* blankSurface = SurfaceOf(blank);

    LoseOnce();
    // This query is what triggers the armed loss; without it the surfaces would still be intact
    // when RestoreSurfaces runs.
    EXPECT_EQ(Surfaces().IsLost(*E().draw2d.display.backBuffer), plat::SurfaceResult::SurfaceLost);
    ASSERT_TRUE(SurfaceOf(video)->Lost());
    ASSERT_FALSE(SurfaceOf(system)->Lost());
    vnDraw::RestoreSurfaces(E());

    EXPECT_FALSE(E().draw2d.display.backBuffer->Lost());
    for (int object : {video, videoPng}) {
      ASSERT_NE(SurfaceOf(object), nullptr);
      EXPECT_FALSE(SurfaceOf(object)->Lost());
      EXPECT_EQ(Entry(object).reloadKind, 2);
      EXPECT_EQ(SurfaceOf(object)->Memory(), plat::MemoryKind::Video);
      ExpectPixels(object, p, "reloaded " + std::string(Entry(object).name));
    }
    EXPECT_STREQ(Entry(video).name, "video.bmp");
    EXPECT_STREQ(Entry(videoPng).name, "video.png");
    EXPECT_EQ(static_cast<uint32_t>(Entry(video).keyColor), cornerRef);
    // The recorded COLORREF was converted again for the new surface: {190, 80, 94} is 0xBA8B in
    // R5G6B5.
    EXPECT_EQ(SurfaceOf(video)->ColorKeyLow(), Screen(corner));
    EXPECT_EQ(Entry(videoPng).keyColor, -1);
    // With -1 recorded, the key is read from the corner of the reloaded picture, 0x2E41 in R5G6B5.
    EXPECT_EQ(SurfaceOf(videoPng)->ColorKeyLow(), Screen(p.at(0, 0)));
    // The loads after the repair take the key of the last entry reloaded.
    EXPECT_EQ(E().draw2d.objects.currentKeyColor, -1);

    EXPECT_EQ(SurfaceOf(system), systemSurface) << "not lost: not touched";
    EXPECT_EQ(SurfaceOf(system)->PixelAt(1, 0), 7u);
    EXPECT_EQ(SurfaceOf(blank), blankSurface) << "blank objects are only restored";
    EXPECT_FALSE(SurfaceOf(blank)->Lost());
    EXPECT_STREQ(Entry(blank).name, "*");
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(ObjectsRestore, AnImageGoneSinceItsLoadLeavesItsEntryWithoutASurface) {
  Dir().writeBmp24("gone.bmp", Picture());
  ASSERT_EQ(vnDraw::LoadObject(E(), "gone.bmp", 2), 4);
  std::filesystem::remove(Dir().file("gone.bmp"));
  LoseOnce();
  // Called for its effect alone: it sets off the loss.
  Surfaces().IsLost(*E().draw2d.display.backBuffer);
  vnDraw::RestoreSurfaces(E());
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"BMPファイルを読み込めません。:gone.bmp:code:80004005"});
  EXPECT_STREQ(Entry(4).name, "gone.bmp");
  EXPECT_EQ(SurfaceOf(4), nullptr);
  // The back buffer is the one surface left, so the lost one was released although its reload
  // failed.
  EXPECT_EQ(Surfaces().Count(), 1u);
  vnDraw::RestoreSurfaces(E());  // nothing more to do
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ObjectsRestore, SwapObjectReloadsAnEntryInPlace) {
  const kit::RgbImage p = Picture();
  Dir().writeBmp24("one.bmp", kit::RgbImage::Filled(2, 2, {255, 255, 255}));
  Dir().writeBmp24("two.bmp", p);
  ASSERT_EQ(vnDraw::LoadObject(E(), "one.bmp", 1), 4);
  ASSERT_EQ(vnDraw::LoadObject(E(), "one.bmp", 1), 5);
  // Returns 1 or 0, not an index. The kind is taken anew as well: the entry moves from system to
  // video memory.
  EXPECT_EQ(vnDraw::SwapObject(E(), 4, "two.bmp", 2), 1);
  EXPECT_STREQ(Entry(4).name, "two.bmp");
  EXPECT_EQ(SurfaceOf(4)->Memory(), plat::MemoryKind::Video);
  ExpectPixels(4, p, "swapped");
  // The back buffer and the surfaces of entries 4 and 5.
  EXPECT_EQ(Surfaces().Count(), 3u) << "the old surface was released";
  // A failed swap is not undone: the entry has the new name and its old surface is gone.
  EXPECT_EQ(vnDraw::SwapObject(E(), 5, "none.bmp", 1), 0);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"BMPファイルを読み込めません。:none.bmp:code:80004005"});
  EXPECT_STREQ(Entry(5).name, "none.bmp");
  EXPECT_EQ(SurfaceOf(5), nullptr);
  EXPECT_EQ(vnDraw::SwapObject(E(), -1, "two.bmp", 1), 0);
  EXPECT_EQ(vnDraw::SwapObject(E(), kDrawObjectCount, "two.bmp", 1), 0);
}

}  // namespace
}  // namespace tsl::test
