// Making the devices (and running without them), joystick enumeration limits, reads that keep
// failing, and a full queue with the mouse resynchronisation entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/input/input_codes.h"
#include "shell/input_fixture.h"

namespace tsl::test {
namespace {

// Device input that lists one joystick more than the host can hold.
class SeventeenJoysticks : public plat::DirectInput {
 public:
  using plat::DirectInput::DirectInput;

 protected:
  std::vector<plat::JoystickInstance> AttachedJoysticks() const override {
    std::vector<plat::JoystickInstance> list;
    // Host indices run from 0 to 16, so the last one lies beyond the sixteen slots and has to be
    // dropped by the enumeration.
    for (int i = 0; i < 17; ++i) list.push_back({i, "pad " + std::to_string(i)});
    return list;
  }
};

// Stands in for the normal creation routine through the createDirectInput hook. The caller owns
// the object handed over in out.
plat::DiResult MakeSeventeen(plat::Host& h, std::unique_ptr<plat::DirectInput>& out) {
  out = std::make_unique<SeventeenJoysticks>(h);
  return plat::DiResult::Ok;
}

// Makes the given call fail, counted per name from 1; number 0 fails each call of that name. The
// name is taken and captured by value because the predicate outlives this function. It stays in
// force until another predicate or nullptr is set.
void FailCall(InputRig& r, std::string name, int call) {
  r.host.Faults().SetPredicate(
      [name, call](std::string_view n, int k) { return n == name && (call == 0 || k == call); });
}

TEST(InputDevices, InitMakesKeyboardAndMouseAndTheDeviceMask) {
  InputRig r;
  EXPECT_TRUE(r.in.keyboard && r.in.mouse);
  // Bit 0 stands for the keyboard and bit 1 for the mouse. Joysticks add bit 3 once, however many
  // there are, which gives 11 in the tests below.
  EXPECT_EQ(r.in.deviceMask, 3u);
  EXPECT_EQ(r.e.shell.inputReady, 1);
  EXPECT_TRUE(r.host.boxes.empty());
}

// Call 1 of a name belongs to the keyboard and call 2 to the mouse. A failure at either one undoes
// the whole set-up: a keyboard that was already made is dropped when the mouse fails, and the user
// gets a single warning.
TEST(InputDevices, WithoutDeviceInputTheRunGoesOnWithNoKeys) {
  const struct {
    const char* call;
    int number;  // 0: every call
  } kCases[] = {{"DirectInputCreate", 0}, {"CreateDevice", 1},        {"CreateDevice", 2},
                {"SetDataFormat", 1},     {"SetCooperativeLevel", 2}, {"SetProperty", 1},
                {"SetProperty", 2}};
  for (const auto& c : kCases) {
    InputRig r(false);
    FailCall(r, c.call, c.number);
    EXPECT_FALSE(vnSystem::Init(r.e)) << c.call << "#" << c.number;
    // With the fault gone, the pass below runs on a host that works again. The up key then stays 0
    // only because no keyboard device exists.
    r.host.Faults().SetPredicate(nullptr);
    EXPECT_EQ(r.in.deviceMask, 0u);
    EXPECT_FALSE(r.in.keyboard || r.in.mouse || r.in.di) << c.call;
    EXPECT_EQ(r.e.shell.inputReady, 0) << "system keys stay with the window manager";
    ASSERT_EQ(r.host.boxes.size(), 1u) << c.call;
    EXPECT_EQ(r.host.boxes[0].text, "DirectInputが使用できません");
    EXPECT_EQ(r.host.boxes[0].style, plat::MsgBoxStyle::Warning);
    r.host.InputKey(0xC8, true, false);
    r.Pass();
    EXPECT_EQ(r.in.gameKeys[0], 0);
  }
}

TEST(InputDevices, SeventeenJoysticksFillSixteenSlotsAndSixPads) {
  InputRig r(false);
  for (int j = 0; j < plat::kMaxJoysticks; ++j) r.host.InputJoystickAdded(j, "pad", 8, 12);
  // The hook has to be in place before Init, which calls it to get the device input object.
  r.in.createDirectInput = MakeSeventeen;
  ASSERT_TRUE(vnSystem::Init(r.e));
  EXPECT_EQ(r.in.joystickCount, 16);
  EXPECT_EQ(r.in.deviceMask, 11u);
  for (int s = 0; s < kJoystickSlots; ++s) {
    ASSERT_TRUE(r.in.joysticks[s]) << s;
    EXPECT_EQ(r.in.joysticks[s]->Index(), s);
  }
  vnSystem::AcquireDevices(r.e, true);
  for (int j = 0; j < plat::kMaxJoysticks; ++j) r.host.InputJoystickButton(j, 0, true);
  vnSystem::PollInput(r.e);
  ASSERT_EQ(r.in.queue.count, 16);
  // Slot s reports as device s + 1. Number 0 is left to the keyboard and mouse, so pad record 0
  // stays empty and records 1 to 6 take the first six joysticks.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(r.in.queue.device[i], i + 1) << i;
  DrainInput(r.e);
  EXPECT_EQ(r.in.padTable.pads[0].logical[0], 0) << "record 0 is fed by no joystick";
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(r.in.padTable.pads[p].logical[0], 1) << p;
}

// A failed joystick does not make Init fail. Its slot stays open for the next one, so with two
// attached the second, host index 1, ends up in slot 0 and feeds pad record 1.
TEST(InputDevices, JoystickThatFailsItsSetUpLeavesItsSlotAndIsNotPolled) {
  const struct {
    const char* call;
    int number;  // the joysticks' calls come after the keyboard's and the mouse's
  } kCases[] = {{"CreateDevice", 3}, {"SetDataFormat", 3}, {"SetCooperativeLevel", 3},
                {"SetProperty", 3},  {"SetProperty", 4},   {"SetProperty", 7}};
  for (const auto& c : kCases) {
    for (int attached : {1, 2}) {
      InputRig r(false);
      for (int j = 0; j < attached; ++j) r.host.InputJoystickAdded(j, "pad", 8, 12);
      FailCall(r, c.call, c.number);
      ASSERT_TRUE(vnSystem::Init(r.e));
      r.host.Faults().SetPredicate(nullptr);
      EXPECT_EQ(r.in.joystickCount, attached - 1) << c.call << "#" << c.number;
      EXPECT_EQ(r.in.deviceMask, attached == 2 ? 11u : 3u);
      EXPECT_FALSE(r.in.joysticks[attached - 1]) << "the failed one's slot is free";
      if (attached == 2) {
        ASSERT_TRUE(r.in.joysticks[0]);
        EXPECT_EQ(r.in.joysticks[0]->Index(), 1) << "the next joystick took the slot";
      }
      vnSystem::AcquireDevices(r.e, true);
      // Presses the last joystick attached. With one attached this is the failed one and nothing
      // may arrive; with two it is the survivor.
      r.host.InputJoystickButton(attached - 1, 0, true);
      r.Pass();
      EXPECT_EQ(r.in.padTable.pads[1].physical[0], attached == 2 ? 1 : 0) << c.call;
    }
  }
}

TEST(InputDevices, DeadZoneFailureBeyondTheFirstAxisKeepsTheJoystick) {
  InputRig r(false);
  r.host.InputJoystickAdded(0, "pad", 8, 12);
  // Buffer size (keyboard, mouse, joystick) are calls 1 to 3; the joystick's dead zones 4 to 6.
  FailCall(r, "SetProperty", 5);
  ASSERT_TRUE(vnSystem::Init(r.e));
  // Failing call 4, the first axis's dead zone, loses the joystick in the test above, while
  // failing call 5 is tolerated.
  EXPECT_EQ(r.in.joystickCount, 1);
}

TEST(InputDevices, ReadThatAlwaysFailsEndsThePollAndRecovers) {
  InputRig r;
  r.host.InputJoystickAdded(0, "pad", 8, 12);
  ASSERT_TRUE(vnSystem::Init(r.e));
  vnSystem::AcquireDevices(r.e, true);
  r.host.InputKey(0x2C, true, false);
  r.host.InputJoystickButton(0, 1, true);
  // Reads that fail while the device stays acquired.
  FailCall(r, "GetDeviceData", 0);
  vnSystem::PollInput(r.e);
  EXPECT_EQ(r.in.queue.count, 0);
  // A device that lost its acquisition and cannot regain it.
  vnSystem::AcquireDevices(r.e, false);
  FailCall(r, "Acquire", 0);
  // Reading fails and so does acquiring again, so a retry loop without a limit would hang here.
  vnSystem::PollInput(r.e);
  EXPECT_EQ(r.in.queue.count, 0);

  r.host.Faults().SetPredicate(nullptr);
  // This pass only regains the devices. Input from before it is not reported, so the count below
  // is 2: the key's release and button 2, without button 1.
  r.Pass();  // acquires again
  r.host.InputKey(0x2C, false, false);
  r.host.InputJoystickButton(0, 2, true);
  r.Pass();
  EXPECT_EQ(r.in.queue.count, 2) << "the devices read again once they can";
  EXPECT_EQ(r.in.padTable.pads[1].physical[2], 1);
}

TEST(InputDevices, FullQueueTakesNoResyncEntriesUntilTheyFit) {
  InputRig r;
  r.host.InputJoystickAdded(0, "pad", 8, 12);
  ASSERT_TRUE(vnSystem::Init(r.e));
  vnSystem::AcquireDevices(r.e, true);
  // 128 presses and releases make 256 changes, enough for the keyboard, which is read first, to
  // fill the queue and leave no room for the mouse or the joystick.
  for (int i = 0; i < 128; ++i) {
    r.host.InputKey(0x1E, true, false);
    r.host.InputKey(0x1E, false, false);
  }
  r.host.InputMouseMove(10, 10);
  r.host.InputJoystickButton(0, 0, true);
  r.host.InputMouseMove(77, 66);
  // The argument 1 asks for the current position to be queued as an x and y pair, where 0 only
  // updates the tracked position. The request stays pending in mouseResync until both entries fit.
  vnSystem::ReadMousePos(r.e, 1);
  vnSystem::PollInput(r.e);
  InputQueue& q = r.in.queue;
  ASSERT_EQ(q.count, kInputQueueSize);
  for (int i = 0; i < kInputQueueSize; ++i) {
    EXPECT_EQ(q.entries[i].code, 0x1Eu) << i;
    EXPECT_EQ(q.device[i], 0) << i;
  }
  EXPECT_TRUE(r.in.mouseResync);
  // The next pass has room: the mouse and joystick data of the last pass, then the pair.
  r.e.shell.timing.frameStamp = 1234;
  vnSystem::PollInput(r.e);
  // Only a lower bound is checked, because the held-back mouse and joystick data come first. The
  // pair is found from the end and carries the frame stamp as its time.
  ASSERT_GE(q.count, 2);
  EXPECT_EQ(q.entries[q.count - 2].code, kCodeMouseX);
  EXPECT_EQ(static_cast<int32_t>(q.entries[q.count - 2].data), 77);
  EXPECT_EQ(q.entries[q.count - 1].code, kCodeMouseY);
  EXPECT_EQ(static_cast<int32_t>(q.entries[q.count - 1].data), 66);
  EXPECT_EQ(q.entries[q.count - 1].time, 1234u);
  EXPECT_FALSE(r.in.mouseResync);
  vnSystem::PollInput(r.e);
  EXPECT_EQ(q.count, 0) << "the pair goes in once";
}

TEST(InputDevices, ReleaseFreesDevicesAndTheCursor) {
  InputRig r;
  vnSystem::ClipMouse(r.e);
  plat::Rect clip;
  ASSERT_TRUE(r.host.CursorClip(clip));
  vnSystem::Release(r.e);
  EXPECT_FALSE(r.in.di || r.in.keyboard || r.in.mouse);
  EXPECT_FALSE(r.host.CursorClip(clip));
  EXPECT_EQ(r.in.sMse_IS, 0);
  r.Pass();  // polling after the release reads nothing and does not fail
  EXPECT_EQ(r.in.queue.count, 0);
}

TEST(InputCursor, ConfinementCoversTheClientArea) {
  // The windowed client area starts at 100, 50 and the window's size is added to it: 100 + 1280
  // gives 1380 and 50 + 960 gives 1010.
  const struct {
    bool fullScreen;
    int windowW, windowH;
    plat::Rect want;
    int flag;
  } kCases[] = {
      {true, 0, 0, {0, 0, 640, 480}, 0},  // the screen; the flag is the confining routine's
      {false, 640, 480, {100, 50, 740, 530}, 1},
      {false, 1280, 960, {100, 50, 1380, 1010}, 1},  // a scaled window: its whole client area
  };
  for (const auto& c : kCases) {
    InputRig r(false, c.fullScreen);
    r.e.shell.window.windowWidth = c.windowW;
    r.e.shell.window.windowHeight = c.windowH;
    vnSystem::ClipMouse(r.e);
    plat::Rect got;
    ASSERT_TRUE(r.host.CursorClip(got));
    EXPECT_EQ(got.left, c.want.left);
    EXPECT_EQ(got.top, c.want.top);
    EXPECT_EQ(got.right, c.want.right) << c.windowW;
    EXPECT_EQ(got.bottom, c.want.bottom) << c.windowH;
    EXPECT_EQ(r.in.sMse_IS, c.flag);
    vnSystem::ReleaseCursorClip(r.e);
    EXPECT_FALSE(r.host.CursorClip(got));
    // Releasing clears the flag in the full-screen case too, where confining had not set it.
    EXPECT_EQ(r.in.sMse_IS, 0);
  }
}

}  // namespace
}  // namespace tsl::test
