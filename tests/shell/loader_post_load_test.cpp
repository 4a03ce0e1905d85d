// The work after a load: transparent colour of the scene's images, kept locals, the restore of
// a saved state, and the clip rectangle.
#include <string>
#include <utility>
#include <vector>

#include "shell/loader_fixture.h"

namespace tsl::test {
namespace {

// Values no step of the transparent colour produces, to show what it left alone.
constexpr uint32_t kUntouchedColour = 0x00ABCDEF;
constexpr uint32_t kUntouchedKey = 0x2222;
constexpr uint32_t kUntouchedKeyValue = 0x7777;

class LoaderPostLoad : public LoaderTest {
 protected:
  // Image 0 has a display copy only (draw kind 25), image 1 no copy at all (draw kind 37). The
  // work object is a real blank object; two 1-5-5-5 textures of a blue and a black texel stand in
  // for the 3D drawing's, the second keeping its alpha. Every key starts at a sentinel.
  void LoadTwoImages(uint32_t colorKey) {
    ResetEngine();
    Engine& e = E();
    e.draw2d.objects.workObject = vnDraw::CreateObject(e, 4, 4, 1);
    ASSERT_NE(e.draw2d.objects.workObject, 0);
    kit::RgbImage a = kit::RgbImage::Filled(2, 2, {0, 0, 0});
    a.set(0, 0, {255, 255, 0});  // yellow top-left: 0xFFE0
    Dir().writeBmp24("a.bmp", a);
    kit::RgbImage t = kit::RgbImage::Filled(2, 1, {0, 0, 0});
    t.set(0, 0, {0, 0, 255});  // blue top-left texel: 0x001F
    Dir().writeBmp24("t.bmp", t);
    kit::SceneList list;
    list.add(1, kit::kKindEventFile, "ev.dat")
        .add(1, kit::kKindImage, "a.bmp")
        .add(1, kit::kKindImage, "b.bmp");
    WriteScene(list);
    kit::EventFile f;
    f.events = {DrawnCharacter(25, 0), DrawnCharacter(37, 1)};
    f.trailer.colorKey = colorKey;
    WriteEvents("ev.dat", f);
    ASSERT_EQ(RunLoader().back(), 1);
    ASSERT_EQ(L().imageSlots.size(), 4u);
    ASSERT_NE(L().imageSlots[0], 0);
    EXPECT_EQ(L().imageSlots[1], 0);
    e.draw3d.deviceExists = true;
    e.draw3d.textureFormat = Format1555();
    L().textures[0].object = vnDraw::LoadObject(e, "t.bmp", vnDraw::kTextureMemory);
    L().textures[1] = {vnDraw::LoadObject(e, "t.bmp", vnDraw::kTextureMemory), 1, 3};
    ASSERT_NE(L().textures[0].object, 0);
    ASSERT_NE(L().textures[1].object, 0);
    for (int object : {0, Slot(), Work()}) {
      vnDraw::SetKeyColor(e, object, kUntouchedColour);
      vnDraw::SetSurfaceColorKey(e, object, kUntouchedKey);
    }
    e.draw2d.objects.textureKeyValue = kUntouchedKeyValue;
    e.draw2d.clip = {1, 2, 3, 4};
    ASSERT_TRUE(Warnings().empty());
  }

  static TextureFormat Format1555() {
    TextureFormat f;
    f.index = 0;
    f.bitCount = 16;
    f.redMask = 0x7C00, f.greenMask = 0x03E0, f.blueMask = 0x001F, f.alphaMask = 0x8000;
    f.redMax = f.greenMax = f.blueMax = 31, f.alphaMax = 1;
    f.redShift = 10, f.greenShift = 5, f.blueShift = 0, f.alphaShift = 15;
    return f;
  }

