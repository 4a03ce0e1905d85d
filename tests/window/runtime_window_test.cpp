// A scripted scene in the real program on a real display: a script's quit command ends it by
// itself, and Esc ends it once the scene has loaded. Skipped where there is no display.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "kit/kit.h"
#include "window_program.h"

namespace {

using window_test::Clock;
using window_test::Shell;

constexpr int32_t kCmdLoop = 16;
constexpr int32_t kCmdQuit = 37;
constexpr int32_t kCmdEnd = 8;
constexpr int32_t kSlotL0 = 300;
constexpr int32_t kMoveScriptOnly = 3;

constexpr auto kExitWait = std::chrono::seconds(15);
constexpr auto kEscRetry = std::chrono::milliseconds(200);

// Scene 1: event 0 runs the script of container 1, which counts its runs in l0 and quits on
// run k.
void WriteQuitGame(const kit::GameDir& dir, int k) {
  kit::Script script;
  script.add(kCmdLoop, kSlotL0, k - 1, 2, 0);
  script.add(kCmdQuit);
  script.add(kCmdEnd);
  kit::EventFile events;
  events.events.push_back(kit::Character().set("moveKind", kMoveScriptOnly).set("scriptEvent", 1));
  events.events.push_back(kit::ScriptContainer(script).state(kit::kStateRemoved));
  dir.writeSceneList(kit::SceneList().add(1, kit::kKindEventFile, "scene1.evt"));
  dir.writeEventFile("scene1.evt", events);
}

class RuntimeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = window_test::MissingDisplay(); !why.empty()) GTEST_SKIP() << why;
  }

  kit::GameDir dir_;
  window_test::WindowProgram program_;
};

TEST_F(RuntimeWindow, QuitCommandEndsTheProgramByItself) {
  WriteQuitGame(dir_, 60);
  ASSERT_TRUE(program_.Start(dir_.path()));
  const std::string id = program_.WaitForWindow();
  ASSERT_FALSE(id.empty()) << "no window appeared";
  // The game waits while its window is inactive.
  Shell("timeout 10 xdotool windowfocus --sync " + id + " 2>/dev/null");
  EXPECT_EQ(program_.WaitForExit(kExitWait), 0) << "the script's quit did not end the program";
}

TEST_F(RuntimeWindow, EscAfterTheLoadEndsTheProgram) {
  WriteQuitGame(dir_, 1000000);
  ASSERT_TRUE(program_.Start(dir_.path()));
  const std::string id = program_.WaitForWindow();
  ASSERT_FALSE(id.empty()) << "no window appeared";
  Shell("timeout 10 xdotool windowfocus --sync " + id);
  // Esc is refused while the scene loads, so it is sent again until the program ends.
  int status = -1;
  for (const auto end = Clock::now() + kExitWait; status < 0 && Clock::now() < end;) {
    Shell("xdotool key Escape");
    status = program_.WaitForExit(kEscRetry);
  }
  EXPECT_EQ(status, 0) << "Esc did not end the program";
}

}  // namespace
