// The platform's buffered device input: acquisition, changes only, the standard offsets,
// relative mouse data, and joystick axes with a dead zone and a range.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/direct_input.h"
#include "shell/input_fixture.h"

namespace tsl::test {
namespace {

// A plain model of the documented axis behaviour: the travel from the centre as a fraction,
// nothing inside the dead zone, the rest stretched linearly to the ends of the range.
int32_t ReferenceAxis(int32_t raw, int32_t lo, int32_t hi, double deadZoneFraction) {
  // The raw range has no whole number in its middle. With -0.5 as the centre and 32767.5 as half
  // the travel, both ends come out at exactly -1 and 1.
  const double centre = -0.5;  // of -32768 .. 32767
  const double f = (raw - centre) / 32767.5;
  // For raw 24576 and a dead zone of 0.5, f is about 0.75. The remaining 0.25 is stretched by 1 /
  // 0.5 to 0.5, which gives 500 in a range of -1000 to 1000.
  double t = std::fabs(f) <= deadZoneFraction
                 ? 0.0
                 : (std::fabs(f) - deadZoneFraction) / (1.0 - deadZoneFraction);
  if (f < 0) t = -t;
  // Rounds to the nearest whole number. Raw 0 in 0 to 65535 is half a count above the centre, so
  // 32767.5 + 0.5 gives 32768.
  return static_cast<int32_t>(std::lround((lo + hi) / 2.0 + t * (hi - lo) / 2.0));
}

TEST(JoystickAxisMapping, DeadZoneAndRange) {
  const struct {
    int32_t raw, lo, hi;
    // Counted in ten-thousandths of the travel from the centre, so 5000 is half of it. Raw 16383
    // and -16384 are the last positions inside, and raw values beyond the ends are limited to
    // them.
    uint32_t deadZone;
    int32_t want;
  } kCases[] = {
      {32767, -1000, 1000, 5000, 1000},  {-32768, -1000, 1000, 5000, -1000},
      {0, -1000, 1000, 5000, 0},         {16383, -1000, 1000, 5000, 0},
      {-16384, -1000, 1000, 5000, 0},    {24576, -1000, 1000, 5000, 500},
      {-24577, -1000, 1000, 5000, -500}, {32767, -1000, 1000, 0, 1000},
      {16384, -1000, 1000, 0, 500},      {-32768, 0, 65535, 0, 0},
      {32767, 0, 65535, 0, 65535},       {0, 0, 65535, 0, 32768},
      {40000, -1000, 1000, 5000, 1000},  {-99999, -1000, 1000, 5000, -1000},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(plat::MapJoystickAxis(c.raw, c.lo, c.hi, c.deadZone), c.want)
        << c.raw << " in " << c.lo << ".." << c.hi << " dz " << c.deadZone;
  }
  // The step of 997 samples 66 positions from the low end up to 32037. The high end itself is
  // covered by the table above.
  for (int32_t raw = -32768; raw <= 32767; raw += 997) {
    EXPECT_EQ(plat::MapJoystickAxis(raw, -1000, 1000, 5000), ReferenceAxis(raw, -1000, 1000, 0.5))
        << raw;
    EXPECT_EQ(plat::MapJoystickAxis(raw, -1000, 1000, 0), ReferenceAxis(raw, -1000, 1000, 0.0))
        << raw;
  }
}

// Passes false so that the fixture does not set up input itself. The devices start raw, without
// format, buffer or acquisition, and each test goes through those steps in its own order.
struct DeviceRig : InputRig {
  DeviceRig() : InputRig(false) {
    plat::DirectInputCreate(host, di);
    di->CreateDevice(plat::DirectInput::SystemDevice::Keyboard, keyboard);
    di->CreateDevice(plat::DirectInput::SystemDevice::Mouse, mouse);
  }
  // The count goes in as the capacity and comes back as the number of entries read, so out must
  // have room for 16.
  uint32_t Read(plat::InputDevice& d, plat::DeviceObjectData* out, plat::DiResult* r = nullptr) {
    uint32_t n = 16;
    const plat::DiResult got = d.GetDeviceData(out, n);
    if (r != nullptr) *r = got;
    return n;
  }
  // Declared before the devices, so it is destroyed after them.
  std::unique_ptr<plat::DirectInput> di;
  std::unique_ptr<plat::InputDevice> keyboard, mouse;
};

TEST(DeviceInput, ReadsFailUntilAcquiredAndForgetWhatCameBefore) {
  DeviceRig r;
  plat::InputDevice& k = *r.keyboard;
  plat::DeviceObjectData out[16];
  plat::DiResult res;
  EXPECT_EQ(k.Acquire(), plat::DiResult::InvalidParam) << "no data format yet";
  ASSERT_EQ(k.SetDataFormat(plat::DiDataFormat::Mouse), plat::DiResult::InvalidParam);
  ASSERT_EQ(k.SetDataFormat(plat::DiDataFormat::Keyboard), plat::DiResult::Ok);
  ASSERT_EQ(k.SetCooperativeLevel(r.e.shell.mainWindow,
                                  plat::kDisclNonExclusive | plat::kDisclForeground),
            plat::DiResult::Ok);
  // The sharing flag alone is refused; it has to be combined with a foreground or background flag.
  EXPECT_EQ(k.SetCooperativeLevel(r.e.shell.mainWindow, plat::kDisclNonExclusive),
            plat::DiResult::InvalidParam);
  r.host.InputKey(0x1E, true, false);  // held before acquisition
  EXPECT_EQ(r.Read(k, out, &res), 0u);
  EXPECT_EQ(res, plat::DiResult::NotAcquired);
  ASSERT_EQ(k.Acquire(), plat::DiResult::Ok);
  // Acquired but still without a buffer size, so a buffered read reports NotBuffered and no
  // entries.
  EXPECT_EQ(r.Read(k, out, &res), 0u);
  EXPECT_EQ(res, plat::DiResult::NotBuffered);
  // DirectInput takes a new buffer size only while the device is not acquired, hence the way
  // through Unacquire and Acquire.
  k.Unacquire();
  ASSERT_EQ(k.SetBufferSize(256), plat::DiResult::Ok);
  ASSERT_EQ(k.Acquire(), plat::DiResult::Ok);
  r.host.InputKey(0x1E, false, false);
  r.host.InputKey(0xC8, true, false);
  ASSERT_EQ(r.Read(k, out, &res), 2u);
  EXPECT_EQ(res, plat::DiResult::Ok);
  EXPECT_EQ(out[0].ofs, 0x1Eu);  // only the release of the key held before
  EXPECT_EQ(out[0].data, 0u);
  EXPECT_EQ(out[1].ofs, 0xC8u);
  EXPECT_EQ(out[1].data, 0x80u);
  k.Unacquire();
  r.host.InputKey(0xC8, false, false);
  EXPECT_EQ(r.Read(k, out, &res), 0u);
  EXPECT_EQ(res, plat::DiResult::NotAcquired);
  ASSERT_EQ(k.Acquire(), plat::DiResult::Ok);
  EXPECT_EQ(r.Read(k, out), 0u) << "a change while unacquired is lost";
}

TEST(DeviceInput, MouseReportsRelativeMotionAtStandardOffsets) {
  DeviceRig r;
  plat::InputDevice& m = *r.mouse;
  ASSERT_EQ(m.SetDataFormat(plat::DiDataFormat::Mouse), plat::DiResult::Ok);
  ASSERT_EQ(m.SetBufferSize(256), plat::DiResult::Ok);
  // Sets the position from which motion is measured. The move to 13, 5 then reports 3 and -5, and
  // not the absolute values.
  r.host.InputMouseMove(10, 10);
  ASSERT_EQ(m.Acquire(), plat::DiResult::Ok);
  r.host.InputMouseMove(13, 5);
  r.host.InputMouseWheel(-120);
  r.host.InputMouseButton(plat::Host::MouseButton::Right, plat::Host::ButtonAction::Down);
  r.host.InputMouseButton(plat::Host::MouseButton::Right, plat::Host::ButtonAction::Up);
  plat::DeviceObjectData out[16];
  ASSERT_EQ(r.Read(m, out), 5u);
  // One move gives separate entries for x at 0 and y at 4, so four calls make five entries. The
  // wheel is at 8 and the buttons start at 12, which puts the right one at 13.
  const uint32_t kOfs[] = {0, 4, 8, 13, 13};
  const int32_t kData[] = {3, -5, -120, 0x80, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(out[i].ofs, kOfs[i]) << i;
    EXPECT_EQ(static_cast<int32_t>(out[i].data), kData[i]) << i;
  }
}

TEST(DeviceInput, JoystickReportsOnlyChangesAfterDeadZoneAndRange) {
  DeviceRig r;
  r.host.InputJoystickAdded(0, "pad", 8, 32);
  // Acquiring takes this deflection, mapped to 1000, as the known state. Setting the same value
  // again therefore reports nothing.
  r.host.InputJoystickAxis(0, plat::kJoyAxisX, 32767);  // deflected before acquisition
  std::unique_ptr<plat::InputDevice> j;
  ASSERT_EQ(r.di->CreateJoystick({0, "pad"}, j), plat::DiResult::Ok);
  ASSERT_EQ(j->SetDataFormat(plat::DiDataFormat::Joystick), plat::DiResult::Ok);
  ASSERT_EQ(j->SetBufferSize(256), plat::DiResult::Ok);
  ASSERT_EQ(j->SetDeadZone(plat::kJoyOfsX, 5000), plat::DiResult::Ok);
  ASSERT_EQ(j->SetRange(plat::kJoyOfsX, -1000, 1000), plat::DiResult::Ok);
  // A POV reports a direction and not a travel, so it takes no range.
  EXPECT_EQ(j->SetRange(plat::kJoyOfsPov0, -1000, 1000), plat::DiResult::InvalidParam);
  ASSERT_EQ(j->Acquire(), plat::DiResult::Ok);
  r.host.InputJoystickAxis(0, plat::kJoyAxisX, 32767);  // no change
  r.host.InputJoystickAxis(0, plat::kJoyAxisX, 10000);  // into the dead zone: 0
  r.host.InputJoystickAxis(0, plat::kJoyAxisX, 100);    // still 0
  r.host.InputJoystickAxis(0, plat::kJoyAxisX, -32768);
  r.host.InputJoystickAxis(0, plat::kJoyAxisY, 0);  // default range 0..65535: 32768, as before
  r.host.InputJoystickAxis(0, plat::kJoyAxisY, 32767);
  r.host.InputJoystickButton(0, 31, true);
  plat::DeviceObjectData out[16];
  // Seven inputs leave four entries, because values are compared after mapping. Raw 10000 and 100
  // both map to 0 and count as one change. Button 31 is at 0x30 + 31 = 0x4F.
  ASSERT_EQ(r.Read(*j, out), 4u);
  const uint32_t kOfs[] = {0, 0, 4, 0x4F};
  const int32_t kData[] = {0, -1000, 65535, 0x80};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(out[i].ofs, kOfs[i]) << i;
    EXPECT_EQ(static_cast<int32_t>(out[i].data), kData[i]) << i;
  }
}

TEST(DeviceInput, JoystickEnumerationListsAttachedJoysticksInOrder) {
  DeviceRig r;
  // Attached in the order 3, 1 on purpose, so the expected 1, 3 shows that the listing goes by
  // host index and not by time of arrival.
  r.host.InputJoystickAdded(3, "c", 2, 2);
  r.host.InputJoystickAdded(1, "b", 2, 2);
  std::vector<int> seen;
  r.di->EnumJoysticks(
      [](const plat::JoystickInstance& j, void* ctx) {
        // The vector comes in through the context pointer because the callback captures nothing.
        // Returning true asks for the next joystick.
        static_cast<std::vector<int>*>(ctx)->push_back(j.hostIndex);
        return true;
      },
      &seen);
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace tsl::test
