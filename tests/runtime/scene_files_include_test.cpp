/*
 * Checks how include events in a loaded scene are replaced by records from another event file.
 * Each case writes the files, loads the scene, resolves its includes once and reads the result
 * back from the event array. Records carry a mark in their first body word, so a list of marks
 * shows which record ended up at which index. Refused ranges and unreadable files must show a
 * warning and set the quit flag.
 */
#include <gtest/gtest.h>

#include "runtime/scene_files/event_file.h"
#include "runtime/scene_files/include_events.h"
#include "runtime/scene_files_fixture.h"

namespace tsl::test {
namespace {

// The name field runs from 0x380 to the end of the 1024-byte body, which leaves it 128 bytes.
constexpr size_t kNameAt = 0x380;

// A record told apart by its state and first body word.
Rec Marked(int32_t mark) {
  Rec r;
  r.state = 400;
  r.kind = 1;
  r.Word(0, mark);
  return r;
}

// Body word 0 is the first record to take and word 4 the number of records. Marks() therefore
// reads an unresolved include event as its `first` value.
Rec Include(int32_t first, int32_t count, const std::string& file) {
  Rec r;
  r.state = 300;
  r.kind = 5;
  r.Word(0, first).Word(4, count).Text(kNameAt, file);
  return r;
}

class IncludeEventTest : public SceneFilesTest {
 protected:
  // Include file "inc.evt" holds records marked 100, 101, 102.
  void SetUp() override {
    SceneFilesTest::SetUp();
    Write("inc.evt", EventFile(EventData({Marked(100), Marked(101), Marked(102)})));
  }
  // Call Reset() before a second Load in one test: boxes left by an earlier case would fail the
  // assertion here. That assertion also ties later warnings to the resolving step.
  void Load(const std::vector<Rec>& events) {
    Write("main.evt", EventFile(EventData(events)));
    LoadEventFile(E(), Name("main.evt"));
    ASSERT_TRUE(Warnings().empty());
    ResolveIncludeEvents(E());
  }
  // The first body word of each event (the marks), the spare excluded.
  std::vector<int32_t> Marks() {
    std::vector<int32_t> m;
    for (int64_t i = 0; i < Scene().EventCount(); ++i)
      m.push_back(Peek32(Scene().events[i].body.raw));
    return m;
  }
};

// The scene is {1, include, 3, 4, ...} with `events` events; the include file holds 3 records.
std::vector<Rec> SceneWithIncludeAt1(int32_t first, int32_t count, int events) {
  std::vector<Rec> recs{Marked(1), Include(first, count, Name("inc.evt"))};
  for (int k = 2; k < events; ++k) recs.push_back(Marked(k + 1));
  return recs;
}

TEST_F(IncludeEventTest, RangesInsideBothFilesAreCopiedOverTheIncludeEvent) {
  struct Case {
    const char* what;
    int32_t first, count;
    int events;
    std::vector<int32_t> marks;
  };
  // The first copied record replaces the include event and the others overwrite the events after
  // it; nothing is shifted. With first 1 and count 2, records 101 and 102 land on indexes 1 and 2,
  // so mark 3 is lost and 4 stays.
  const Case cases[] = {
      {"count 0 leaves the include event", 1, 0, 4, {1, 1 /* its first */, 3, 4}},
      {"one record", 1, 1, 4, {1, 101, 3, 4}},
      {"ending at the include file's last record", 1, 2, 4, {1, 101, 102, 4}},
      {"ending at the scene's last event", 0, 2, 3, {1, 100, 101}},
      {"ending at both last records", 0, 3, 4, {1, 100, 101, 102}},
  };
  for (const Case& c : cases) {
    Reset();
    Load(SceneWithIncludeAt1(c.first, c.count, c.events));
    EXPECT_EQ(Marks(), c.marks) << c.what;
    EXPECT_TRUE(Warnings().empty()) << c.what;
    EXPECT_EQ(E().shell.quitFlag, 0) << c.what;
  }
}

TEST_F(IncludeEventTest, CopiesWholeRecordsAndLeavesTheRestAlone) {
  Load({Marked(1), Include(2, 1, Name("inc.evt")), Marked(3)});
  EXPECT_EQ(Marks(), (std::vector<int32_t>{1, 102, 3}));
  EXPECT_EQ(Scene().events[1].state, 400);
  EXPECT_EQ(Scene().events[1].kind, 1);
  EXPECT_EQ(Scene().events[1].body.raw[kNameAt], 0);  // the name went with the old body
}

TEST_F(IncludeEventTest, IncludesInsideCopiedRecordsAreResolvedInTurn) {
  // "outer.evt" holds a marked record and then an include of inc.evt's record 2.
  Write("outer.evt", EventFile(EventData({Marked(50), Include(2, 1, Name("inc.evt"))})));
  // Index 0 receives mark 50 and index 1 the nested include, over mark 9. The walk then reaches
  // index 1 and replaces that include with mark 102.
  Load({Include(0, 2, Name("outer.evt")), Marked(9)});
  EXPECT_EQ(Marks(), (std::vector<int32_t>{50, 102}));
}

TEST_F(IncludeEventTest, TheRecordNowAtTheIndexIsNotLookedAtAgain) {
  // Record 0 of "self.evt" is itself an include event; it lands on index 0 and stays.
  Write("self.evt", EventFile(EventData({Include(0, 1, Name("missing.evt"))})));
  // A second look at index 0 would try to open missing.evt and show a warning.
  Load({Include(0, 1, Name("self.evt"))});
  EXPECT_EQ(Scene().events[0].kind, 5);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(IncludeEventTest, RangesOutsideEitherFileAreRefusedWithTheName) {
  struct Case {
    const char* what;
    int32_t first, count;
    int events;
  };
  // First 1 with count 3 needs records 1 to 3, but the file ends at 2. In the three-event scene,
  // count 3 from index 1 would reach index 3, the spare record.
  const Case cases[] = {
      {"one past the include file's last record", 1, 3, 4},
      {"one past the scene's last event", 0, 3, 3},
      {"negative first", -1, 1, 4},
      {"negative count", 0, -1, 4},
      {"first + count overflows", 0x7FFFFFFF, 2, 4},
  };
  for (const Case& c : cases) {
    Reset();
    Load(SceneWithIncludeAt1(c.first, c.count, c.events));
    EXPECT_EQ(Warnings(), (std::vector<std::string>{Name("inc.evt"), kIncludeMessage})) << c.what;
    EXPECT_EQ(E().shell.quitFlag, 1) << c.what;
    EXPECT_EQ(Marks()[1], c.first) << c.what;  // the include event is left as it was
  }
}

TEST_F(IncludeEventTest, StopsAtAnIncludeFileThatCannotBeRead) {
  Bytes cut = EventFile(EventData({Marked(7)}));
  // The ten packed bytes are the last trailer word (eight) and one zero pair of the word 480, so
  // the data unpacks five bytes short of its stated size although the record itself is whole.
  cut.resize(cut.size() - 10);
  Write("cut.evt", cut);
  struct Case {
    const char* what;
    std::string name;
  };
  const Case cases[] = {
      {"missing file", Name("missing.evt")},
      {"file cut short", Name("cut.evt")},
      {"empty name", ""},
  };
  for (const Case& c : cases) {
    Reset();
    // The second include is never reached.
    Load({Marked(1), Include(0, 1, c.name), Include(0, 1, Name("inc.evt"))});
    // An unreadable file gives one box; a refused range gives two, the file name first.
    EXPECT_EQ(Warnings(), std::vector<std::string>{kIncludeMessage}) << c.what;
    EXPECT_EQ(E().shell.quitFlag, 1) << c.what;
    EXPECT_EQ(Scene().events[2].kind, 5) << c.what;
  }
}

TEST_F(IncludeEventTest, AnUnterminatedNameIsAll128Bytes) {
  // Prefix and file name together make exactly 128 bytes, so no zero byte ends the name inside the
  // body.
  const std::string prefix = Name("");
  const std::string file(128 - prefix.size(), 'n');
  Write(file, EventFile(EventData({Marked(77)})));
  Load({Include(0, 1, prefix + file)});
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(Marks(), std::vector<int32_t>{77});
}

TEST_F(IncludeEventTest, NothingToDoWithoutAnEventArray) {
  ResolveIncludeEvents(E());
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
}  // namespace tsl::test
