/*
 * Feeds keyboard, mouse and joystick events into the host and reads them back in the places a
 * program can look: polled key state and cursor position, window messages, and one queue of
 * DeviceData per device. Messages reach the fixture's record only after Drain, and reading a
 * device queue removes what was read. The tests therefore clear or flush both before the event
 * they are about.
 */
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "platform/keys.h"

namespace plat {
namespace {

using testing::HostFixture;
using testing::Received;

// The sign tells whether the key is down and the lowest bit is the toggle: -128 is 0xFF80 and -127
// is 0xFF81 in 16 bits.
TEST(HostInput, KeyStateReadsHeldAsNegativeAndTogglesOnEveryPress) {
  // Values as the key-state query gives them: -128 held, -127 held and toggled, 1 toggled.
  struct Step {
    uint8_t dik;
    bool down;
    std::vector<std::pair<int, int16_t>> states;  // vk, state after the step
  };
  // All steps run on one host, so toggles carry over: A goes on with its first press (-127, then
  // 1) and off with its second (-128, then 0). kVkShift keeps its toggle when the right key joins
  // the left one, because it was already down.
  const std::vector<Step> steps = {
      {kDikA, true, {{'A', -127}}},
      {kDikA, true, {{'A', -127}}},  // still held: no new press, no toggle
      {kDikA, false, {{'A', 1}}},
      {kDikA, true, {{'A', -128}}},
      {kDikA, false, {{'A', 0}}},
      {kDikLShift, true, {{kVkLShift, -127}, {kVkShift, -127}, {kVkRShift, 0}}},
      {kDikRShift, true, {{kVkRShift, -127}, {kVkShift, -127}}},
      {kDikLShift, false, {{kVkLShift, 1}, {kVkShift, -127}}},  // the right one still holds it
      {kDikRShift, false, {{kVkRShift, 1}, {kVkShift, 1}}},
      {kDikRControl, true, {{kVkRControl, -127}, {kVkControl, -127}}},
      {kDikRMenu, true, {{kVkRMenu, -127}, {kVkMenu, -127}}},
  };
  HostFixture f;
  f.Open();
  for (size_t i = 0; i < steps.size(); ++i) {
    f.host.InputKey(steps[i].dik, steps[i].down, false);
    for (const auto& [vk, state] : steps[i].states) {
      EXPECT_EQ(f.host.GetKeyState(vk), state) << "step " << i << " vk " << vk;
      // Only the held state is compared, as the toggle belongs to GetKeyState.
      EXPECT_EQ(f.host.GetAsyncKeyState(vk) < 0, state < 0) << "step " << i << " vk " << vk;
    }
  }
  // Key codes run from 0 to 255; one outside on either side reads as not pressed.
  EXPECT_EQ(f.host.GetKeyState(-1), 0);
  EXPECT_EQ(f.host.GetKeyState(256), 0);
}

TEST(HostInput, MouseButtonsSetTheirKeysMessagesAndDeviceData) {
  struct Case {
    Host::MouseButton button;
    Host::ButtonAction action;
    // Without it a double click arrives as a second plain button-down message. Key state and
    // device data do not depend on it.
    bool classDoubleClicks;
    int vk;
    Msg msg;  // None: no message
    uint32_t item;
  };
  using B = Host::MouseButton;
  using A = Host::ButtonAction;
  const Case cases[] = {
      {B::Left, A::Down, true, kVkLButton, Msg::LButtonDown, 3},
      {B::Left, A::DoubleClick, true, kVkLButton, Msg::LButtonDblClk, 3},
      {B::Left, A::DoubleClick, false, kVkLButton, Msg::LButtonDown, 3},
      {B::Right, A::Down, true, kVkRButton, Msg::RButtonDown, 4},
      {B::Right, A::DoubleClick, true, kVkRButton, Msg::RButtonDblClk, 4},
      {B::Right, A::DoubleClick, false, kVkRButton, Msg::RButtonDown, 4},
      {B::Middle, A::Down, true, kVkMButton, Msg::None, 5},
  };
  for (const Case& c : cases) {
    HostFixture f({}, {}, c.classDoubleClicks);
    f.Open();
    // The move comes first so that the button message carries a known point. Its own message and
    // motion entries are then thrown away, which leaves exactly one of each to expect.
    f.host.InputMouseMove(10, 20);
    f.Drain();
    f.received.clear();
    f.host.FlushDeviceData(Device::Mouse, 0);
    f.host.InputMouseButton(c.button, c.action);
    f.Drain();
    const std::string name = std::to_string(c.vk) + " " + std::to_string(c.classDoubleClicks);
    EXPECT_LT(f.host.GetKeyState(c.vk), 0) << name;
    // The middle button sends no window message but still sets its key and fills the device queue.
    if (c.msg == Msg::None) {
      EXPECT_TRUE(f.received.empty()) << name;
    } else {
      ASSERT_EQ(f.received.size(), 1u) << name;
      EXPECT_EQ(f.received[0].msg, c.msg) << name;
      EXPECT_EQ(f.received[0].lparam, (20 << 16) | 10) << name;
      // wparam must include the pressed button's own bit: 1 for left, 2 for right.
      EXPECT_NE(f.received[0].wparam & (c.vk == kVkLButton ? 1u : 2u), 0u) << name;
    }
    DeviceData d[4];
    ASSERT_EQ(f.host.ReadDeviceData(Device::Mouse, 0, d, 4), 1u) << name;
    EXPECT_EQ(d[0].item, c.item) << name;
    EXPECT_EQ(d[0].value, 0x80) << name;

    f.host.InputMouseButton(c.button, A::Up);
    EXPECT_GE(f.host.GetKeyState(c.vk), 0) << name;
    ASSERT_EQ(f.host.ReadDeviceData(Device::Mouse, 0, d, 4), 1u) << name;
    EXPECT_EQ(d[0].value, 0) << name;
  }
}

TEST(HostInput, MouseMovesGiveDesktopCursorClientPointsAndRelativeMotion) {
  HostFixture f;
  f.Open();  // client origin (640, 300), size 640x480
  f.received.clear();
  f.host.InputMouseMove(10, 20);
  EXPECT_EQ(f.host.GetCursorPos().x, 650);
  EXPECT_EQ(f.host.GetCursorPos().y, 320);
  f.host.InputMouseMove(15, 20);  // no vertical motion: no Y entry

  // The clip rectangle confines the move: (0, 0) of the client area lands on its top left.
  const Rect clip{700, 350, 800, 400};
  // Moves the cursor from (655, 320) into the rectangle at once, without adding entries to the
  // device queue.
  f.host.ClipCursor(&clip);
  // Client (0, 0) is (640, 300) on the desktop and is pushed to (700, 350), which is (60, 50) in
  // the client area. A message is sent even though the cursor stays where it was.
  f.host.InputMouseMove(0, 0);
  // Aims at (1140, 800) and stops at (799, 399), the last pixel inside, so the message says (159,
  // 99).
  f.host.InputMouseMove(500, 500);  // right and bottom edges are outside the rectangle
  f.Drain();

  const std::vector<Received> moves = f.Only(Msg::MouseMove);
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_EQ(moves[0].lparam, (20 << 16) | 10);
  EXPECT_EQ(moves[1].lparam, (20 << 16) | 15);
  EXPECT_EQ(moves[2].lparam, (50 << 16) | 60);
  EXPECT_EQ(moves[3].lparam, (99 << 16) | 159);

  struct Entry {
    uint32_t item;
    int32_t value;
  };
  // From the cursor's start at (0, 0) of the desktop; setting the clip already moved the cursor
  // to (700, 350), so the move to (0, 0) moved nothing.
  const Entry expected[] = {{0, 650}, {1, 320}, {0, 5}, {0, 99}, {1, 49}};
  DeviceData d[16];
  // Items 0 and 1 are X and Y. 650 and 320 are the first move, 5 is 650 to 655, and 99 and 49 lead
  // from (700, 350) to (799, 399). The clip's own shift of 45 and 30 must be missing.
  ASSERT_EQ(f.host.ReadDeviceData(Device::Mouse, 0, d, 16), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(d[i].item, expected[i].item) << i;
    EXPECT_EQ(d[i].value, expected[i].value) << i;
  }

  // Direct positioning obeys the clip as well, until the null rectangle lifts it.
  f.host.SetCursorPos(0, 1000);
  EXPECT_EQ(f.host.GetCursorPos().x, 700);
  EXPECT_EQ(f.host.GetCursorPos().y, 399);
  f.host.ClipCursor(nullptr);
  f.host.SetCursorPos(0, 1000);
  EXPECT_EQ(f.host.GetCursorPos().x, 0);
  EXPECT_EQ(f.host.GetCursorPos().y, 1000);
}

TEST(HostInput, CursorDisplayCounterStartsAtZero) {
  HostFixture f;
  EXPECT_EQ(f.host.CursorCounter(), 0);
  // Returns the new count, which may go below -1, so two hides need two shows to get back to 0.
  EXPECT_EQ(f.host.ShowCursor(false), -1);
  EXPECT_EQ(f.host.ShowCursor(false), -2);
  EXPECT_EQ(f.host.ShowCursor(true), -1);
  EXPECT_EQ(f.host.ShowCursor(true), 0);
}

TEST(HostInput, DeviceQueuesKeepTheFirst256Entries) {
  HostFixture f;
  f.Open();
  // Makes 400 entries, a press and a release each time; the 144 that do not fit are dropped.
  for (int i = 0; i < 200; ++i) {
    f.host.InputKey(kDikA, true, false);
    f.host.InputKey(kDikA, false, false);
  }
  std::vector<DeviceData> d(400);
  ASSERT_EQ(f.host.ReadDeviceData(Device::Keyboard, 0, d.data(), d.size()), 256u);
  for (size_t i = 0; i < 256; ++i) {
    ASSERT_EQ(d[i].value, i % 2 == 0 ? 0x80 : 0) << i;
    if (i > 0) {
      ASSERT_GT(d[i].sequence, d[i - 1].sequence) << i;
    }
  }
  // Read in parts, and a device index that does not exist.
  f.host.InputKey(kDikA, true, false);
  f.host.InputKey(kDikA, false, false);
  // Room for one entry takes the press and leaves the release for the next read, after which the
  // queue is empty. The 256 read before freed the space for both.
  EXPECT_EQ(f.host.ReadDeviceData(Device::Keyboard, 0, d.data(), 1), 1u);
  EXPECT_EQ(f.host.ReadDeviceData(Device::Keyboard, 0, d.data(), 4), 1u);
  EXPECT_EQ(f.host.ReadDeviceData(Device::Keyboard, 0, d.data(), 4), 0u);
  // Valid indexes end at kMaxJoysticks - 1, so this is the first one outside.
  EXPECT_EQ(f.host.ReadDeviceData(Device::Joystick, kMaxJoysticks, d.data(), 4), 0u);
}

TEST(HostInput, JoystickItemsAreAxesAndOffsetButtons) {
  HostFixture f;
  // The pad sits at index 2 with two axes and four buttons, so its last button is 3. No window is
  // needed for joystick data.
  f.host.InputJoystickAdded(2, "pad", 2, 4);
  f.host.InputJoystickAxis(2, kJoyAxisY, -32768);
  f.host.InputJoystickButton(2, 3, true);
  f.host.InputJoystickButton(2, 4, true);     // beyond its buttons: ignored
  f.host.InputJoystickAxis(2, kJoyAxisZ, 5);  // beyond its axes: ignored
  f.host.InputJoystickAxis(5, kJoyAxisX, 5);  // no such pad
  // Counts the pads present, not the highest index in use.
  EXPECT_EQ(f.host.JoystickCount(), 1);
  EXPECT_EQ(f.host.Joystick(2).axes[kJoyAxisY], -32768);
  EXPECT_TRUE(f.host.Joystick(2).buttons[3]);
  EXPECT_FALSE(f.host.Joystick(99).present);
  DeviceData d[8];
  ASSERT_EQ(f.host.ReadDeviceData(Device::Joystick, 2, d, 8), 2u);
  EXPECT_EQ(d[0].item, static_cast<uint32_t>(kJoyAxisY));
  EXPECT_EQ(d[0].value, -32768);
  // Buttons start at 0x100 so that they cannot be mixed up with axis numbers: button 3 is item
  // 0x103.
  EXPECT_EQ(d[1].item, 0x100u + 3);
  EXPECT_EQ(d[1].value, 0x80);
  EXPECT_EQ(f.host.ReadDeviceData(Device::Joystick, 5, d, 8), 0u);
}

}  // namespace
}  // namespace plat
