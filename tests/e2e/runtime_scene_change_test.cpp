// A scene change by script: the next scene loads, and the locals of the events marked for keeping
// are carried to the events of the same index when those are live.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kit/kit.h"

namespace {

constexpr int32_t kCmdSetVar = 6;
constexpr int32_t kCmdChangeScene = 36;
constexpr int32_t kSlotL5 = 305;
constexpr int32_t kMoveScriptOnly = 3;

// f0 to f11, then b0 to l31 as one run of the body.
size_t Offset(const char* field) {
  return kit::FindCharacterField(field).value().offset;
}

void CopyLocals(const kit::Event& from, kit::Event& to) {
  const auto& body = from.body();
  const size_t f0 = Offset("f0");
  const size_t b0 = Offset("b0");
  const size_t l31End = Offset("l31") + 4;
  to.setBytes(f0, std::span(body).subspan(f0, Offset("f11") + 4 - f0));
  to.setBytes(b0, std::span(body).subspan(b0, l31End - b0));
}

// Distinct values in every local, so that a shifted or partial copy shows.
kit::Event WithLocals(kit::Event e, int seed) {
  for (int k = 0; k < 12; ++k) e.set("f" + std::to_string(k), seed + k * 0.25);
  for (int k = 0; k < 64; ++k) {
    e.set("b" + std::to_string(k), seed * 1000 + k);
    e.set("i" + std::to_string(k), -(seed * 1000 + k));
  }
  for (int k = 0; k < 32; ++k) e.set("l" + std::to_string(k), seed * 100000 + k);
  return e;
}

// A character of the new scene that its first frame leaves alone: stopped, and counted as run
// already so that the frame step does not initialise it.
kit::Event Resting(int32_t state, int32_t keepFlag, int seed) {
  return WithLocals(kit::Character().state(state).set("cScrCnt", 5).set("cDataCp", keepFlag), seed);
}

std::string Reason(const kit::RunResult& r) {
  return r.report ? r.report->string("reason").value_or("<none>") : "<no report>";
}

TEST(RuntimeSceneChange, NextSceneLoadsWithTheKeptLocalsOfLiveEvents) {
  kit::Script script;
  script.add(kCmdSetVar, kSlotL5, 0, 700);  // l5 := 7 at run time, after the file's value
  script.add(kCmdChangeScene, 2);

  // Scene 1, by index: 0 runs the script (kept), 1 stopped and kept, 2 live without the keep
  // flag, 3 kept but removed in scene 2, 4 flagged but removed, 5 the script container.
  std::vector<kit::Event> one = {
      WithLocals(
          kit::Character().set("moveKind", kMoveScriptOnly).set("scriptEvent", 5).set("cDataCp", 1),
          1),
      WithLocals(kit::Character().state(kit::kStateStopped).set("cDataCp", 1), 2),
      WithLocals(kit::Character(), 3),
      WithLocals(kit::Character().state(kit::kStateStopped).set("cDataCp", 1), 4),
      WithLocals(kit::Character().state(kit::kStateRemoved).set("cDataCp", 1), 5),
      kit::ScriptContainer(script).state(kit::kStateRemoved),
  };
  // Scene 2 has one event more; its keep flags play no part in the restore.
  const std::vector<kit::Event> two = {
      Resting(kit::kStateStopped, 0, 11), Resting(kit::kStateStopped, 1, 12),
      Resting(kit::kStateStopped, 1, 13), Resting(kit::kStateRemoved, 1, 14),
      Resting(kit::kStateStopped, 1, 15), Resting(kit::kStateStopped, 1, 16),
      Resting(kit::kStateStopped, 0, 17),
  };

  kit::GameDir dir;
  dir.writeSceneList(kit::SceneList()
                         .add(1, kit::kKindEventFile, "scene1.evt")
                         .add(2, kit::kKindEventFile, "scene2.evt"));
  dir.writeEventFile("scene1.evt", kit::EventFile{.events = one});
  dir.writeEventFile("scene2.evt", kit::EventFile{.events = two});

  // Game frame 1 is scene 1's only frame; game frame 2 is the first of scene 2.
  const kit::RunResult r =
      kit::RunHost(dir, {.frames = 3, .dumpEvents = true, .dumpEventsFrame = 2});
  ASSERT_TRUE(r.ok()) << r.describe();
  EXPECT_EQ(Reason(r), "frames");
  EXPECT_EQ(r.report->integer("scene").value_or(-1), 2);
  EXPECT_TRUE(r.messages.empty()) << r.messages.front();
  const std::optional<kit::EventImage> image = kit::ParseEventImage(r.events);
  ASSERT_TRUE(image.has_value()) << "dump of " << r.events.size() << " bytes";
  ASSERT_EQ(image->header[0], static_cast<int32_t>(two.size()));
  ASSERT_EQ(image->events.size(), two.size() + 1);

  one[0].set("l5", 7);
  const bool kept[] = {true, true, false, false, false, false, false};
  for (size_t i = 0; i < two.size(); ++i) {
    kit::Event expected = two[i];
    if (kept[i]) CopyLocals(one[i], expected);
    const kit::Bytes want = expected.record();
    const kit::Bytes got = image->events[i].record();
    if (got == want) continue;
    const auto at = std::mismatch(want.begin(), want.end(), got.begin()).first - want.begin();
    ADD_FAILURE() << "event " << i << (kept[i] ? " (kept)" : " (as loaded)")
                  << ": first difference at record byte " << at;
  }
}

}  // namespace
