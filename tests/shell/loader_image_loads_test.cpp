// Which copies of an image record the loader makes, by record kind, the image's needs, Full3DMode
// and whether 3D drawing is on.
#include <string>
#include <vector>

#include "runtime/event_step_links.h"
#include "shell/loader_fixture.h"

namespace tsl::test {
namespace {

struct Case {
  int32_t kind;
  int drawFn;  // the needs come from the one character drawing the image
  bool full3D;
  bool drawing3D;
  bool texture;
  bool display;
  bool software;
};

TEST_F(LoaderTest, ImageRecordsMakeTheCopiesTheirNeedsAsk) {
  const Case cases[] = {
      // kind 100: a texture only in Full3DMode with 3D on
      {100, 35, false, true, false, false, false},
      {100, 35, true, true, true, false, false},
      {100, 35, true, false, false, false, false},
      {100, 27, false, true, false, true, false},
      {100, 2, false, true, false, true, true},
      {100, 2, true, true, true, false, false},
      {100, 25, true, true, false, true, false},
      {100, 37, false, false, false, false, false},
      // kind 110: a texture whenever 3D is on and a texture is needed
      {110, 35, false, true, true, false, false},
      {110, 35, false, false, false, false, false},
      {110, 27, false, true, true, true, false},
      {110, 0, false, true, false, true, false},
      {110, 2, false, false, false, true, true},
      {110, 2, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    ResetEngine();
    E().shell.settings.full3DMode = c.full3D ? 1 : 0;
    E().runtime.eventStep.outside.s3DFlg = c.drawing3D ? 1 : 0;
    kit::SceneList list;
    list.add(1, kit::kKindEventFile, "ev.dat").add(1, c.kind, "pic.bmp");
    WriteScene(list);
    kit::EventFile f;
    f.events = {DrawnCharacter(c.drawFn, 0)};
    WriteEvents("ev.dat", f);
    const std::string what = "kind " + std::to_string(c.kind) + " dDrawFn " +
                             std::to_string(c.drawFn) + " F " + std::to_string(c.full3D) + " 3D " +
                             std::to_string(c.drawing3D);
    for (int k = 0; k < 4; ++k) ASSERT_EQ(LoadSceneStep(E()), 0) << what;  // the image is done
    const std::vector<std::string>& calls = L().drawLog.calls;
    const bool textureAsked =
        std::find(calls.begin(), calls.end(), "LoadTexture pic.bmp") != calls.end();
    EXPECT_EQ(textureAsked, c.texture) << what;
    ASSERT_EQ(L().imageSlots.size(), 2u);
    EXPECT_EQ(L().imageSlots[0] != 0, c.display) << what;
    EXPECT_EQ(L().imageSlots[1] != 0, c.software) << what;
    ASSERT_EQ(L().textures.size(), 2u);
    EXPECT_EQ(L().textures[0].record, 2) << what;  // after the kit's window setting and ev.dat
    EXPECT_EQ(L().textures[1].record, 0) << what;
    EXPECT_EQ(LoadSceneStep(E()), 1) << what;
    EXPECT_TRUE(L().imageNeeds.empty()) << what;
    EXPECT_EQ(L().imageSlots.size(), 2u) << what;  // the slots stay for the scene
  }
}

}  // namespace
}  // namespace tsl::test
