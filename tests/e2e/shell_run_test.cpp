// Whole runs of the test host: how the shell starts, what it presents and how each run ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"

namespace {

// Compared in full with the caption of the host's message box, so both must change together.
constexpr char kCaption[] = "Tessaline v2.6.6";

// A game of one empty scene with the given extra settings.
void WriteGame(const kit::GameDir& dir, kit::SceneList list) {
  // The list comes in by value, so the caller's settings stay in it and the scene joins this copy.
  // The name given here must match the event file written below, or the scene would point at
  // nothing.
  list.add(1, kit::kKindEventFile, "scene1.evt");
  dir.writeSceneList(list);
  dir.writeEventFile("scene1.evt", kit::EventFile{});
}

// The two placeholders differ so that a failed check shows whether the whole report was absent or
// just its reason.
std::string Reason(const kit::RunResult& r) {
  return r.report ? r.report->string("reason").value_or("<none>") : "<no report>";
}

// -1 stands for both an absent report and an absent key. The counts and scene numbers expected
// below are 0 or more, so it fails those equality checks.
int64_t Field(const kit::RunResult& r, const char* key) {
  return r.report ? r.report->integer(key).value_or(-1) : -1;
}

// An image without pixels counts as black, so a caller has to check the size separately.
bool AllBlack(const kit::RgbImage& im) {
  for (const kit::Rgb& p : im.pixels) {
    if (!(p == kit::Rgb{})) return false;
  }
  return true;
}

TEST(ShellRun, UnreadableSceneListEndsBeforeAnyWindow) {
  struct Case {
    const char* what;
    bool write;
    int lastIndex;  // the count word of the list; -1 keeps the written one
  };
  const Case cases[] = {
      {"no scene.scn", false, -1},
      {"a scene.scn promising more records than it holds", true, 5},
  };
  for (const Case& c : cases) {
    kit::GameDir dir;
    if (c.write) {
      kit::SceneList list;
      // No record is added to this list, so a count word of 5 promises records that the file does
      // not hold.
      if (c.lastIndex >= 0) list.lastIndex(c.lastIndex);
      dir.writeSceneList(list);
    }
    const kit::RunResult r = kit::RunHost(dir, {.frames = 5});
    // ok() holds even for a run that ends on fatal data. It says nothing about how the game ended,
    // which is why the reason and the status are checked on their own.
    ASSERT_TRUE(r.ok()) << c.what << "\n" << r.describe();
    EXPECT_EQ(r.exitStatus, 0) << c.what;
    EXPECT_EQ(Reason(r), "fatal-data") << c.what;
    EXPECT_EQ(Field(r, "passes"), 0) << c.what << ": no window, no loop";
    EXPECT_EQ(Field(r, "frames"), 0) << c.what;
    const std::vector<kit::MessageLine> m = r.parsedMessages();
    // Fatal on failure, because m[0] is read next.
    ASSERT_EQ(m.size(), 1u) << c.what;
    EXPECT_EQ(m[0].icon, "warning");
    EXPECT_EQ(m[0].caption, kCaption);
    EXPECT_EQ(m[0].text, "シーンファイルが開けませんでした。\nアプリケーションを終了します。")
        << c.what;
  }
}

TEST(ShellRun, FramesLimitEndsWithStatusThreeInSceneOne) {
  kit::GameDir dir;
  WriteGame(dir, kit::SceneList().setting(kit::kSettingTitle, "Fixture title"));
  const kit::RunResult r = kit::RunHost(dir, {.frames = 4});
  ASSERT_TRUE(r.ok()) << r.describe();
  // The frame limit is told apart by its exit status too: the other ends tested here give 0.
  EXPECT_EQ(r.exitStatus, 3);
  EXPECT_EQ(Reason(r), "frames");
  EXPECT_EQ(Field(r, "frames"), 4);
  EXPECT_EQ(Field(r, "scene"), 1);
  EXPECT_EQ(r.report->string("title").value_or(""), "Fixture title");
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(r.messages.empty()) << r.messages.front();
}

TEST(ShellRun, ProgressLinesAndStartFrameComeFirstAtTheScreenSize) {
  kit::GameDir dir;
  WriteGame(dir, kit::SceneList()
                     .setting(kit::kSettingScreenWidth, "320")
                     .setting(kit::kSettingScreenHeight, "240"));
  const kit::RunResult r = kit::RunHost(dir, {.frames = 2, .dumpFrames = true});
  ASSERT_TRUE(r.ok()) << r.describe();
  // Six progress lines of the screen set-up, the black frame of the first start pass, then at
  // least one present per game frame.
  ASSERT_GE(r.frames.size(), 6u + 1u + 2u);
  // Covers presents 1 to 7: indices 0 to 5 are the progress lines and index 6 is the black start
  // frame.
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(r.frames[i].width, 320) << "present " << i + 1;
    EXPECT_EQ(r.frames[i].height, 240) << "present " << i + 1;
  }
  // Each progress line is dark grey text on black in the strip at the bottom left.
  for (size_t i = 0; i < 6; ++i) {
    const kit::RgbImage& im = r.frames[i];
    int ink = 0;
    bool outside = false;
    for (int y = 0; y < im.height; ++y) {
      for (int x = 0; x < im.width; ++x) {
        const kit::Rgb p = im.at(x, y);
        if (p == kit::Rgb{}) continue;
        ++ink;
        // With a height of 240 the strip is rows 227 to 238, from column 4 on, with no limit to
        // the right. Ink must also be a pure grey of at most 0x40: (64, 64, 64) passes, while (64,
        // 64, 65) counts as outside.
        if (y < 240 - 13 || y > 240 - 2 || x < 4 || p.r > 0x40 || p.r != p.g || p.g != p.b) {
          outside = true;
        }
      }
    }
    // Needed beside the strip check, which a wholly black frame would pass as well.
    EXPECT_GT(ink, 0) << "present " << i + 1;
    EXPECT_FALSE(outside) << "present " << i + 1;
  }
  EXPECT_TRUE(AllBlack(r.frames[6]));
}

