// Whole runs that end from inside a scene: a script's quit command at a chosen frame, and Esc,
// which the shell refuses until the scene has loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit.h"

namespace {

// Command numbers and variable slots as scripts store them.
constexpr int32_t kCmdLoop = 16;
constexpr int32_t kCmdQuit = 37;
constexpr int32_t kCmdEnd = 8;
constexpr int32_t kSlotL0 = 300;
constexpr int32_t kMoveScriptOnly = 3;
constexpr int kDikEscape = 1;

std::string Reason(const kit::RunResult& r) {
  return r.report ? r.report->string("reason").value_or("<none>") : "<no report>";
}

int64_t Field(const kit::RunResult& r, const char* key) {
  return r.report ? r.report->integer(key).value_or(-1) : -1;
}

// Scene 1: event 0 runs the script of container 1, which counts its runs in l0 and quits on
// run k (k >= 1). The container stays below the live states, as data records do.
void WriteQuitGame(const kit::GameDir& dir, int k) {
  kit::Script script;
  script.add(kCmdLoop, kSlotL0, k - 1, 2, 0);  // below k - 1: count and jump to the end
  script.add(kCmdQuit);
  script.add(kCmdEnd);
  kit::EventFile events;
  events.events.push_back(kit::Character().set("moveKind", kMoveScriptOnly).set("scriptEvent", 1));
  events.events.push_back(kit::ScriptContainer(script).state(kit::kStateRemoved));
  dir.writeSceneList(kit::SceneList().add(1, kit::kKindEventFile, "scene1.evt"));
  dir.writeEventFile("scene1.evt", events);
}

TEST(RuntimeSceneEnd, QuitCommandEndsTheRunAfterExactlyItsFrame) {
  for (const int k : {1, 2, 7}) {
    kit::GameDir dir;
    WriteQuitGame(dir, k);
    const kit::RunResult r = kit::RunHost(dir, {.frames = k + 20});
    ASSERT_TRUE(r.ok()) << "k " << k << "\n" << r.describe();
    EXPECT_EQ(r.exitStatus, 0) << "k " << k;
    EXPECT_EQ(Reason(r), "quit") << "k " << k;
    EXPECT_EQ(Field(r, "frames"), k) << "k " << k;
    EXPECT_EQ(Field(r, "scene"), 1) << "k " << k;
    EXPECT_EQ(Field(r, "messages"), 0) << "k " << k;
    EXPECT_TRUE(r.messages.empty()) << "k " << k << ": " << r.messages.front();
  }
}

TEST(RuntimeSceneEnd, EscIsRefusedUntilTheLoadEndsAndEndsTheRunRightAfter) {
  constexpr int kFrames = 4;
  constexpr int64_t kStartPasses = 2;  // set-up with one black frame, then the hand-over
  const std::string esc = " key down " + std::to_string(kDikEscape);
  kit::GameDir dir;
  WriteQuitGame(dir, 1000);
  const kit::RunResult plain = kit::RunHost(dir, {.frames = kFrames});
  ASSERT_TRUE(plain.ok()) << plain.describe();
  ASSERT_EQ(Reason(plain), "frames");
  const int64_t loaderPasses = Field(plain, "loaderPasses");
  ASSERT_GE(loaderPasses, 1);

  for (int64_t pass = 1; pass <= kStartPasses + loaderPasses; ++pass) {
    const kit::RunResult r =
        kit::RunHost(dir, {.frames = kFrames, .input = {"P " + std::to_string(pass) + esc}});
    ASSERT_TRUE(r.ok()) << "pass " << pass << "\n" << r.describe();
    EXPECT_EQ(r.exitStatus, 3) << "pass " << pass;
    EXPECT_EQ(Reason(r), "frames") << "pass " << pass;
    EXPECT_EQ(Field(r, "frames"), kFrames) << "pass " << pass;
    EXPECT_EQ(Field(r, "passes"), Field(plain, "passes")) << "pass " << pass;
    EXPECT_EQ(Field(r, "loaderPasses"), loaderPasses) << "pass " << pass;
    EXPECT_TRUE(r.messages.empty()) << "pass " << pass;
  }

  // The pass after the last loader pass runs game frame 1; its key is handled in the message
  // drain, before the frame. A key for game frame 2 comes right after frame 1.
  struct After {
    std::string line;
    int64_t frames;
  };
  const After after[] = {{"P " + std::to_string(kStartPasses + loaderPasses + 1) + esc, 0},
                         {"2" + esc, 1}};
  for (const After& a : after) {
    const kit::RunResult r = kit::RunHost(dir, {.frames = kFrames, .input = {a.line}});
    ASSERT_TRUE(r.ok()) << a.line << "\n" << r.describe();
    EXPECT_EQ(r.exitStatus, 0) << a.line;
    EXPECT_EQ(Reason(r), "esc") << a.line;
    EXPECT_EQ(Field(r, "frames"), a.frames) << a.line;
    EXPECT_EQ(Field(r, "loaderPasses"), loaderPasses) << a.line;
    EXPECT_TRUE(r.messages.empty()) << a.line;
  }
}

}  // namespace
