// The frame's drain into the game keys and the pad records, the hold counters, key phases, and
// the release of keys and pads when the window is deactivated.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shell/input/input_codes.h"
#include "shell/input_fixture.h"

namespace tsl::test {
namespace {

void Queue(InputState& in, uint32_t code, uint32_t data, uint8_t device = 0) {
  InputQueue& q = in.queue;
  q.entries[q.count] = {code, data, 0, 0};
  q.device[q.count] = device;
  ++q.count;
  q.readPos = -1;
}

TEST(InputDrain, OnlyTheNineGameKeyCodesSetKeys) {
  // Key code -> index of the game key it drives (up, right, down, left, Space, Shift, Z, X, C).
  const int kWant[][2] = {{0xC8, 0}, {0xCD, 1}, {0xD0, 2}, {0xCB, 3}, {0x39, 4},
                          {0x2A, 5}, {0x2C, 6}, {0x2D, 7}, {0x2E, 8}};
  for (int code = 0; code < 256; ++code) {
    InputRig r(false);
    Queue(r.in, static_cast<uint32_t>(code), 0x80);
    DrainInput(r.e);
    int expected = -1;
    for (const auto& w : kWant) {
      if (w[0] == code) expected = w[1];
    }
    for (int k = 0; k < kGameKeyCount; ++k) {
      EXPECT_EQ(r.in.gameKeys[k], k == expected ? 1 : 0) << "code " << code << " key " << k;
    }
    if (expected >= 0) {
      Queue(r.in, static_cast<uint32_t>(code), 0);
      DrainInput(r.e);
      EXPECT_EQ(r.in.gameKeys[expected], 0) << "released " << code;
    }
  }
}

TEST(InputDrain, PadAxesByCodeAndEntriesWithoutARecordIgnored) {
  InputRig r(false);
  for (int a = 0; a < 10; ++a)
    Queue(r.in, 0x2000 + 4u * a, static_cast<uint32_t>(a * 100 - 450), 3);
  Queue(r.in, 0x2028, 77, 3);  // past POV 2: not a pad axis
  Queue(r.in, 0x2002, 77, 3);  // not an axis offset
  Queue(r.in, 0x2000, 55, 7);  // joystick 7 has no pad record
  Queue(r.in, 0x230, 0x80, 7);
  Queue(r.in, 0x1000, 66, 1);  // mouse codes are not pad input
  DrainInput(r.e);
  for (int a = 0; a < 10; ++a) EXPECT_EQ(r.in.padTable.pads[3].axes[a], a * 100 - 450) << a;
  for (int p = 0; p < kPadRecords; ++p) {
    if (p == 3) continue;
    for (int a = 0; a < 10; ++a) {
      EXPECT_EQ(r.in.padTable.pads[p].axes[a], 0) << p << " " << a;
    }
    for (int b = 0; b < 12; ++b) EXPECT_EQ(r.in.padTable.pads[p].logical[b], 0) << p;
  }
}

TEST(InputDrain, PhysicalButtonsDriveLogicalButtonsThroughTheirMasks) {
  const struct {
    int pad, button;
    uint32_t mask;
    std::vector<int> logical;  // logical buttons (1..12) that end pressed
  } kCases[] = {
      {2, 3, 9, {1, 4}},  // mask 9: bits 0 and 3
      {1, 0, 1, {1}},         {1, 11, 1u << 11, {12}},
      {6, 5, 0, {}},          {1, 2, 0xFFF, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {4, 1, 0xFFFFF000, {}},  // bits past logical button 12 drive nothing
  };
  for (const auto& c : kCases) {
    InputRig r(false);
    r.in.padTable.pads[c.pad].masks[c.button] = c.mask;
    Queue(r.in, 0x230u + c.button, 0x80, static_cast<uint8_t>(c.pad));
    DrainInput(r.e);
    const PadRecord& p = r.in.padTable.pads[c.pad];
    EXPECT_EQ(p.physical[c.button], 1) << c.pad << " " << c.button;
    for (int k = 1; k <= 12; ++k) {
      const bool want = std::find(c.logical.begin(), c.logical.end(), k) != c.logical.end();
      EXPECT_EQ(p.logical[k - 1], want ? 1 : 0) << "pad " << c.pad << " logical " << k;
    }
    Queue(r.in, 0x230u + c.button, 0, static_cast<uint8_t>(c.pad));
    DrainInput(r.e);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(p.logical[k], 0) << "released " << k;
  }
  // Buttons 12 to 31 are read but drive no pad button.
  InputRig r(false);
  Queue(r.in, 0x23C, 0x80, 1);
  Queue(r.in, 0x24F, 0x80, 1);
  DrainInput(r.e);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(r.in.padTable.pads[1].physical[k], 0);
    EXPECT_EQ(r.in.padTable.pads[1].logical[k], 0);
  }
  // Out-of-range calls from scripts do nothing.
  ApplyPadButton(r.e, 7, 0, 1);
  ApplyPadButton(r.e, 1, 12, 1);
  ApplyPadButton(r.e, -1, 0, 1);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(r.in.padTable.pads[1].logical[k], 0);
}

TEST(InputHoldCounters, CountFramesHeldByKeyOrPadOne) {
  enum Input { kUp, kRight, kDown, kLeft, kSpace, kB1, kB2, kB3, kB4 };
  struct Frame {
    std::vector<std::pair<uint32_t, uint32_t>> entries;  // code, data (pad entries: device 1)
    int counter;
    int want;
  };
  const struct {
    const char* name;
    std::vector<Frame> frames;
  } kCases[] = {
      {"up key 3 frames then released",
       {{{{0xC8, 0x80}}, kUp, 1}, {{}, kUp, 2}, {{}, kUp, 3}, {{{0xC8, 0}}, kUp, 0}}},
      {"pad 1 axis y -1 is up", {{{{0x2004, static_cast<uint32_t>(-1)}}, kUp, 1}, {{}, kUp, 2}}},
      {"pad 1 axis y +1 is down", {{{{0x2004, 1}}, kDown, 1}, {{{0x2004, 0}}, kDown, 0}}},
      {"pad 1 axis x +1 is right", {{{{0x2000, 1}}, kRight, 1}}},
      {"pad 1 axis x -1 is left", {{{{0x2000, static_cast<uint32_t>(-1)}}, kLeft, 1}}},
      {"Space key", {{{{0x39, 0x80}}, kSpace, 1}, {{}, kSpace, 2}}},
      {"pad 1 button 1 is B1", {{{{0x230, 0x80}}, kB1, 1}}},
      {"left Shift is B1", {{{{0x2A, 0x80}}, kB1, 1}}},
      {"Z is B2", {{{{0x2C, 0x80}}, kB2, 1}}},
      {"X is B3", {{{{0x2D, 0x80}}, kB3, 1}}},
      {"C is B4", {{{{0x2E, 0x80}}, kB4, 1}}},
      {"pad 1 button 4 is B4", {{{{0x233, 0x80}}, kB4, 1}}},
      {"pad 1 button 5 is no B button", {{{{0x234, 0x80}}, kB4, 0}}},
      {"right Shift is not B1", {{{{0x36, 0x80}}, kB1, 0}}},
  };
  for (const auto& c : kCases) {
    InputRig r(false);
    for (size_t f = 0; f < c.frames.size(); ++f) {
      r.in.queue.count = 0;
      for (const auto& [code, data] : c.frames[f].entries) {
        Queue(r.in, code, data, code >= 0x200 ? 1 : 0);
      }
      DrainInput(r.e);
      UpdateHoldCounters(r.e);
      EXPECT_EQ(r.in.holdCounters[c.frames[f].counter], c.frames[f].want)
          << c.name << ", frame " << f + 1;
    }
  }
  // A second pad's stick counts for nothing.
  InputRig r(false);
  r.in.padTable.pads[2].axes[1] = -1000;
  r.in.padTable.pads[2].logical[0] = 1;
  UpdateHoldCounters(r.e);
  for (int k = 0; k < kHoldCounters; ++k) EXPECT_EQ(r.in.holdCounters[k], 0) << k;
}

TEST(InputKeyPhase, FourPhasesFromTheKeyState) {
  const struct {
    bool down;
    int before, after;
  } kCases[] = {{true, 0, 1},  {true, 1, 3},  {true, 3, 3},  {true, 2, 3},
                {false, 3, 2}, {false, 1, 2}, {false, 2, 0}, {false, 0, 0}};
  for (const auto& c : kCases) {
    InputRig r(false);
    r.host.InputKey(0x39, c.down, false);  // Space, virtual key 0x20
    int state = c.before;
    vnSystem::KeyPhase(r.e, 0x20, state);
    EXPECT_EQ(state, c.after) << c.down << " from " << c.before;
  }
}

TEST(InputDeactivation, ClearsGameKeysAndPadsButKeepsMasks) {
  InputRig r;
  vnSystem::AcquireDevices(r.e, true);
  r.host.InputKey(0xC8, true, false);
  r.host.InputKey(0x2E, true, false);
  vnSystem::PollInput(r.e);
  DrainInput(r.e);
  UpdateHoldCounters(r.e);
  PadRecord& pad = r.in.padTable.pads[1];
  pad.axes[0] = 1000;
  pad.axes[8] = 9000;
  pad.physical[2] = 1;
  pad.logical[2] = 1;
  pad.masks[2] = 0x30;
  ASSERT_EQ(r.in.holdCounters[0], 1);

  // The window loses the keyboard while the keys are held; their releases are never reported.
  ClearGameKeys(r.e);
  vnSystem::AcquireDevices(r.e, false);
  r.host.InputKey(0xC8, false, false);
  r.host.InputKey(0x2E, false, false);
  for (int k = 0; k < kGameKeyCount; ++k) EXPECT_EQ(r.in.gameKeys[k], 0) << k;
  for (const PadRecord& p : r.in.padTable.pads) {
    for (int a = 0; a < kPadAxes; ++a) EXPECT_EQ(p.axes[a], 0);
    for (int b = 0; b < kPadButtons; ++b) EXPECT_EQ(p.physical[b] | p.logical[b], 0);
  }
  EXPECT_EQ(pad.masks[2], 0x30u);
  EXPECT_EQ(pad.masks[3], 1u << 3);

  // Back in front: the releases made meanwhile are gone and the counters have followed.
  r.e.shell.window.active = 1;
  vnSystem::AcquireDevices(r.e, true);
  r.Pass();
  for (int k = 0; k < kHoldCounters; ++k) EXPECT_EQ(r.in.holdCounters[k], 0) << k;
}

}  // namespace
}  // namespace tsl::test
