/*
 * Checks the scene list reader. The file is a count N followed by records 0 to N, so it holds one
 * record more than the count says. A list that fits replaces Scene().sceneList; one that does not
 * leaves it empty, shows a warning and sets the quit flag.
 */
#include <gtest/gtest.h>

#include "runtime/scene_files/scene_list.h"
#include "runtime/scene_files_fixture.h"

namespace tsl::test {
namespace {

// A record takes 136 bytes: two words and a 128-byte name field padded with zeros. A name of 128
// bytes or more leaves no terminator.
void PutSceneRecord(Bytes& b, int32_t scene, int32_t kind, const std::string& name) {
  Put32(b, scene);
  Put32(b, kind);
  Bytes field(128, 0);
  std::memcpy(field.data(), name.data(), std::min<size_t>(name.size(), 128));
  b.insert(b.end(), field.begin(), field.end());
}

using SceneListTest = SceneFilesTest;

TEST_F(SceneListTest, ReadsRecordsZeroToN) {
  Bytes b;
  Put32(b, 2);
  PutSceneRecord(b, 0, 10200, "2");
  PutSceneRecord(b, 1, 600, "ev\\main.evt");
  PutSceneRecord(b, 1, 100, std::string(128, 'x'));  // fills the field, no terminator
  Write("scene.scn", b);
  LoadSceneList(E(), Name("scene.scn"));

  ASSERT_EQ(Scene().sceneList.size(), 3u);
  EXPECT_EQ(Scene().sceneList[0].kind, 10200);
  EXPECT_EQ(RecordName(Scene().sceneList[0]), "2");
  EXPECT_EQ(Scene().sceneList[1].scene, 1);
  EXPECT_EQ(RecordName(Scene().sceneList[1]), "ev\\main.evt");
  EXPECT_EQ(RecordName(Scene().sceneList[2]), std::string(128, 'x'));
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(E().shell.quitFlag, 0);
}

TEST_F(SceneListTest, CountZeroHoldsOneRecord) {
  Bytes b;
  Put32(b, 0);
  PutSceneRecord(b, 1, 600, "a.evt");
  PutSceneRecord(b, 1, 700, "ignored.txt");  // beyond what N promises
  Write("scene.scn", b);
  LoadSceneList(E(), Name("scene.scn"));
  ASSERT_EQ(Scene().sceneList.size(), 1u);
  EXPECT_EQ(RecordName(Scene().sceneList[0]), "a.evt");
}

TEST_F(SceneListTest, RefusesListsThatDoNotFit) {
  Bytes one;
  PutSceneRecord(one, 1, 600, "a.evt");
  // The count and the number of records are set separately, so that they can contradict each
  // other.
  auto withCount = [&](int32_t n, int records) {
    Bytes b;
    Put32(b, n);
    for (int k = 0; k < records; ++k) b.insert(b.end(), one.begin(), one.end());
    return b;
  };
  struct Case {
    const char* what;
    bool present;
    Bytes bytes;
  };
  Bytes cutRecord = withCount(0, 1);
  cutRecord.pop_back();
  // Count 2 needs three records, so two are too few. Count -1 would ask for zero records and must
  // be refused, not read as an empty list. For 0x7FFFFFFF, N + 1 no longer fits an int32.
  const Case cases[] = {
      {"no file", false, {}},
      {"empty file", true, {}},
      {"count cut short", true, {0x01, 0x00}},
      {"negative count", true, withCount(-1, 1)},
      {"fewer records than the count", true, withCount(2, 2)},
      {"last record cut short", true, cutRecord},
      {"absurd count", true, withCount(0x7FFFFFFF, 1)},
  };
  for (const Case& c : cases) {
    Reset();
    // The file of the previous case would otherwise still be there, as Reset() does not delete it.
    std::filesystem::remove(std::string(Host().ProgramDir()) + "/scene.scn");
    if (c.present) Write("scene.scn", c.bytes);
    // A list from before must not survive a failed read.
    Scene().sceneList.resize(1);
    LoadSceneList(E(), Name("scene.scn"));
    EXPECT_TRUE(Scene().sceneList.empty()) << c.what;
    EXPECT_EQ(Warnings(), std::vector<std::string>{kSceneListMessage}) << c.what;
    EXPECT_EQ(E().shell.quitFlag, 1) << c.what;
  }
}

}  // namespace
}  // namespace tsl::test
