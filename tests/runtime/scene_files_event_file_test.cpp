/*
 * Builds event files in memory, writes them to the host's program directory and loads them with
 * LoadEventFile, then checks the scene that results. The plain data is a 24-byte header, records
 * of 1032 bytes and a 20-byte trailer; on disk it follows a 32-bit size and has its zero runs
 * packed. A good load gives the file's records plus one spare at the end. A refused one leaves no
 * events at all, gives a single warning and sets the quit flag, so these are checked together.
 */
#include <gtest/gtest.h>

#include "runtime/scene_files/event_file.h"
#include "runtime/scene_files_fixture.h"

namespace tsl::test {
namespace {

using EventFileTest = SceneFilesTest;

// The two sides are different types, so state and kind are compared by value and just the body
// byte by byte.
bool SameRecord(const EventRecord& got, const Rec& want) {
  return got.state == want.state && got.kind == want.kind &&
         std::memcmp(got.body.raw, want.body, sizeof want.body) == 0;
}

TEST_F(EventFileTest, LoadsHeaderRecordsTrailerAndASpare) {
  Rec a;
  a.state = 400;
  a.kind = 1;
  // These are the first and last words of the 1024-byte body, so a copy that starts late or ends
  // early shows up.
  a.Word(0, 17).Word(0x3fc, -5);
  Rec b;
  b.state = 300;
  b.kind = 10;
  b.Text(0x100, "abc");
  const Bytes data = EventData({a, b}, {2, 1, 77, 88, 1, 1}, {8, 16, 320, 240, 0x30201002});
  // Packed with long zero runs, as a real packer writes them.
  Bytes file;
  Put32(file, static_cast<int32_t>(data.size()));
  // A nonzero byte is stored as it is; a run of zeros becomes a 0 and its length. The length has
  // to fit one byte, so 300 zeros are written as 0, 255, 0, 45.
  for (size_t k = 0; k < data.size();) {
    if (data[k] != 0) {
      file.push_back(data[k++]);
      continue;
    }
    size_t run = 0;
    while (k < data.size() && data[k] == 0 && run < 255) ++k, ++run;
    file.push_back(0);
    file.push_back(static_cast<uint8_t>(run));
  }
  Write("main.evt", file);
  LoadEventFile(E(), Name("main.evt"));

  EXPECT_TRUE(Warnings().empty());
  const EventFileHeader& h = Scene().header;
  EXPECT_EQ(
      (std::vector<int32_t>{h.eventCount, h.mainCount, h.word2, h.word3, h.preFirst, h.preCount}),
      (std::vector<int32_t>{2, 1, 77, 88, 1, 1}));
  const EventFileTrailer& t = Scene().trailer;
  EXPECT_EQ((std::vector<int32_t>{t.viewLeft, t.viewTop, t.viewRight, t.viewBottom, t.colorKey}),
            (std::vector<int32_t>{8, 16, 320, 240, 0x30201002}));
  ASSERT_EQ(Scene().events.size(), 3u);
  EXPECT_TRUE(SameRecord(Scene().events[0], a));
  EXPECT_TRUE(SameRecord(Scene().events[1], b));
  EXPECT_TRUE(SameRecord(Scene().events[2], Rec{.state = 0}));
}

// A count of zero is valid. EventCount leaves the spare out, which is why it gives 0 while the
// array holds one record.
TEST_F(EventFileTest, NoEventsStillGivesTheSpare) {
  Write("empty.evt", EventFile(EventData({})));
  LoadEventFile(E(), Name("empty.evt"));
  EXPECT_EQ(Scene().events.size(), 1u);
  EXPECT_EQ(Scene().EventCount(), 0);
  EXPECT_EQ(E().shell.quitFlag, 0);
}

TEST_F(EventFileTest, AcceptsASizeLargerThanTheLayout) {
  // Bytes past the trailer are not part of the data model and do no harm.
  Bytes data = EventData({Rec{}});
  data.insert(data.end(), {1, 2, 3});
  Write("big.evt", EventFile(data));
  LoadEventFile(E(), Name("big.evt"));
  EXPECT_EQ(Scene().EventCount(), 1);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(EventFileTest, RefusesFilesThatDoNotFit) {
  const Bytes one = EventData({Rec{}});  // 24 + 1032 + 20 bytes
  Bytes cutTrailer = one;
  cutTrailer.pop_back();
  struct Case {
    const char* what;
    bool present;
    Bytes file;
  };
  // The size must cover the header, all counted records and the trailer: two records need 24 +
  // 2064 + 20 = 2108 bytes, but this data has 1076. The huge count matters because its product
  // with 1032 wraps in 32 bits to -1032, which a plain comparison would accept.
  const Case cases[] = {
      {"no file", false, {}},
      {"size cut short", true, {0x10, 0x00}},
      {"negative size", true, EventFile(one, -1076)},
      {"size above the cap", true, EventFile(one, 0x7FFFFFFF)},
      {"size too small for the count", true, EventFile(one, static_cast<int32_t>(one.size()) - 1)},
      {"size too small for a header", true, EventFile(Bytes(8, 0))},
      {"negative count", true, EventFile(EventData({Rec{}}, {-1, 0, 0, 0, 0, 0}))},
      {"count beyond the size", true, EventFile(EventData({Rec{}}, {2, 2, 0, 0, 0, 0}))},
      {"huge count", true, EventFile(EventData({Rec{}}, {0x7FFFFFFF, 0, 0, 0, 0, 0}))},
      // S promises the whole layout but the packed data ends inside the trailer.
      {"data ends before the trailer", true,
       [&] {
         Bytes f = EventFile(cutTrailer);
         // Raises the stored size from 1075 to 1076, so the size fits the count and the shortage
         // appears only while unpacking.
         Poke32(f.data(), static_cast<int32_t>(one.size()));
         return f;
       }()},
  };
  for (const Case& c : cases) {
    // The cases share one scene and one file name, so results and the file of the case before must
    // be cleared first; otherwise the missing-file case could find an older file.
    Reset();
    std::filesystem::remove(std::string(Host().ProgramDir()) + "/bad.evt");
    if (c.present) Write("bad.evt", c.file);
    LoadEventFile(E(), Name("bad.evt"));
    EXPECT_TRUE(Scene().events.empty()) << c.what;
    EXPECT_EQ(Warnings(), std::vector<std::string>{kEventFileMessage}) << c.what;
    EXPECT_EQ(E().shell.quitFlag, 1) << c.what;
  }
}

}  // namespace
}  // namespace tsl::test
