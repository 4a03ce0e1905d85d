// The width of a scene image: its display copy's, else its texture's, else its software copy's;
// and the frames per row an animation link takes from it.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/animation_commands.h"
#include "runtime/event_fixture.h"
#include "runtime/event_numbers.h"
#include "runtime/scene_image_width.h"

namespace tsl::test {
namespace {

// Two scene images; entry 4 + k of the draw objects is k * 10 + 100 pixels wide.
struct WidthFixture : EventFixture {
  WidthFixture() {
    for (int i = 4; i < 12; ++i)
      e.draw2d.objects.entries[static_cast<size_t>(i)].width = uint16_t(100 + 10 * (i - 4));
    e.shell.loader.imageSlots.assign(4, 0);
    e.shell.loader.textures.assign(4, TextureEntry{});
  }
  void Copies(int image, int display, int texture, int software) {
    LoaderState& l = e.shell.loader;
    l.imageSlots[static_cast<size_t>(image)] = display;
    l.textures[static_cast<size_t>(image)].object = texture;
    l.imageSlots[static_cast<size_t>(2 + image)] = software;
  }
};

TEST(SceneImageWidth, TheFirstCopyLoadedGivesTheWidth) {
  struct Case {
    int display, texture, software;
    bool found;
    int width;
  };
  const Case cases[] = {
      {4, 5, 6, true, 100}, {0, 5, 6, true, 110}, {0, 0, 6, true, 120},
      {7, 0, 0, true, 130}, {0, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    WidthFixture f;
    f.Copies(1, c.display, c.texture, c.software);
    int width = -1;
    EXPECT_EQ(SceneImageWidth(f.e, 1, width), c.found) << c.display << c.texture << c.software;
    if (c.found) {
      EXPECT_EQ(width, c.width);
    }
    EXPECT_FALSE(SceneImageWidth(f.e, 0, width)) << "image 0 has no copy";
  }
  WidthFixture f;
  f.Copies(0, 4, 4, 4);
  int width = -1;
  for (int image : {-1, 2, 1000}) EXPECT_FALSE(SceneImageWidth(f.e, image, width)) << image;
  f.e.shell.loader.imageSlots.clear();
  f.e.shell.loader.textures.clear();
  EXPECT_FALSE(SceneImageWidth(f.e, 0, width)) << "no scene loaded";
}

TEST(SceneImageWidth, AnAnimationLinkTakesFramesPerRowFromTheImage) {
  WidthFixture f;
  f.MakeScene(3, 3);
  f.Ev(2).kind = kKindAnimation;
  f.Ev(2).body.animation.image = 1;
  f.Ev(2).body.animation.frameWidth = 16;
  f.Ev(1).kind = kKindCharacter;
  f.Ev(1).state = kStateActive;
  f.Copies(1, 0, 0, 7);  // 130 pixels wide
  f.Char(1).framesPerRow = 99;
  Cmd_LinkAnimation(f.e, 1, 0, 0, 2, 0);
  EXPECT_EQ(f.Char(1).framesPerRow, 130 / 16);
}

}  // namespace
}  // namespace tsl::test
