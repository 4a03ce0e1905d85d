// Scene teardown: what it releases and resets, twice in a row, and in the middle of a load.
#include <string>
#include <vector>

#include "runtime/event_step_links.h"
#include "shell/loader_fixture.h"

namespace tsl::test {
namespace {

// The fake tune library's calls (its entry points are plain C functions without a context).
std::vector<std::string>& TuneCalls() {
  // The list lives for the whole process, so calls recorded by one test are still there in the
  // next. Clear it before comparing it.
  static std::vector<std::string> calls;
  return calls;
}
int32_t FakeStop() {
  TuneCalls().push_back("stop");
  return 1;
}
int32_t FakeRelease() {
  TuneCalls().push_back("release");
  return 1;
}

// The reference generator: state * 214013 + 2531011, 15 bits from bit 16.
std::vector<int> Sequence(uint32_t seed) {
  // The seed itself is never output: the state advances first and wraps modulo 2^32. Seed 1 gives
  // state 2745024, whose bits from 16 up are 41, the first number.
  std::vector<int> out;
  for (int k = 0; k < 4; ++k) {
    seed = seed * 214013u + 2531011u;
    out.push_back(static_cast<int>((seed >> 16) & 0x7FFF));
  }
  return out;
}

class LoaderTeardown : public LoaderTest {
 protected:
  // A scene with a map, images, an emitter, a text and both record lists.
  void WriteFullScene() {
    // One record of each kind used here, eight in all; the reload test counts on that number.
    kit::SceneList list;
    list.add(1, kit::kKindMap, "map.dat")
        .add(1, kit::kKindEventFile, "ev.dat")
        .add(1, kit::kKindImage, "a.bmp")
        .add(1, kit::kKindEffectImage, "b.bmp")
        .add(1, kit::kKindSound, "s.wav")
        .add(1, kit::kKindText, "t.txt")
        .add(1, kit::kKindSaveName, "save1")
        .add(1, kit::kKindMessageList, "m");
    WriteScene(list);
    Dir().writeMap("map.dat", kit::MapFile::Filled(2, 2, 1));
    // Two entries, each ended by %%, which the release test expects to load as two strings.
    Dir().writeText("t.txt", "A%%B%%");
    Dir().writeBmp24("a.bmp", kit::RgbImage::Filled(2, 2, {1, 2, 3}));
    Dir().writeBmp24("b.bmp", kit::RgbImage::Filled(3, 1, {4, 5, 6}));
    kit::EventFile f;
    f.events = {DrawnCharacter(2, 0), DrawnCharacter(2, 1),
                kit::Event(15, kit::kStateActive).setInt(4, 8).setInt(8, 2)};
    WriteEvents("ev.dat", f);
  }
  void ExpectReleased(const std::string& when) {
    EXPECT_TRUE(L().imageSlots.empty()) << when;
    EXPECT_TRUE(L().textures.empty()) << when;
    EXPECT_TRUE(L().imageNeeds.empty()) << when;
    EXPECT_TRUE(Scene().maps.empty()) << when;
    EXPECT_TRUE(Scene().events.empty()) << when;
    EXPECT_TRUE(Scene().pools.empty()) << when;
    EXPECT_EQ(Scene().header.eventCount, 0) << when;
    EXPECT_TRUE(Scene().text.strings.empty()) << when;
    EXPECT_TRUE(Scene().saveNameRecords.empty()) << when;
    EXPECT_TRUE(Scene().messageListRecords.empty()) << when;
    // A released scene leaves the toggle at 1, not 0, so a test must set it to 0 first to see the
    // reset.
    EXPECT_EQ(HalfFrameToggle(E()), 1) << when;
    EXPECT_FALSE(Scene().sceneList.empty()) << when << ": the scene list stays";
    // Objects below kFirstFreeObject are outside this check. The others must have lost both
    // surface and name.
    for (int i = kFirstFreeObject; i < kDrawObjectCount; ++i) {
      const DrawObject& o = E().draw2d.objects.entries[static_cast<size_t>(i)];
      EXPECT_TRUE(o.surface == nullptr && o.name[0] == '\0') << when << ": object " << i;
    }
  }
};

TEST_F(LoaderTeardown, ReleasesTheSceneAndResetsInputSeedAndHalfToggle) {
  WriteFullScene();
  // These asserts show that the load really filled the scene; without them the emptiness checks
  // after the teardown could pass on a scene that never loaded.
  ASSERT_EQ(RunLoader().back(), 1);
  ASSERT_EQ(Scene().maps.size(), 1u);
  ASSERT_EQ(Scene().text.strings.size(), 2u);
  ASSERT_EQ(Scene().pools.at(2).poolSize, 8);
  ASSERT_NE(L().imageSlots.at(0), 0);

  InputState& in = E().shell.input;
  // Everything gets a value that differs from its released state, so both a missing reset and an
  // unwanted one show up below.
  for (int32_t& k : in.gameKeys) k = 1;
  for (PadRecord& p : in.padTable.pads) {
    for (int32_t& a : p.axes) a = 500;
    for (int32_t& b : p.logical) b = 1;
    for (int32_t& b : p.physical) b = 1;
    p.masks[3] = 0x81;
  }
  // The stored seed and the generator's current seed differ on purpose: only a teardown that
  // reseeds from the stored 12345 can produce the sequence expected below.
  E().runtime.randomSeed = 12345;
  E().runtime.random.Seed(999);
  HalfFrameToggle(E()) = 0;
  // The fakes are bound after the load, so the list holds only calls made by the teardown.
  TuneCalls().clear();
  E().shell.tunes.bound = true;
  E().shell.tunes.fn.pxtone_Tune_Stop = FakeStop;
  E().shell.tunes.fn.pxtone_Tune_Release = FakeRelease;

  ReleaseScene(E());
  ExpectReleased("first teardown");
  EXPECT_EQ(TuneCalls(), (std::vector<std::string>{"stop", "release"}));
  for (int32_t k : in.gameKeys) EXPECT_EQ(k, 0);
  for (const PadRecord& p : in.padTable.pads) {
    EXPECT_EQ(p.axes[0], 0);
    EXPECT_EQ(p.axes[1], 0);
    EXPECT_EQ(p.axes[2], 500);  // only x and y are released
    for (int32_t b : p.logical) EXPECT_EQ(b, 0);
    for (int32_t b : p.physical) EXPECT_EQ(b, 1);
    // The altered mask survives and its neighbour keeps the bit of its own index, so button masks
    // are not part of the reset.
    EXPECT_EQ(p.masks[3], 0x81u);
    EXPECT_EQ(p.masks[4], 1u << 4);
  }
  std::vector<int> drawn;
  for (int k = 0; k < 4; ++k) drawn.push_back(E().runtime.random.Next());
  EXPECT_EQ(drawn, Sequence(12345));

  ReleaseScene(E());
  ExpectReleased("second teardown");
}

TEST_F(LoaderTeardown, TeardownInTheMiddleOfALoadReleasesWhatWasBuilt) {
  WriteFullScene();
  for (int calls = 1; calls <= 8; ++calls) {
    // Each round starts from a fresh engine, so the load is cut off after exactly this many steps.
    ResetEngine();
    WriteFullScene();
    // A result of 0 means the load is unfinished, which must still hold after eight steps.
    for (int k = 0; k < calls; ++k) ASSERT_EQ(LoadSceneStep(E()), 0) << calls;
    ReleaseScene(E());
    ExpectReleased("after " + std::to_string(calls) + " calls");
    ReleaseScene(E());
    ExpectReleased("again after " + std::to_string(calls) + " calls");
  }
}

TEST_F(LoaderTeardown, NextSceneLoadStartsFromTheReleasedState) {
  WriteFullScene();
  ASSERT_EQ(RunLoader().back(), 1);
  FinishSceneLoad(E());
  // This is a copy, because the second load rebuilds the slots.
  const std::vector<int32_t> firstObjects = L().imageSlots;
  // The same scene again: nothing of the first load is left over or counted twice.
  ASSERT_EQ(RunLoader().back(), 1);
  EXPECT_EQ(Scene().maps.size(), 1u);
  EXPECT_EQ(L().imageSlots, firstObjects) << "the released objects are taken again";
  EXPECT_EQ(Scene().saveNameRecords.size(), 1u);
  EXPECT_EQ(Scene().messageListRecords.size(), 1u);
  // One per scene record; 16 would mean that the count went on from the first load.
  EXPECT_EQ(L().progress.done, 8);
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
}  // namespace tsl::test
