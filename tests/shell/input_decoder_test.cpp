// Decoding the queue's entries into input events, and what one poll puts into the queue from
// the keyboard, the mouse and the joysticks.
#include <gtest/gtest.h>

#include <vector>

#include "shell/input/input_codes.h"
#include "shell/input_fixture.h"

namespace tsl::test {
namespace {

// One queue entry together with its device number, which the queue keeps in a parallel array. The
// case tables initialise it by position, so the field order has to stay code, data, time, device.
struct Queued {
  uint32_t code, data, time;
  uint8_t device;
};

// Replaces the queue's contents and rewinds it: readPos -1 means that nothing has been read yet,
// the same value a poll leaves behind. There is no check against the queue's size, so callers keep
// their lists short.
void Fill(InputState& in, const std::vector<Queued>& entries) {
  in.queue.count = 0;
  for (const Queued& q : entries) {
    in.queue.entries[in.queue.count] = {q.code, q.data, q.time, 0};
    in.queue.device[in.queue.count] = q.device;
    ++in.queue.count;
  }
  in.queue.readPos = -1;
}

// Collects events until the decoder returns false. NextInputEvent publishes into the one shared
// r.in.event, so each event is copied out before the next call overwrites it. The guard stops the
// loop after 1000 events if the decoder never reports an end.
std::vector<InputEvent> Drain(InputRig& r) {
  std::vector<InputEvent> out;
  for (int guard = 0; guard < 1000 && vnSystem::NextInputEvent(r.e); ++guard) {
    out.push_back(r.in.event);
  }
  return out;
}

TEST(InputDecoder, EntriesBecomeEventsByCodeRange) {
  const struct {
    // Below 0x1000 bit 7 of the data decides between pressed and released: 0x80 and 0x81 give
    // value 1, while 0x7F gives 0 although other bits are set.
    Queued entry;
    // The age is the frame stamp minus the entry's time in unsigned 32-bit milliseconds, then
    // turned into seconds. 1005 - 1000 gives 0.005, and 0x10 - 0xFFFFFFF0 wraps to 0x20, or 32 ms,
    // which gives the right age across a timer overflow.
    uint32_t frameStamp;
    InputEvent want;
  } kCases[] = {
      {{0x2C, 0x80, 1000, 0}, 1000, {1, 0, 0x2C, 1, 0.0f}},
      {{0x2C, 0x00, 1000, 0}, 1005, {1, 0, 0x2C, 0, 0.005f}},
      {{0xFF, 0x81, 0, 0}, 0, {1, 0, 0xFF, 1, 0.0f}},
      {{0x10C, 0x80, 0, 0}, 0, {2, 0, 0x10C, 1, 0.0f}},
      {{0x10F, 0x7F, 0, 0}, 0, {2, 0, 0x10F, 0, 0.0f}},
      {{0x230, 0x80, 0, 3}, 0, {3, 3, 0x230, 1, 0.0f}},
      {{0x24F, 0x00, 0, 16}, 0, {3, 16, 0x24F, 0, 0.0f}},
      {{0x0FFF, 0x80, 0, 0}, 0, {3, 0, 0x0FFF, 1, 0.0f}},
      // From 0x1000 on the data go through unchanged.
      {{0x1000, 321, 0, 0}, 0, {2, 0, 0x1000, 321, 0.0f}},
      {{0x1004, static_cast<uint32_t>(-7), 0, 0}, 0, {2, 0, 0x1004, -7, 0.0f}},
      {{0x2004, static_cast<uint32_t>(-1000), 0, 2}, 0, {3, 2, 0x2004, -1000, 0.0f}},
      {{0x2024, 0xFFFFFFFF, 0, 1}, 0, {3, 1, 0x2024, -1, 0.0f}},
      // A time stamp after the frame stamp wraps: (2^32 - 5) ms.
      {{0x2C, 0x80, 5, 0}, 0, {1, 0, 0x2C, 1, 4294967.291f}},
      {{0x2C, 0x80, 0xFFFFFFF0u, 0}, 0x10, {1, 0, 0x2C, 1, 0.032f}},
  };
  for (const auto& c : kCases) {
    InputRig r(false);
    Fill(r.in, {c.entry});
    r.e.shell.timing.frameStamp = c.frameStamp;
    const std::vector<InputEvent> got = Drain(r);
    // One entry has to give exactly one event, with no empty event after it. The assertion also
    // protects the got[0] reads below.
    ASSERT_EQ(got.size(), 1u) << std::hex << c.entry.code;
    EXPECT_EQ(got[0].kind, c.want.kind) << std::hex << c.entry.code;
    EXPECT_EQ(got[0].device, c.want.device) << std::hex << c.entry.code;
    EXPECT_EQ(got[0].code, c.want.code) << std::hex << c.entry.code;
    EXPECT_EQ(got[0].value, c.want.value) << std::hex << c.entry.code;
    EXPECT_FLOAT_EQ(got[0].age, c.want.age) << std::hex << c.entry.code;
  }
}

TEST(InputDecoder, EmptyQueuePublishesOneEmptyEventPerDrain) {
  InputRig r(false);
  Fill(r.in, {});
  // The second round shows that the empty event is published afresh after a drain has ended, not
  // just once per fill.
  for (int drain = 0; drain < 2; ++drain) {
    const std::vector<InputEvent> got = Drain(r);
    ASSERT_EQ(got.size(), 1u) << drain;
    EXPECT_EQ(got[0].kind, kInputNone);
    EXPECT_EQ(got[0].code, 0xFFFF);
    EXPECT_EQ(got[0].value, 0);
    EXPECT_EQ(got[0].age, 0.0f);
  }
  // Entries are read once, in order; a second drain of the same pass finds nothing.
  Fill(r.in, {{0x39, 0x80, 0, 0}, {0x39, 0, 0, 0}});
  const std::vector<InputEvent> got = Drain(r);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].value, 1);
  EXPECT_EQ(got[1].value, 0);
  // Once real entries have been read the drain ends without an empty event, unlike a queue that
  // had no entries from the start.
  EXPECT_TRUE(Drain(r).empty());
}

