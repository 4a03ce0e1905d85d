// Variables that reach events through CurrentEventIndex: the running event's state and index,
// the absolute parent index, and the locals of the parent and of the action event.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/vars_fixture.h"

namespace tsl::test {
namespace {

constexpr int kNowSt = 8, kEvtID = 9, kParID = 55;

TEST(VarsRelatedEvents, ParentIndexIsRelativeToTheRunningEvent) {
  VarsFixture f;
  f.Running(10);
  EventBody& b = f.Ev(3).body;  // the body passed supplies cParent; the index is the running one
  b.character.cParent = -3;
  EXPECT_EQ(f.Get(b, kParID), 7.0f);
  f.Set(b, kParID, 12.0f);
  EXPECT_EQ(b.character.cParent, 2);
  f.Set(b, kParID, 3e9f);  // the indefinite value minus 10 wraps
  EXPECT_EQ(b.character.cParent, static_cast<int32_t>(0x80000000u - 10u));
}

TEST(VarsRelatedEvents, StateAndIndexAreTheRunningEventsWhateverBodyIsPassed) {
  VarsFixture f;
  f.Running(10);
  f.Ev(10).state = 300;
  EventBody& other = f.Ev(4).body;
  EXPECT_EQ(f.Get(other, kNowSt), 300.0f);
  f.Set(other, kNowSt, 100.9f);
  EXPECT_EQ(f.Ev(10).state, 100);
  EXPECT_EQ(f.Ev(4).state, kStateActive);
  EXPECT_EQ(f.Get(other, kEvtID), 10.0f);
  f.Set(other, kEvtID, 3.0f);
  EXPECT_EQ(f.e.runtime.eventStep.currentEventIndex, 10);

  f.Running(-1);  // no running event: reads 0, writes nothing
  EXPECT_EQ(f.Get(other, kNowSt), 0.0f);
  f.Set(other, kNowSt, 5.0f);
  for (int i = 0; i <= 20; ++i) EXPECT_NE(f.Ev(i).state, 5) << i;
}

// Slot of local K of each family, the field's offset in the body, and whether it is a float.
struct LocalFamily {
  int parentSlot, actionSlot, offset;
  bool isFloat;
};
constexpr LocalFamily kLocals[] = {
    {334, 366, 0x148, false},  // b0..b7
    {342, 374, 0x248, false},  // i0..i7
    {350, 382, 0x348, false},  // l0..l7
    {358, 390, 0x0e8, true},   // f0..f7
};

TEST(VarsRelatedEvents, ParentAndActionLocalsReadAndWriteTheOtherEvent) {
  VarsFixture f;
  f.Running(10);
  EventBody& passed = f.Ev(3).body;
  passed.character.cParent = -3;  // parent 7 (from the running event, not from 3)
  passed.character.cActEvt = 15;  // absolute
  for (const LocalFamily& fam : kLocals) {
    for (int k = 0; k < 8; ++k) {
      for (bool action : {false, true}) {
        const int slot = (action ? fam.actionSlot : fam.parentSlot) + k;
        EventBody& target = f.Ev(action ? 15 : 7).body;
        const float v = 0.5f + slot;
        f.Set(passed, slot, v);
        const float stored = fam.isFloat
                                 ? RawAt<float>(target, fam.offset + 4 * k)
                                 : static_cast<float>(RawAt<int32_t>(target, fam.offset + 4 * k));
        EXPECT_EQ(stored, fam.isFloat ? v : static_cast<float>(slot)) << slot;
        EXPECT_EQ(f.Get(passed, slot), stored) << slot;
      }
    }
  }
  // Only the two targets changed.
  for (int i : {3, 10}) {
    EXPECT_EQ(f.Char(i).b[0], 0) << i;
    EXPECT_EQ(f.Char(i).f[0], 0.0f) << i;
  }
}

TEST(VarsRelatedEvents, AnOtherEventOutsideTheArrayReadsZeroAndWritesNothing) {
  const struct {
    const char* name;
    int running, parent, action;
  } kCases[] = {
      {"parent below 0", 2, -3, -1},
      {"parent beyond the spare record", 18, 3, 21},
      {"index sum wraps", 10, 0x7FFFFFFF, 0x7FFFFFFF},
  };
  for (const auto& k : kCases) {
    VarsFixture f;  // 20 events and the spare record 20
    for (int i = 0; i <= 20; ++i) f.Char(i).b[0] = 1000 + i;
    f.Running(k.running);
    EventBody& passed = f.Ev(5).body;
    passed.character.cParent = k.parent;
    passed.character.cActEvt = k.action;
    std::vector<EventRecord> before = f.e.runtime.scene.events;
    for (int slot = 334; slot <= 397; ++slot) {
      EXPECT_EQ(f.Get(passed, slot), 0.0f) << k.name << " slot " << slot;
      f.Set(passed, slot, 77.0f);
    }
    EXPECT_EQ(std::memcmp(before.data(), f.e.runtime.scene.events.data(),
                          before.size() * sizeof(EventRecord)),
              0)
        << k.name;
  }
}

TEST(VarsRelatedEvents, TheSpareRecordIsInsideTheArray) {
  VarsFixture f;
  f.Running(18);
  EventBody& passed = f.Ev(18).body;
  passed.character.cParent = 2;  // 20: the spare record
  passed.character.cActEvt = 20;
  f.Set(passed, 334, 4.0f);
  f.Set(passed, 367, 6.0f);
  EXPECT_EQ(f.Char(20).b[0], 4);
  EXPECT_EQ(f.Char(20).b[1], 6);
}

}  // namespace
}  // namespace tsl::test
