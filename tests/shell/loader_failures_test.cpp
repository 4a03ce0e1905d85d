// The loader's failure paths: which call fails, what it shows, and what state it leaves.
#include <string>
#include <vector>

#include "shell/loader_fixture.h"

namespace tsl::test {
namespace {

// One row of the table: results holds one entry per loader call, ending in 1 for a finished load
// or -1 for a failed one.
struct Case {
  const char* name;
  std::vector<std::pair<int32_t, const char*>> records;  // scene 1, list order
  std::vector<int> results;
  std::vector<std::string> warnings;
  int quit;
};

// The return value and quitFlag are independent: a missing map after the event file still ends in
// 1 but sets quitFlag, while a missing image only shows its message.
TEST_F(LoaderTest, FailurePathsByRecordOrder) {
  const Case cases[] = {
      {"no event data file", {{kit::kKindImage, "a.bmp"}}, {-1}, {}, 0},
      {"event data file missing",
       {{kit::kKindEventFile, "none.dat"}},
       {0, -1},
       {kEventFileWarning},
       1},
      {"a missing map before the event file ends the load",
       {{kit::kKindMap, "none.map"}, {kit::kKindEventFile, "ev.dat"}},
       {0, -1},
       {kMapWarning},
       1},
      {"a missing map after the event file lets the load finish",
       {{kit::kKindEventFile, "ev.dat"}, {kit::kKindMap, "none.map"}},
       {0, 0, 0, 0, 1},
       {kMapWarning},
       1},
      {"a missing text file lets the load finish",
       {{kit::kKindEventFile, "ev.dat"}, {kit::kKindText, "none.txt"}, {kit::kKindImage, "a"}},
       {0, 0, 0, 0, 0, 1},
       {kTextWarning},
       1},
      {"a second event file after a missing one",
       {{kit::kKindImage, "a"}, {kit::kKindEventFile, "none.dat"}, {kit::kKindEventFile, "ev.dat"}},
       {0, -1},
       {kEventFileWarning},
       1},
      {"a missing image shows the load's message and lets the load finish",
       {{kit::kKindEventFile, "ev.dat"}, {kit::kKindImage, "none.bmp"}},
       {0, 0, 0, 0, 1},
       {"BMPファイルを読み込めません。:none.bmp:code:80004005"},
       0},
      {"sounds and audio items are skipped",
       {{kit::kKindEventFile, "ev.dat"}, {kit::kKindSound, "none.wav"}, {kit::kKindAudio, "x.ogg"}},
       {0, 0, 0, 0, 0, 1},
       {},
       0},
  };
  for (const Case& c : cases) {
    // A new host and engine empty the list of shown boxes and clear quitFlag for each case. The
    // game folder is kept, so the none.* files must never be written.
    ResetEngine();
    Dir().writeBmp24("a", kit::RgbImage::Filled(1, 1, {}));
    kit::SceneList list;
    for (const auto& [kind, name] : c.records) list.add(1, kind, name);
    WriteScene(list);
    kit::EventFile f;
    // Draw kind 0 on image 0 makes the first image record need a copy. Without that need the
    // loader would not try to open none.bmp, and no message would appear.
    f.events = {DrawnCharacter(0, 0)};
    WriteEvents("ev.dat", f);
    EXPECT_EQ(RunLoader(), c.results) << c.name;
    EXPECT_EQ(Warnings(), c.warnings) << c.name;
    EXPECT_EQ(E().shell.quitFlag, c.quit) << c.name;
    if (c.results.back() == -1) {
      EXPECT_TRUE(L().imageNeeds.empty()) << c.name;
      // A single result means the very first call failed, which leaves the progress step at 2; a
      // finished load puts it back to 0.
      if (c.results.size() == 1) {
        EXPECT_EQ(L().progress.step, 2) << c.name;
      }
    }
    ReleaseScene(E());
  }
}

// Scene 1 loads fully, including a character whose locals are kept through cDataCp, then scene 2
// fails on its event file.
TEST_F(LoaderTest, AFailedEventFileLeavesNoEventsOfTheSceneBefore) {
  kit::SceneList list;
  list.add(1, kit::kKindEventFile, "ev.dat").add(2, kit::kKindEventFile, "none.dat");
  WriteScene(list);
  kit::EventFile f;
  f.events = {kit::Character(), kit::Event(15, kit::kStateActive).setInt(4, 4),
              kit::Character().set("cDataCp", 1)};
  WriteEvents("ev.dat", f);
  ASSERT_EQ(RunLoader().back(), 1);
  FinishSceneLoad(E());
  // ReleaseScene is not called between the two loads, so the events, header count and pools of
  // scene 1 have to be cleared by the loading path itself, even when it fails.
  E().shell.currentScene = 2;
  EXPECT_EQ(RunLoader(), (std::vector<int>{0, -1}));
  EXPECT_TRUE(Scene().events.empty());
  EXPECT_EQ(Scene().header.eventCount, 0);
  EXPECT_TRUE(Scene().pools.empty());
  EXPECT_EQ(Warnings(), std::vector<std::string>{kEventFileWarning});
  // Releasing after a failed load must cope with lists that are already empty.
  ReleaseScene(E());
  EXPECT_TRUE(Scene().events.empty());
}

}  // namespace
}  // namespace tsl::test