TEST(InputPoll, InactiveWindowQueuesNothing) {
  InputRig r;
  vnSystem::AcquireDevices(r.e, true);
  // The key goes down while the window is still active and the keyboard acquired, so data are
  // waiting in the device. The zero count below therefore comes from the inactive window and not
  // from a lack of input.
  r.host.InputKey(0x2C, true, false);
  r.e.shell.window.active = 0;
  vnSystem::PollInput(r.e);
  EXPECT_EQ(r.in.queue.count, 0);
  EXPECT_EQ(r.in.queue.readPos, -1);
  const std::vector<InputEvent> got = Drain(r);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].kind, kInputNone);
}

TEST(InputPoll, KeyPressedAndReleasedInOnePassGivesTwoEventsAndEndsReleased) {
  InputRig r;
  vnSystem::AcquireDevices(r.e, true);
  r.host.InputKey(0x2C, true, false);
  r.host.InputKey(0x2C, true, true);  // a repeat adds no device data
  r.host.InputKey(0x2C, false, false);
  vnSystem::PollInput(r.e);
  ASSERT_EQ(r.in.queue.count, 2);
  EXPECT_EQ(r.in.queue.entries[0].code, 0x2Cu);
  EXPECT_EQ(r.in.queue.entries[0].data, 0x80u);
  EXPECT_EQ(r.in.queue.entries[1].data, 0u);
  EXPECT_LT(r.in.queue.entries[0].sequence, r.in.queue.entries[1].sequence);
  // The drain applies both entries in order, so the release wins and game key 6, which code 0x2C
  // drives, reads 0. A press this short shows in the events but not in the key state after the
  // drain.
  DrainInput(r.e);
  EXPECT_EQ(r.in.gameKeys[6], 0);
}

// In full screen a movement of five or more counts is doubled, judged by size and not by sign: 4
// stays 4, 5 becomes 10 and -5 becomes -10. Each movement is judged on its own, so -4 and then 6
// lead from 200 to 196 and on to 208.
TEST(InputPoll, MouseMovementsDoubleFromFiveCounts) {
  struct Move {
    int dx, dy;
  };
  const struct {
    bool fullScreen;
    std::vector<Move> moves;
    std::vector<uint32_t> codes;
    std::vector<int32_t> values;
  } kCases[] = {
      // Full screen: the absolute position from 300, 200 moves by the accelerated counts.
      {true, {{4, 0}}, {0x1000}, {304}},
      {true, {{5, 0}}, {0x1000}, {310}},
      {true, {{-5, 0}}, {0x1000}, {290}},
      {true, {{0, -4}, {0, 6}}, {0x1004, 0x1004}, {196, 208}},
      // A window: the cursor's client position, whatever the counts.
      {false, {{4, 0}}, {0x1000}, {304}},
      {false, {{5, 7}}, {0x1000, 0x1004}, {305, 207}},
  };
  for (const auto& c : kCases) {
    InputRig r(true, c.fullScreen);
    r.host.InputMouseMove(300, 200);
    // The order matters: the cursor is placed, the tracked position is taken from it, and only
    // then is the mouse acquired. The move to 300, 200 is thus the starting point and does not
    // appear as motion data.
    vnSystem::ReadMousePos(r.e, 0);
    vnSystem::AcquireDevices(r.e, true);
    int x = 300, y = 200;
    // The host takes absolute positions, so x and y accumulate the deltas. A move along both axes
    // later gives two events, x before y.
    for (const Move& m : c.moves) r.host.InputMouseMove(x += m.dx, y += m.dy);
    vnSystem::PollInput(r.e);
    const std::vector<InputEvent> got = Drain(r);
    ASSERT_EQ(got.size(), c.codes.size()) << c.fullScreen << " " << c.values[0];
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, kInputMouse);
      EXPECT_EQ(got[i].code, c.codes[i]) << i;
      EXPECT_EQ(got[i].value, c.values[i]) << c.fullScreen << " " << c.values[0] << " " << i;
    }
  }
}

