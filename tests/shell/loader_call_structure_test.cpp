// How a scene load is spread over loader calls: counting, maps and event data, image needs with
// the first record, one record per call, and the finish; the progress line of each call.
#include <string>
#include <vector>

#include "shell/loader_fixture.h"

namespace tsl::test {
namespace {

struct Shape {
  const char* name;
  std::vector<int32_t> kinds;  // scene 1's records after the event file, in list order
  std::vector<int> results;
};

// Records of another scene between them must change nothing.
kit::SceneList SceneOf(const std::vector<int32_t>& kinds) {
  kit::SceneList list;
  list.add(1, kit::kKindEventFile, "ev1.dat").add(2, kit::kKindImage, "other.bmp");
  int k = 0;
  for (int32_t kind : kinds) {
    const std::string name = "r" + std::to_string(k++);
    list.add(1, kind, kind == kit::kKindMap ? "map.dat" : name);
    list.add(2, kit::kKindEventFile, "ev2.dat");
  }
  return list;
}

class LoaderCallStructure : public LoaderTest {
 protected:
  void Prepare(const Shape& s) {
    ResetEngine();
    WriteScene(SceneOf(s.kinds));
    kit::EventFile f;
    f.events = {kit::Character()};
    WriteEvents("ev1.dat", f);
    Dir().writeMap("map.dat", kit::MapFile::Filled(2, 2, 0));
    Dir().writeText("r2", "A%%");
    Dir().writeText("r3", "A%%");
  }
};

TEST_F(LoaderCallStructure, ReturnsPerCallByShapeOfScene) {
  const Shape shapes[] = {
      {"event file alone", {}, {0, 0, 0, 1}},
      {"image, sound, text",
       {kit::kKindImage, kit::kKindSound, kit::kKindText},
       {0, 0, 0, 0, 0, 0, 1}},
      {"map before the records", {kit::kKindMap, kit::kKindSaveName}, {0, 0, 0, 0, 0, 1}},
      {"every other kind",
       {kit::kKindEffectImage, kit::kKindAudio, kit::kKindMessageList, kit::kKindSaveName},
       {0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Shape& s : shapes) {
    for (int loadIf : {0, 1}) {
      Prepare(s);
      E().shell.sLoadIf = loadIf;
      EXPECT_EQ(RunLoader(), s.results) << s.name << " sLoadIf " << loadIf;
      EXPECT_EQ(L().progress.step, 0) << s.name;
      EXPECT_EQ(L().progress.done, L().progress.total) << s.name;
      EXPECT_EQ(E().shell.quitFlag, 0) << s.name;
      // Only the finish presents by itself, and only with the progress line on.
      EXPECT_EQ(Host().presents, loadIf) << s.name;
    }
  }
}

TEST_F(LoaderCallStructure, ProgressLineCountsRecordsBeforeEachAndEndsWithInitialize) {
  Prepare({"", {kit::kKindImage, kit::kKindSound, kit::kKindText}, {}});
  UseProgressScreen();
  E().shell.sLoadIf = 1;
  // What each call drew: the back buffer is unpainted before it.
  std::vector<std::string> perCall;
  for (int r = 0; r == 0;) {
    ClearProgressStrip();
    r = LoadSceneStep(E());
    perCall.push_back(ProgressText());
  }
  const std::vector<std::string> expected = {
      "",
      "",
      "NowLoading...[0/4]",
      "NowLoading...[1/4]",
      "NowLoading...[2/4]",
      "NowLoading...[3/4]",
      "Initialize...         ",
  };
  EXPECT_EQ(perCall, expected);
}

TEST_F(LoaderCallStructure, ProgressLineOffDrawsNothing) {
  Prepare({"", {kit::kKindImage, kit::kKindText}, {}});
  UseProgressScreen();
  E().shell.sLoadIf = 0;
  ClearProgressStrip();
  RunLoader();
  EXPECT_EQ(ProgressText(), "");
}

TEST_F(LoaderCallStructure, RecordListsHoldSceneListIndexesInListOrder) {
  kit::SceneList list;
  list.add(1, kit::kKindSaveName, "s0")
      .add(1, kit::kKindMessageList, "m0")
      .add(2, kit::kKindSaveName, "x")
      .add(1, kit::kKindEventFile, "ev1.dat")
      .add(1, kit::kKindSaveName, "s1");
  WriteScene(list);
  kit::EventFile f;
  WriteEvents("ev1.dat", f);
  ASSERT_EQ(RunLoader().back(), 1);
  // Index 0 is the kit's window setting.
  EXPECT_EQ(Scene().saveNameRecords, (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(Scene().messageListRecords, (std::vector<int32_t>{2}));
}

TEST_F(LoaderCallStructure, SceneWithoutImagesHasNoImageTables) {
  kit::SceneList list;
  list.add(1, kit::kKindEventFile, "ev1.dat");
  WriteScene(list);
  kit::EventFile f;
  f.events = {DrawnCharacter(0, 0), DrawnCharacter(2, 0)};
  WriteEvents("ev1.dat", f);
  std::vector<int> results;
  for (int k = 0; k < 3; ++k) results.push_back(LoadSceneStep(E()));
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(L().imageSlots.empty());
  EXPECT_TRUE(L().textures.empty());
  EXPECT_TRUE(L().imageNeeds.empty());
  EXPECT_EQ(LoadSceneStep(E()), 1);
}

}  // namespace
}  // namespace tsl::test
