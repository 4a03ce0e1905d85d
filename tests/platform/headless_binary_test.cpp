/*
 * Runs the headless host as a whole program through kit::RunHost and checks how it ends. Each test
 * fills a RunOptions, runs it against a GameDir and compares the exit status with the output text
 * or the report. The tests tell three statuses apart: 0 for informational options, 1 for misuse or
 * exhausted input, 3 for the frame limit. Since 1 has two causes, the report decides which one it
 * was.
 */
#include <gtest/gtest.h>

#include "kit/event_file.h"
#include "kit/game_dir.h"
#include "kit/host_runner.h"
#include "kit/scene_list.h"

namespace plat {
namespace {

// The smallest game: the window setting, so no question is asked, and a first scene without
// events.
void WriteGame(const kit::GameDir& dir) {
  kit::SceneList list;
  list.add(1, kit::kKindEventFile, "scene1.evt");
  dir.writeSceneList(list);
  dir.writeEventFile("scene1.evt", kit::EventFile{});
}

TEST(HeadlessBinary, MisuseEndsWithStatusOne) {
  struct Case {
    const char* name;
    std::vector<std::string> harness;
    std::vector<std::string> input;
  };
  // The last case has no bad option: its first input line is valid, so it is the second, "2 jump",
  // that must end the run.
  const Case cases[] = {
      {"unknown option", {"--bogus"}, {}},
      {"bad desktop", {"--desktop", "640x480"}, {}},
      {"bad frame count", {"--frames", "0"}, {}},
      {"unknown failable call", {"--fail", "NoSuchCall"}, {}},
      {"bad call number", {"--fail", "CreateWindow#0"}, {}},
      {"bad input line", {}, {"1 key down 1", "2 jump"}},
  };
  for (const Case& c : cases) {
    kit::GameDir dir;
    WriteGame(dir);
    kit::RunOptions o;
    o.harness = c.harness;
    o.input = c.input;
    o.limit = std::chrono::milliseconds(20000);
    const kit::RunResult r = kit::RunHost(dir, o);
    // ok() is separate from the exit status: here it must hold although the program returns 1.
    ASSERT_TRUE(r.ok()) << c.name << ": " << r.describe();
    EXPECT_EQ(r.exitStatus, 1) << c.name << ": " << r.describe();
    EXPECT_FALSE(r.stderrText.empty()) << c.name;
    // Misuse leaves no report, while running out of input also exits with 1 but does write one.
    EXPECT_FALSE(r.report.has_value()) << c.name;
  }
}

TEST(HeadlessBinary, HelpAndFailListEndWithStatusZero) {
  // No WriteGame here: both options must be answered without a scene list in the directory.
  kit::GameDir dir;
  kit::RunOptions o;
  o.harness = {"--help"};
  kit::RunResult r = kit::RunHost(dir, o);
  ASSERT_TRUE(r.ok()) << r.describe();
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_NE(r.stdoutText.find("--dump-events"), std::string::npos);

  o.harness = {"--fail", "list"};
  r = kit::RunHost(dir, o);
  ASSERT_TRUE(r.ok()) << r.describe();
  EXPECT_EQ(r.exitStatus, 0);
  // The tab after each name makes the match cover the end of the name, so a longer name with the
  // same beginning does not count.
  for (const char* n : {"CreateWindow\t", "LoadModule\t", "RegisterClass\t", "StartProgram\t"}) {
    EXPECT_NE(r.stdoutText.find(n), std::string::npos) << n << " in\n" << r.stdoutText;
  }
}

TEST(HeadlessBinary, FramesLimitEndsWithStatusThree) {
  kit::GameDir dir;
  WriteGame(dir);
  kit::RunOptions o;
  o.frames = 3;
  o.engineOptions = "-no3d";
  const kit::RunResult r = kit::RunHost(dir, o);
  ASSERT_TRUE(r.ok()) << r.describe();
  EXPECT_EQ(r.exitStatus, 3) << r.describe();
  ASSERT_TRUE(r.report.has_value()) << r.describe();
  EXPECT_EQ(r.report->string("reason"), "frames");
  EXPECT_EQ(r.report->integer("frames"), 3);
}

TEST(HeadlessBinary, RunningOutOfScriptedInputEndsWithStatusOne) {
  kit::GameDir dir;
  WriteGame(dir);
  kit::RunOptions o;
  o.input = {"2 activate 0"};  // the engine then waits for a message that never comes
  o.engineOptions = "-no3d";
  const kit::RunResult r = kit::RunHost(dir, o);
  ASSERT_TRUE(r.ok()) << r.describe();
  EXPECT_EQ(r.exitStatus, 1) << r.describe();
  ASSERT_TRUE(r.report.has_value()) << r.describe();
  EXPECT_EQ(r.report->string("reason"), "harness");
}

}  // namespace
}  // namespace plat
