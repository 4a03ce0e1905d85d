// The input variables: game keys, pads 1 and 2, hold counters, and the combined inputs that OR
// the replayed flags, the keys and pad 1. All of them ignore writes.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/vars_fixture.h"

namespace tsl::test {
namespace {

// Where the input layer and the replay step keep what these variables read.
struct InputFixture : VarsFixture {
  InputState& in() { return e.shell.input; }
  void Key(int k, int held) { in().gameKeys[k] = held; }  // up, right, down, left, Sp, Sh, Z, X, C
  void Axis(int pad, int axis, int v) { in().padTable.pads[pad].axes[axis] = v; }
  void Logical(int pad, int button, int v) { in().padTable.pads[pad].logical[button - 1] = v; }
  void Physical(int pad, int button, int v) { in().padTable.pads[pad].physical[button] = v; }
  void Counter(int k, int v) { in().holdCounters[k] = v; }
  // Up, right, down, left, buttons 1..12; the replay step keeps them.
  void Replay(int k, int v) { e.runtime.vars.backstops.replayFlags[k] = v; }
  // Every input slot reads the same before and after a write to every one of them.
  void ExpectWritesIgnored() {
    std::vector<int> slots;
    for (int s = 80; s <= 88; ++s) slots.push_back(s);
    for (int s = 600; s <= 629; ++s) slots.push_back(s);
    for (int s = 640; s <= 678; ++s) slots.push_back(s);
    std::vector<float> before;
    for (int s : slots) before.push_back(Get(s));
    for (int s : slots) Set(s, 1234.0f);
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(Get(slots[i]), before[i]) << slots[i];
  }
};

TEST(VarsInput, EachGameKeyHasItsSlot) {
  for (int k = 0; k < 9; ++k) {
    InputFixture f;
    f.Key(k, 1);
    for (int s = 600; s <= 608; ++s) EXPECT_EQ(f.Get(s), s - 600 == k ? 1.0f : 0.0f) << k << s;
    EXPECT_EQ(f.Get(84), k == 4 ? 1.0f : 0.0f) << "sKeyJSp is the Space key alone";
    f.ExpectWritesIgnored();
  }
}

TEST(VarsInput, PadDirectionsButtonsAndAxesReadPads1And2) {
  for (int pad : {1, 2}) {
    const int base = pad == 1 ? 610 : 620;
    const int axes = pad == 1 ? 640 : 650;
    InputFixture f;
    f.Axis(pad, 0, -5);   // left
    f.Axis(pad, 1, 900);  // down
    for (int a = 2; a < 10; ++a) f.Axis(pad, a, 100 * a - 1);
    f.Logical(pad, 2, 1);
    f.Logical(pad, 4, 1);
    f.Logical(pad, 5, 1);                                   // not read by these slots
    const float kExpected[] = {0, 0, 1, 1, 0, 0, 1, 0, 1};  // U R D L, (none), B1..B4
    for (int k = 0; k < 9; ++k) {
      if (k == 4) continue;
      EXPECT_EQ(f.Get(base + k), kExpected[k]) << "pad " << pad << " slot " << base + k;
    }
    EXPECT_EQ(f.Get(axes + 0), -5.0f);
    EXPECT_EQ(f.Get(axes + 1), 900.0f);
    for (int a = 2; a < 10; ++a) EXPECT_EQ(f.Get(axes + a), 100.0f * a - 1) << a;
    // The other pad reads nothing of this one.
    const int otherBase = pad == 1 ? 620 : 610;
    for (int k = 0; k < 10; ++k) EXPECT_EQ(f.Get(otherBase + k), 0.0f) << otherBase + k;
    f.ExpectWritesIgnored();
  }
}

TEST(VarsInput, PressedButtonNumberNeedsExactlyOneButton) {
  const struct {
    std::vector<int> pressed;
    float reads;
  } kCases[] = {{{}, 0}, {{0}, 1}, {{11}, 12}, {{3, 5}, 0}, {{4}, 5}, {{0, 1, 2}, 0}};
  for (const auto& k : kCases) {
    for (int pad : {1, 2}) {
      InputFixture f;
      for (int b : k.pressed) f.Physical(pad, b, 1);
      EXPECT_EQ(f.Get(pad == 1 ? 619 : 629), k.reads) << pad;
      EXPECT_EQ(f.Get(pad == 1 ? 629 : 619), 0.0f) << pad;
    }
  }
}

TEST(VarsInput, CombinedInputsOrTheReplayTheKeysAndPad1) {
  struct Source {
    const char* name;
    bool counts;
    void (*apply)(InputFixture&, int k);  // k: 0..3 directions, 4..7 buttons 1..4
  };
  const Source kSources[] = {
      {"replay", true, [](InputFixture& f, int k) { f.Replay(k, 1); }},
      {"key", true, [](InputFixture& f, int k) { f.Key(k < 4 ? k : k + 1, 1); }},
      {"pad 1", true,
       [](InputFixture& f, int k) {
         const int axis[] = {1, 0, 1, 0};
         const int sign[] = {-1, 1, 1, -1};
         if (k < 4)
           f.Axis(1, axis[k], 500 * sign[k]);
         else
           f.Logical(1, k - 3, 1);
       }},
      {"pad 2 does not count", false,
       [](InputFixture& f, int k) {
         f.Axis(2, 0, k % 2 ? 500 : -500);
         f.Axis(2, 1, k % 2 ? 500 : -500);
         if (k >= 4) f.Logical(2, k - 3, 1);
       }},
  };
  const int kSlots[] = {80, 81, 82, 83, 85, 86, 87, 88};
  for (const Source& src : kSources) {
    for (int k = 0; k < 8; ++k) {
      InputFixture f;
      src.apply(f, k);
      for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(f.Get(kSlots[j]), src.counts && j == k ? 1.0f : 0.0f)
            << src.name << " input " << k << " slot " << kSlots[j];
      }
    }
  }
}

TEST(VarsInput, HoldCountersAndPressedThisFrame) {
  InputFixture f;
  const int kCounts[] = {1, 2, 0, 7, 1, 0, 3, 1, 100};
  for (int k = 0; k < 9; ++k) f.Counter(k, kCounts[k]);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(f.Get(670 + k), float(kCounts[k])) << k;
    EXPECT_EQ(f.Get(660 + k), kCounts[k] == 1 ? 1.0f : 0.0f) << k;
  }
  f.ExpectWritesIgnored();
}

}  // namespace
}  // namespace tsl::test