TEST(InputPoll, FullScreenPositionStaysInsideTheConfinement) {
  InputRig r(true, true);
  // Left and top are the lowest positions allowed, while right and bottom lie just outside: x can
  // reach 29 and y can go down to 20.
  vnSystem::ClipCursorToRect(r.e, 10, 20, 30, 40);
  r.host.InputMouseMove(15, 25);
  vnSystem::ReadMousePos(r.e, 0);
  vnSystem::AcquireDevices(r.e, true);
  r.in.mouseX = 25;  // the tracked position can differ from the cursor (set by a script)
  r.host.InputMouseMove(20, 15);
  vnSystem::PollInput(r.e);
  const std::vector<InputEvent> got = Drain(r);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].value, 29);  // 25 + 2 * 5, limited to right - 1
  EXPECT_EQ(got[1].value, 20);  // moved up past the top, limited to it
}

TEST(InputPoll, MouseButtonsAndJoystickItemsGetTheirCodes) {
  InputRig r;
  r.host.InputJoystickAdded(0, "pad", 8, 32);
  r.host.InputJoystickAdded(1, "pad", 8, 32);
  // The fixture has already made its devices before the joysticks were attached, so a second Init
  // is needed to enumerate them.
  ASSERT_TRUE(vnSystem::Init(r.e));
  vnSystem::AcquireDevices(r.e, true);
  r.host.InputMouseButton(plat::Host::MouseButton::Left, plat::Host::ButtonAction::Down);
  r.host.InputMouseButton(plat::Host::MouseButton::Right, plat::Host::ButtonAction::Down);
  r.host.InputMouseButton(plat::Host::MouseButton::Middle, plat::Host::ButtonAction::Down);
  r.host.InputJoystickAxis(0, plat::kJoyAxisX, 32767);
  r.host.InputJoystickAxis(0, plat::kJoyAxisY, 1000);  // inside the dead zone: no change
  // The slider keeps the default range 0 to 65535, so its lowest position reads 0. The X and Rz
  // axes are scaled to -1000 to 1000 instead.
  r.host.InputJoystickAxis(0, plat::kJoySlider0, -32768);
  r.host.InputJoystickButton(0, 3, true);
  r.host.InputJoystickButton(1, 31, true);
  r.host.InputJoystickAxis(1, plat::kJoyAxisRz, -32768);
  vnSystem::PollInput(r.e);
  // Events come grouped by device, mouse first and then the joysticks by slot, and inside a group
  // in the order of the input. A joystick's device number is its slot plus 1. Button b has code
  // 0x230 + b, so button 31 gives 0x24F, and an axis has 0x2000 plus its offset.
  const struct {
    uint8_t kind, device;
    uint16_t code;
    int32_t value;
  } kWant[] = {
      {2, 0, 0x10C, 1},  {2, 0, 0x10D, 1}, {2, 0, 0x10E, 1}, {3, 1, 0x2000, 1000},
      {3, 1, 0x2018, 0}, {3, 1, 0x233, 1}, {3, 2, 0x24F, 1}, {3, 2, 0x2014, -1000},
  };
  const std::vector<InputEvent> got = Drain(r);
  ASSERT_EQ(got.size(), std::size(kWant));
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, kWant[i].kind) << i;
    EXPECT_EQ(got[i].device, kWant[i].device) << i;
    EXPECT_EQ(got[i].code, kWant[i].code) << i;
    EXPECT_EQ(got[i].value, kWant[i].value) << i;
  }
}

}  // namespace
}  // namespace tsl::test