  int Slot() { return L().imageSlots[0]; }
  int Work() { return E().draw2d.objects.workObject; }
  DrawObject& Entry(int object) { return E().draw2d.objects.entries[static_cast<size_t>(object)]; }
  uint32_t KeyOf(int object) {
    const plat::Surface* s = Entry(object).surface;
    EXPECT_TRUE(s != nullptr && s->ColorKeyLow() == s->ColorKeyHigh());
    return s != nullptr ? s->ColorKeyLow() : 0;
  }
  // The blue and the black texel of texture k.
  std::pair<uint32_t, uint32_t> Texels(int k) {
    const plat::Surface* s = Entry(L().textures[static_cast<size_t>(k)].object).surface;
    return {s->PixelAt(0, 0), s->PixelAt(1, 0)};
  }
};

TEST_F(LoaderPostLoad, TransparentColourByModeSkipsEmptyEntries) {
  struct Case {
    const char* name;
    uint32_t word;  // mode | red << 8 | green << 16 | blue << 24
    uint32_t slotColour, slotKey;
    uint32_t workColour, workKey;
    uint32_t keyValue;
    std::pair<uint32_t, uint32_t> texels;  // of the texture without its own alpha
  };
  const Case cases[] = {
      {"black, whatever the RGB bytes", 0xFFFFFF00u, 0, 0, 0, 0, 0, {0x801F, 0x0000}},
      // The slot keys on its yellow top-left, the work object on RGB, the texture on its blue
      // top-left texel read through its device context.
      {"each image's top-left pixel",
       0x00FF0001u,
       0xFFFFFFFF,
       0xFFE0,
       0x0000FF00,
       0x07E0,
       0x001F,
       {0x001F, 0x8000}},
      // Red 0x11, green 0x22, blue 0x33: 5-6-5 (2, 8, 6), 1-5-5-5 (2, 4, 6); the work object's
      // surface key stays.
      {"the RGB of bytes 1 to 3",
       0x33221102u,
       0x00332211,
       0x1106,
       0x00332211,
       kUntouchedKey,
       0x0886,
       {0x801F, 0x8000}},
      {"other modes leave the keys",
       0x33221103u,
       kUntouchedColour,
       kUntouchedKey,
       kUntouchedColour,
       kUntouchedKey,
       kUntouchedKeyValue,
       {0x001F, 0x0000}},
  };
  for (const Case& c : cases) {
    LoadTwoImages(c.word);
    FinishSceneLoad(E());
    EXPECT_EQ(static_cast<uint32_t>(Entry(Slot()).keyColor), c.slotColour) << c.name;
    EXPECT_EQ(KeyOf(Slot()), c.slotKey) << c.name;
    EXPECT_EQ(static_cast<uint32_t>(Entry(Work()).keyColor), c.workColour) << c.name;
    EXPECT_EQ(KeyOf(Work()), c.workKey) << c.name;
    EXPECT_EQ(E().draw2d.objects.textureKeyValue, c.keyValue) << c.name;
    EXPECT_EQ(Texels(0), c.texels) << c.name;
    EXPECT_EQ(Texels(1), (std::pair<uint32_t, uint32_t>{0x001F, 0x0000}))
        << c.name << ": own alpha";
    // The empty slot of image 1 (0) names the internal entry 0, which stays as it was.
    EXPECT_EQ(static_cast<uint32_t>(Entry(0).keyColor), kUntouchedColour) << c.name;
    EXPECT_EQ(E().shell.quitFlag, 0) << c.name;
  }
}

TEST_F(LoaderPostLoad, FailedStateRestoresShowTheirMessageAndQuit) {
  struct Case {
    const char* name;
    int reload;
    int loadRequest;
    std::string message;
  };
  const std::string end = kEndLine;
  const Case cases[] = {
      {"reload", 1, 0, "一時退避データの読込みに失敗しました。" + end},
      {"load request", 0, 1, "データの読込みに失敗しました。" + end},
      {"reload first", 1, 1, "一時退避データの読込みに失敗しました。" + end},
  };
  for (const Case& c : cases) {
    LoadTwoImages(0);
    E().shell.options.reloadFlag = c.reload;
    E().shell.loadRequest = c.loadRequest;
    FinishSceneLoad(E());
    EXPECT_EQ(Warnings(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(E().shell.quitFlag, 1) << c.name;
    EXPECT_EQ(E().shell.options.reloadFlag, 0) << c.name;
    // The reload wins; a load request then waits.
    EXPECT_EQ(E().shell.loadRequest, c.reload != 0 ? c.loadRequest : 0) << c.name;
    // The transparent colour ran before; the view did not become the clip after.
    EXPECT_EQ(Texels(0), (std::pair<uint32_t, uint32_t>{0x801F, 0x0000})) << c.name;
    const kernels::Rect clip = E().draw2d.clip;
    EXPECT_EQ(clip.left, 1) << c.name << ": no clip";
    EXPECT_EQ(clip.top, 2) << c.name;
    EXPECT_EQ(clip.right, 3) << c.name;
    EXPECT_EQ(clip.bottom, 4) << c.name;
  }
}

TEST_F(LoaderPostLoad, KeptLocalsCrossASceneChange) {
  kit::SceneList list;
  list.add(1, kit::kKindEventFile, "one.dat").add(2, kit::kKindEventFile, "two.dat");
  WriteScene(list);
  kit::EventFile one;
  one.events = {kit::Character().set("cDataCp", 1).set("f3", 2.5).set("l31", -7),
                kit::Character().set("l0", 9)};
  WriteEvents("one.dat", one);
  kit::EventFile two;
  two.events = {kit::Character().set("l31", 1), kit::Character().set("l0", 1)};
  WriteEvents("two.dat", two);
  ASSERT_EQ(RunLoader().back(), 1);
  FinishSceneLoad(E());
  E().shell.currentScene = 2;
  ASSERT_EQ(RunLoader().back(), 1);
  FinishSceneLoad(E());
  const CharacterBody& kept = Scene().events[0].body.character;
  EXPECT_EQ(kept.f[3], 2.5f);
  EXPECT_EQ(kept.l[31], -7);
  EXPECT_EQ(Scene().events[1].body.character.l[0], 1);  // not kept: no cDataCp
}

}  // namespace
}  // namespace tsl::test
