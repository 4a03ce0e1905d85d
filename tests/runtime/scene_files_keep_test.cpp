/*
 * Checks what survives a scene change in the event array. Each case sets up an old scene's events,
 * calls KeepEventLocals, swaps in the new scene's events and calls RestoreEventLocals; the data
 * waits in Scene().keep between the two calls. Flagged events carry over only their locals, while
 * kept arrays carry over their whole body. Every body is filled with one byte value, so the bytes
 * show which scene they came from.
 */
#include <gtest/gtest.h>

#include "runtime/scene_files/event_keep.h"
#include "runtime/scene_files_fixture.h"

namespace tsl::test {
namespace {

// Body offsets of the keep flag and of the four groups of locals.
constexpr size_t kDataCp = 0x03c;
// The first group covers only 48 bytes, so 0x118 to 0x147 must not be carried over. The other
// three groups follow each other without a gap from 0x148 to 0x3c8.
constexpr size_t kF0 = 0x0e8, kB0 = 0x148, kI0 = 0x248, kL0 = 0x348, kLocalsEnd = 0x3c8;

// The fill has to come before the flag, which it would otherwise overwrite.
EventRecord Event(int32_t state, int32_t kind, int32_t dataCp, uint8_t fill) {
  EventRecord r{};
  r.state = state;
  r.kind = kind;
  std::memset(r.body.raw, fill, sizeof r.body.raw);
  Poke32(r.body.raw + kDataCp, dataCp);
  return r;
}

// Whether the body holds `fill` in the locals and `other` everywhere else (the flag aside).
bool Holds(const EventRecord& r, uint8_t localsFill, uint8_t other) {
  for (size_t k = 0; k < sizeof r.body.raw; ++k) {
    // The flag never matches the fill pattern, because Event() sets it separately.
    if (k >= kDataCp && k < kDataCp + 4) continue;
    const bool local = (k >= kF0 && k < kF0 + 48) || (k >= kB0 && k < kLocalsEnd);
    if (r.body.raw[k] != (local ? localsFill : other)) return false;
  }
  return true;
}

using EventKeepTest = SceneFilesTest;

TEST_F(EventKeepTest, LocalsGoToLiveNonEmittersOfTheSameIndex) {
  struct Case {
    const char* what;
    EventRecord old, now;
    bool carried;
  };
  // State 300 is the lowest that passes on either side, and kinds 15 and 16 are refused on both.
  // The third case sets the flag on the new event only, which shows that the old event's flag
  // decides.
  const Case cases[] = {
      {"kept onto a live event", Event(400, 1, 1, 0xAA), Event(300, 1, 0, 0x11), true},
      {"any non-zero cDataCp", Event(300, 10, -7, 0xAA), Event(400, 4, 0, 0x11), true},
      {"cDataCp 0 keeps nothing", Event(400, 1, 0, 0xAA), Event(400, 1, 1, 0x11), false},
      {"an old event stopped below 300", Event(299, 1, 1, 0xAA), Event(400, 1, 0, 0x11), false},
      {"an old emitter", Event(400, 15, 1, 0xAA), Event(400, 1, 0, 0x11), false},
      {"an old paused emitter", Event(400, 16, 1, 0xAA), Event(400, 1, 0, 0x11), false},
      {"a new removed event", Event(400, 1, 1, 0xAA), Event(100, 1, 0, 0x11), false},
      {"a new emitter", Event(400, 1, 1, 0xAA), Event(400, 15, 0, 0x11), false},
      {"a new paused emitter", Event(400, 1, 1, 0xAA), Event(400, 16, 0, 0x11), false},
  };
  for (const Case& c : cases) {
    Reset();
    // The last element is the spare record, so each scene here has one event.
    Scene().events = {c.old, EventRecord{}};
    KeepEventLocals(E());
    Scene().events = {c.now, EventRecord{}};
    RestoreEventLocals(E());
    EXPECT_TRUE(Holds(Scene().events[0], c.carried ? 0xAA : 0x11, 0x11)) << c.what;
    EXPECT_FALSE(Scene().keep.exists) << c.what;
  }
}

TEST_F(EventKeepTest, OnlyIndexesInBothScenesAreRestored) {
  // Old scene: 3 kept events; new scene: 2 events; the spare of the new scene is untouched.
  Scene().events = {Event(400, 1, 1, 0xA0), Event(400, 1, 1, 0xA1), Event(400, 1, 1, 0xA2),
                    EventRecord{}};
  KeepEventLocals(E());
  // The spare has a live state and an accepted kind, so only the index limit keeps the locals of
  // old event 2 out of it.
  Scene().events = {Event(400, 1, 0, 0x10), Event(400, 1, 0, 0x11), Event(400, 1, 0, 0x12)};
  RestoreEventLocals(E());
  EXPECT_TRUE(Holds(Scene().events[0], 0xA0, 0x10));
  EXPECT_TRUE(Holds(Scene().events[1], 0xA1, 0x11));
  EXPECT_TRUE(Holds(Scene().events[2], 0x12, 0x12));  // the spare record
}

TEST_F(EventKeepTest, KeptArrayBodiesGoToArrayEventsBelowTheNewCount) {
  // Only kind 4 in state 201 is kept, which leaves out index 1 in state 400. The flags are 0, so
  // no locals are carried as well.
  Scene().events = {Event(201, 4, 0, 0xB0), Event(400, 4, 0, 0xB1), Event(201, 4, 0, 0xB2),
                    Event(201, 4, 0, 0xB3), EventRecord{}};
  KeepEventLocals(E());
  EXPECT_EQ(Scene().keep.arrayIndexes, (std::vector<int32_t>{0, 2, 3}));
  // New scene: 0 an array, 1 an array (its old one was not kept), 2 not an array; 3 beyond N.
  Scene().events = {Event(100, 4, 0, 0x10), Event(400, 4, 0, 0x11), Event(400, 1, 0, 0x12),
                    Event(201, 4, 0, 0x13)};
  RestoreEventLocals(E());
  // State 100 blocks the restoring of locals but not of an array body.
  EXPECT_TRUE(Holds(Scene().events[0], 0xB0, 0xB0));  // the whole body, whatever the state
  EXPECT_TRUE(Holds(Scene().events[1], 0x11, 0x11));
  EXPECT_TRUE(Holds(Scene().events[2], 0x12, 0x12));
  EXPECT_TRUE(Holds(Scene().events[3], 0x13, 0x13));
  EXPECT_TRUE(Scene().keep.arrayIndexes.empty());
}

TEST_F(EventKeepTest, NothingIsKeptWithoutAnEventArray) {
  KeepEventLocals(E());
  EXPECT_FALSE(Scene().keep.exists);
  Scene().events = {Event(400, 1, 0, 0x10), EventRecord{}};
  RestoreEventLocals(E());
  EXPECT_TRUE(Holds(Scene().events[0], 0x10, 0x10));
}

}  // namespace
}  // namespace tsl::test
