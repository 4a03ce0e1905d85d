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

TextureFormat TextureFormat1555() {
  TextureFormat f;
  f.index = 0;
  f.bitCount = 16;
  f.redMask = 0x7C00, f.greenMask = 0x03E0, f.blueMask = 0x001F, f.alphaMask = 0x8000;
  f.redMax = f.greenMax = f.blueMax = 31, f.alphaMax = 1;
  f.redShift = 10, f.greenShift = 5, f.blueShift = 0, f.alphaShift = 15;
  return f;
}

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
    // 3D drawing is on only with a device; its textures are 1-5-5-5.
    E().draw3d.deviceExists = c.drawing3D;
    E().draw3d.textureFormat = TextureFormat1555();
    kit::RgbImage pic = kit::RgbImage::Filled(2, 2, {0, 0, 0});
    pic.set(1, 0, {255, 0, 0});
    Dir().writeBmp24("pic.bmp", pic);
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
    EXPECT_EQ(L().textures[0].object != 0, c.texture) << what;
    ASSERT_EQ(L().imageSlots.size(), 2u);
    EXPECT_EQ(L().imageSlots[0] != 0, c.display) << what;
    EXPECT_EQ(L().imageSlots[1] != 0, c.software) << what;
    // Each copy holds the image, in the memory its use asks for.
    const struct {
      int32_t object;
      plat::SurfaceRole role;
      plat::MemoryKind memory;
      uint32_t red;  // the image's red pixel
    } copies[] = {
        // The texture's colour key (black) leaves red opaque.
        {L().textures[0].object, plat::SurfaceRole::Texture, plat::MemoryKind::System, 0xFC00},
        {L().imageSlots[0], plat::SurfaceRole::OffScreen,
         c.kind == kit::kKindImage ? plat::MemoryKind::Video : plat::MemoryKind::System, 0xF800},
        {L().imageSlots[1], plat::SurfaceRole::OffScreen, plat::MemoryKind::System, 0xF800},
    };
    for (const auto& copy : copies) {
      if (copy.object == 0) continue;
      const DrawObject& o = E().draw2d.objects.entries[static_cast<size_t>(copy.object)];
      EXPECT_STREQ(o.name, "pic.bmp") << what;
      ASSERT_NE(o.surface, nullptr) << what;
      EXPECT_EQ(o.surface->Role(), copy.role) << what;
      EXPECT_EQ(o.surface->Memory(), copy.memory) << what;
      EXPECT_EQ(o.surface->PixelAt(1, 0), copy.red) << what << ": red in the image's top right";
    }
    EXPECT_TRUE(Warnings().empty()) << what;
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
