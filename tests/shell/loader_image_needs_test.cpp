// The copies each scene image needs, from the draw kinds of the events that use it; image and
// map numbers outside their tables add nothing and write nothing.
#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "shell/loader_fixture.h"

namespace tsl::test {
namespace {

constexpr uint32_t kDisplay = 1, kSoftware = 2, kTexture = 4, kOwnAlpha = 8;

// The draw-kind table as written in the loader's documentation.
uint32_t ReferenceNeeds(int fn, bool full3D) {
  const std::set<int> plain = {0, 1, 8, 10, 11, 12, 13, 14, 15, 22, 24, 31, 32, 38, 39};
  const std::set<int> display = {25, 26};
  const std::set<int> displayTexture = {27, 28};
  const std::set<int> ownAlpha = {35, 36, 41, 42, 43, 44, 45, 46, 47, 48};
  const std::set<int> none = {37, 40};
  if (plain.count(fn)) return full3D ? kTexture : kDisplay;
  if (display.count(fn)) return kDisplay;
  if (displayTexture.count(fn)) return kDisplay | kTexture;
  if (ownAlpha.count(fn)) return kTexture | kOwnAlpha;
  if (none.count(fn)) return 0;
  return full3D ? kTexture : kDisplay | kSoftware;  // 2 to 7, 9, 16 to 21, ... and outside 0 to 48
}

class LoaderImageNeeds : public LoaderTest {
 protected:
  // Scene 1: `images` image records (alternating kinds), `maps` maps, the event file.
  void Load(const std::vector<kit::Event>& events, int images, bool full3D,
            const std::vector<int32_t>& tileSets = {}) {
    ResetEngine();
    E().shell.settings.full3DMode = full3D ? 1 : 0;
    kit::SceneList list;
    for (size_t m = 0; m < tileSets.size(); ++m) {
      const std::string name = "map" + std::to_string(m) + ".dat";
      kit::MapFile map = kit::MapFile::Filled(1, 1, 0);
      map.tileSet = tileSets[m];
      Dir().writeMap(name, map);
      list.add(1, kit::kKindMap, name);
    }
    list.add(1, kit::kKindEventFile, "ev.dat");
    for (int k = 0; k < images; ++k) {
      list.add(1, k % 2 == 0 ? kit::kKindImage : kit::kKindEffectImage, "i.bmp");
    }
    WriteScene(list);
    kit::EventFile f;
    f.events = events;
    WriteEvents("ev.dat", f);
    for (int k = 0; k < 3; ++k) ASSERT_EQ(LoadSceneStep(E()), 0);  // through the needs
    ASSERT_EQ(E().shell.quitFlag, 0);
  }
};

TEST_F(LoaderImageNeeds, EveryDrawKindOfACharacterInAndOutOfFull3D) {
  // Character i draws image i with draw kind i - 1, so -1 to 49 are covered once each.
  std::vector<kit::Event> events;
  for (int fn = -1; fn <= 49; ++fn) events.push_back(DrawnCharacter(fn, fn + 1));
  for (bool full3D : {false, true}) {
    Load(events, 51, full3D);
    ASSERT_EQ(L().imageNeeds.size(), 51u);
    for (int fn = -1; fn <= 49; ++fn) {
      EXPECT_EQ(L().imageNeeds[static_cast<size_t>(fn + 1)], ReferenceNeeds(fn, full3D))
          << "dDrawFn " << fn << " Full3DMode " << full3D;
    }
  }
}

TEST_F(LoaderImageNeeds, NeedsOfEventsOnOneImageAddUpWhateverTheirStateAndOtherKindsNeedNone) {
  std::vector<kit::Event> events = {DrawnCharacter(25, 0), DrawnCharacter(35, 0).state(100),
                                    DrawnCharacter(2, 1).kind(10), DrawnCharacter(2, 1).kind(15)};
  Load(events, 2, false);
  EXPECT_EQ(L().imageNeeds, (std::vector<uint32_t>{kDisplay | kTexture | kOwnAlpha, 0}));
}

TEST_F(LoaderImageNeeds, MapLayersNeedTheirTileSetImage) {
  struct Case {
    int drawFn;
    bool full3D;
    uint32_t needs;
  };
  const Case cases[] = {{4, false, kTexture | kOwnAlpha},
                        {5, true, kTexture | kOwnAlpha},
                        {0, false, kDisplay},
                        {3, true, kTexture},
                        {6, false, kDisplay}};
  for (const Case& c : cases) {
    // Map 1 shows image 2; map 0 (image 0) is not drawn.
    Load({MapLayer(1, c.drawFn)}, 3, c.full3D, {0, 2});
    EXPECT_EQ(L().imageNeeds, (std::vector<uint32_t>{0, 0, c.needs}))
        << "map draw kind " << c.drawFn << " Full3DMode " << c.full3D;
  }
}

TEST_F(LoaderImageNeeds, NumbersOutsideTheTablesAddNothing) {
  // Images 0 and 1 exist; map 0 shows image 5, map 1 image -1.
  const std::vector<kit::Event> events = {DrawnCharacter(0, 2),
                                          DrawnCharacter(0, -1),
                                          DrawnCharacter(2, 1000),
                                          DrawnCharacter(2, INT_MIN),
                                          DrawnCharacter(2, INT_MAX),
                                          MapLayer(2, 0),
                                          MapLayer(-1, 4),
                                          MapLayer(INT_MAX, 0),
                                          MapLayer(0, 0),
                                          MapLayer(1, 4)};
  Load(events, 2, false, {5, -1});
  EXPECT_EQ(L().imageNeeds, (std::vector<uint32_t>{0, 0}));
  // With no image at all there is no table to write into.
  Load(events, 0, false, {0, 0});
  EXPECT_TRUE(L().imageNeeds.empty());
}

}  // namespace
}  // namespace tsl::test