TEST(ShellRun, EachEndReportsItsReason) {
  struct Case {
    const char* what;
    std::vector<std::string> input;
    const char* widthSetting;
    const char* reason;
    int status;
  };
  // The key numbers follow the case names: 1 is Esc, and 0x38 followed by 0x3E is Alt held while
  // F4 goes down. Alt+F4 is expected to report the same reason as Esc, while the close box has its
  // own.
  const Case cases[] = {
      {"Esc after the scene loaded", {"2 key down 1"}, "640", "esc", 0},
      {"Alt+F4 after the scene loaded", {"2 key down 0x38", "2 key down 0x3E"}, "640", "esc", 0},
      {"the close box", {"2 close"}, "640", "close", 0},
      {"a screen that cannot be made", {}, "0", "fatal-screen", 0},
  };
  for (const Case& c : cases) {
    kit::GameDir dir;
    WriteGame(dir, kit::SceneList().setting(kit::kSettingScreenWidth, c.widthSetting));
    const kit::RunResult r = kit::RunHost(dir, {.frames = 10, .input = c.input});
    ASSERT_TRUE(r.ok()) << c.what << "\n" << r.describe();
    EXPECT_EQ(Reason(r), c.reason) << c.what;
    EXPECT_EQ(r.exitStatus, c.status) << c.what;
    // Stopping short of the limit of 10 shows that the input or the failure ended the run and not
    // the frame count.
    EXPECT_LT(Field(r, "frames"), 10) << c.what;
  }
}

TEST(ShellRun, ScreenFailureShowsItsMessage) {
  kit::GameDir dir;
  WriteGame(dir, kit::SceneList().setting(kit::kSettingScreenWidth, "0"));
  const kit::RunResult r = kit::RunHost(dir, {.frames = 10});
  ASSERT_TRUE(r.ok()) << r.describe();
  const std::vector<kit::MessageLine> m = r.parsedMessages();
  ASSERT_FALSE(m.empty());
  // Looks at the last message only, so others may come before it.
  EXPECT_EQ(m.back().text, "スクリーンの初期化に失敗しました。\nアプリケーションを終了します。");
  EXPECT_EQ(Field(r, "frames"), 0);
}

}  // namespace
