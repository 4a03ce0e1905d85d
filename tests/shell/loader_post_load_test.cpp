// The work after a load: transparent colour of the scene's images, kept locals, the restore of
// a saved state, and the clip rectangle.
#include <string>
#include <vector>

#include "shell/loader_fixture.h"

namespace tsl::test {
namespace {

class LoaderPostLoad : public LoaderTest {
 protected:
  // Image 0 has a display copy only (draw kind 25), image 1 no copy at all (draw kind 37).
  void LoadTwoImages(uint32_t colorKey) {
    ResetEngine();
    E().draw2d.objects.workObject = 77;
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
    // Textures come with the 3D drawing; two stand in for them, the second keeping its alpha.
    L().textures[0].object = 90;
    L().textures[1] = {91, 1, 3};
    L().drawLog.calls.clear();
  }
};

TEST_F(LoaderPostLoad, TransparentColourByModeSkipsEmptyEntries) {
  struct Case {
    const char* name;
    uint32_t word;  // mode | red << 8 | green << 16 | blue << 24
    std::vector<std::string> calls;
  };
  auto slot = [this] { return std::to_string(L().imageSlots[0]); };
  LoadTwoImages(0);
  const std::string s = slot();
  const Case cases[] = {
      {"black, whatever the RGB bytes",
       0xFFFFFF00u,
       {"SetDefaultColorKey " + s + " 0x00000000", "SetKeyColor 77 0x00000000",
        "SetSurfaceColorKey 77 0xffffffff", "ColorFromRGB 0 0 0", "AlphaFromColorKey 90"}},
      {"each image's top-left pixel",
       0x00FF0001u,
       {"SetColorKeyFromPixel " + s, "SetKeyColor 77 0x0000ff00",
        "SetSurfaceColorKey 77 0xffffffff", "ColorFromRGB 0 0 0", "AlphaFromColorKey 90"}},
      {"the RGB of bytes 1 to 3",
       0x33221102u,
       {"SetDefaultColorKey " + s + " 0x00332211", "SetKeyColor 77 0x00332211",
        "ColorFromRGB 17 34 51", "AlphaFromColorKey 90"}},
      {"other modes leave the keys", 0x33221103u, {}},
  };
  for (const Case& c : cases) {
    LoadTwoImages(c.word);
    ASSERT_EQ(slot(), s);
    FinishSceneLoad(E());
    EXPECT_EQ(L().drawLog.calls, c.calls) << c.name;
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
    EXPECT_EQ(L().drawLog.calls.back(), "AlphaFromColorKey 90") << c.name << ": no clip";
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
