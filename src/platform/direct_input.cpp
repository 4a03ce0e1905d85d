/*
 * Builds keyboard, mouse and joystick devices on the host's event queues. DirectInputCreate makes
 * the factory, and a device it creates needs its data format set before Acquire succeeds, then
 * acquisition and a nonzero buffer size before GetDeviceData delivers. Reading takes host events
 * one at a time, and Convert turns each into an offset and value record or drops it. Joystick
 * positions also pass through the range and dead zone of their axis, and the last value kept per
 * axis suppresses repeats.
 */
#include "platform/direct_input.h"

#include <cmath>

namespace plat {
namespace {

bool Fails(Host& h, const char* name) {
  return h.Fail(name);
}

// The object an offset names in the joystick format: axes 0..7, or -1.
int JoyAxisOf(uint32_t ofs) {
  // Axes lie four bytes apart: offset 20 is axis 5 and 28 is axis 7, while 22 is misaligned and 32
  // is the first POV, so both give -1.
  if (ofs % 4 != 0 || ofs > kJoyOfsSlider1) return -1;
  return static_cast<int>(ofs / 4);
}

constexpr int kRotationAxes = 6;  // x, y, depth and the three rotations take a range

}  // namespace

int32_t MapJoystickAxis(int32_t raw, int32_t min, int32_t max, uint32_t deadZone,
                        uint32_t saturation) {
  raw = raw < kJoyAxisMin ? kJoyAxisMin : (raw > kJoyAxisMax ? kJoyAxisMax : raw);
  if (deadZone > 10000) deadZone = 10000;
  if (saturation > 10000) saturation = 10000;
  // The raw range has no whole-number centre, so half is 32767.5 and the offset of raw 0 is 0.5,
  // not 0.
  const double half = (static_cast<double>(kJoyAxisMax) - kJoyAxisMin) / 2.0;
  const double offset = (static_cast<double>(raw) - kJoyAxisMin) - half;  // -half .. half
  const double travel = std::fabs(offset) / half;                         // 0 .. 1
  const double dz = deadZone / 10000.0;
  const double sat = saturation / 10000.0;
  double t = 0.0;
  // Saturation is tested first. If it is at or below the dead zone, the axis jumps from the middle
  // straight to the end, and the division below never sees a zero or negative divisor.
  if (travel >= sat) {
    t = 1.0;
  } else if (travel > dz && sat > dz) {
    // With a dead zone of 2000 and full saturation, a travel of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5,
    // which is 500 in the range -1000 .. 1000.
    t = (travel - dz) / (sat - dz);
  }
  // The sum and difference are formed in double because extreme limits could overflow 32 bits.
  const double mid = (static_cast<double>(min) + max) / 2.0;
  const double span = (static_cast<double>(max) - min) / 2.0;
  const double v = mid + (offset < 0 ? -t : t) * span;
  // Halves round away from zero, so a centred axis in the range 0 .. 65535 reads 32768.
  return static_cast<int32_t>(std::lround(v));
}

InputDevice::InputDevice(Host& host, Device kind, int index)
    : host_(host), kind_(kind), index_(index) {}

DiResult InputDevice::SetDataFormat(DiDataFormat f) {
  if (acquired_) return DiResult::Fail;  // the format is fixed while acquired
  if (Fails(host_, "SetDataFormat")) return DiResult::Fail;
  // Each kind accepts just its own format, so None can never be set and format_ stays None until a
  // call succeeds.
  const DiDataFormat expected = kind_ == Device::Keyboard ? DiDataFormat::Keyboard
                                : kind_ == Device::Mouse  ? DiDataFormat::Mouse
                                                          : DiDataFormat::Joystick;
  if (f != expected) return DiResult::InvalidParam;
  format_ = f;
  return DiResult::Ok;
}

DiResult InputDevice::SetCooperativeLevel(Window w, uint32_t flags) {
  if (Fails(host_, "SetCooperativeLevel")) return DiResult::Fail;
  // Exactly one flag of each pair must be set: exclusive with foreground (0x5) passes, exclusive
  // with non-exclusive (0x3) does not.
  const bool oneAccess = ((flags & kDisclExclusive) != 0) != ((flags & kDisclNonExclusive) != 0);
  const bool oneTime = ((flags & kDisclForeground) != 0) != ((flags & kDisclBackground) != 0);
  if (!oneAccess || !oneTime || !host_.IsWindow(w)) return DiResult::InvalidParam;
  cooperation_ = flags;
  return DiResult::Ok;
}

// A size of 0 is accepted, and GetDeviceData then answers NotBuffered.
DiResult InputDevice::SetBufferSize(uint32_t entries) {
  if (acquired_) return DiResult::Fail;
  if (Fails(host_, "SetProperty")) return DiResult::Fail;
  bufferSize_ = entries;
  return DiResult::Ok;
}

// Unlike the format and buffer size, dead zones and ranges may change while acquired; the next
// event converted uses the new values.
DiResult InputDevice::SetDeadZone(uint32_t ofs, uint32_t tenThousandths) {
  if (Fails(host_, "SetProperty")) return DiResult::Fail;
  if (kind_ != Device::Joystick || tenThousandths > 10000) return DiResult::InvalidParam;
  if (ofs == kWholeDevice) {
    for (Axis& a : axes_) a.deadZone = tenThousandths;
    return DiResult::Ok;
  }
  const int a = JoyAxisOf(ofs);
  if (a < 0) return DiResult::InvalidParam;
  axes_[a].deadZone = tenThousandths;
  return DiResult::Ok;
}

DiResult InputDevice::SetRange(uint32_t ofs, int32_t min, int32_t max) {
  if (Fails(host_, "SetProperty")) return DiResult::Fail;
  if (kind_ != Device::Joystick || min >= max) return DiResult::InvalidParam;
  if (ofs == kWholeDevice) {
    for (Axis& a : axes_) a.min = min, a.max = max;
    return DiResult::Ok;
  }
  const int a = JoyAxisOf(ofs);
  // Six axes and two sliders make 8, so every offset JoyAxisOf accepts can take a range.
  if (a < 0 || a >= kRotationAxes + 2) return DiResult::InvalidParam;
  axes_[a].min = min;
  axes_[a].max = max;
  return DiResult::Ok;
}

int32_t InputDevice::AxisValue(int a, int32_t raw) const {
  return MapJoystickAxis(raw, axes_[a].min, axes_[a].max, axes_[a].deadZone);
}

// Acquiring again while acquired returns early and so does not flush pending events.
DiResult InputDevice::Acquire() {
  if (format_ == DiDataFormat::None) return DiResult::InvalidParam;
  if (acquired_) return DiResult::Ok;
  if (Fails(host_, "Acquire")) return DiResult::Fail;
  // What happened before acquisition is never reported: a key held now reports only its release.
  host_.FlushDeviceData(kind_, index_);
  // Each axis starts from its present mapped position, so a stick already held off centre reports
  // nothing until that value changes.
  if (kind_ == Device::Joystick) {
    const JoystickState& j = host_.Joystick(index_);
    for (int a = 0; a < kJoyAxes; ++a) axes_[a].last = AxisValue(a, j.axes[a]);
  }
  acquired_ = true;
  return DiResult::Ok;
}

// Format, ranges and buffer size survive, so Acquire can follow without repeating the setup.
DiResult InputDevice::Unacquire() {
  acquired_ = false;
  return DiResult::Ok;
}

// Fetches nothing; it only tells whether the device is acquired.
DiResult InputDevice::Poll() {
  return acquired_ ? DiResult::Ok : DiResult::NotAcquired;
}

// On false, out may already hold a time and sequence; GetDeviceData does not advance, so the next
// accepted event overwrites the slot.
bool InputDevice::Convert(const DeviceData& in, DeviceObjectData& out) {
  out.timeStamp = in.time;
  out.sequence = in.sequence;
  switch (kind_) {
    case Device::Keyboard:
      if (in.item > 0xFF) return false;
      out.ofs = in.item;
      out.data = static_cast<uint32_t>(in.value) & 0x80;
      return true;
    case Device::Mouse:
      switch (static_cast<MouseItem>(in.item)) {
        case MouseItem::X:
          out.ofs = kMouseOfsX;
          break;
        case MouseItem::Y:
          out.ofs = kMouseOfsY;
          break;
        case MouseItem::Wheel:
          out.ofs = kMouseOfsZ;
          break;
        case MouseItem::Button0:
        case MouseItem::Button1:
        case MouseItem::Button2:
          out.ofs = kMouseOfsButton0 + (in.item - static_cast<uint32_t>(MouseItem::Button0));
          out.data = static_cast<uint32_t>(in.value) & 0x80;
          return true;
        default:
          return false;
      }
      out.data = static_cast<uint32_t>(in.value);  // relative motion
      return true;
    case Device::Joystick:
      if (in.item >= kJoyButtonBase && in.item < kJoyButtonBase + kJoyButtons) {
        out.ofs = kJoyOfsButton0 + (in.item - kJoyButtonBase);
        out.data = static_cast<uint32_t>(in.value) & 0x80;
        return true;
      }
      if (in.item < static_cast<uint32_t>(kJoyAxes)) {
        const int a = static_cast<int>(in.item);
        const int32_t v = AxisValue(a, in.value);
        // Movement inside the dead zone maps to the same middle value and is dropped here.
        if (v == axes_[a].last) return false;  // no change after the dead zone and range
        axes_[a].last = v;
        out.ofs = static_cast<uint32_t>(a) * 4;
        out.data = static_cast<uint32_t>(v);
        return true;
      }
      return false;
  }
  return false;
}

// On entry count is the capacity of out. It is zeroed before any check, so every failure reports
// no records; InputLost leaves the device acquired.
DiResult InputDevice::GetDeviceData(DeviceObjectData* out, uint32_t& count) {
  const uint32_t room = count;
  count = 0;
  if (!acquired_) return DiResult::NotAcquired;
  if (Fails(host_, "GetDeviceData")) return DiResult::InputLost;
  if (bufferSize_ == 0) return DiResult::NotBuffered;
  if (out == nullptr) return DiResult::InvalidParam;
  DeviceData in;
  // Room is tested before reading, so an event without a slot is not taken from the host. Dropped
  // events use no room.
  while (count < room && host_.ReadDeviceData(kind_, index_, &in, 1) == 1) {
    if (Convert(in, out[count])) ++count;
  }
  return DiResult::Ok;
}

// The previous device in out is destroyed first, and a failure leaves out null.
DiResult DirectInput::CreateDevice(SystemDevice which, std::unique_ptr<InputDevice>& out) {
  out.reset();
  if (Fails(host_, "CreateDevice")) return DiResult::Fail;
  out = std::make_unique<InputDevice>(
      host_, which == SystemDevice::Keyboard ? Device::Keyboard : Device::Mouse, 0);
  return DiResult::Ok;
}

DiResult DirectInput::CreateJoystick(const JoystickInstance& j, std::unique_ptr<InputDevice>& out) {
  out.reset();
  if (Fails(host_, "CreateDevice")) return DiResult::Fail;
  out = std::make_unique<InputDevice>(host_, Device::Joystick, j.hostIndex);
  return DiResult::Ok;
}

std::vector<JoystickInstance> DirectInput::AttachedJoysticks() const {
  std::vector<JoystickInstance> list;
  // Absent numbers are skipped, so list positions can differ from host numbers: with joysticks 0
  // and 2 present, the second entry has hostIndex 2.
  for (int i = 0; i < kMaxJoysticks; ++i) {
    const JoystickState& j = host_.Joystick(i);
    if (j.present) list.push_back({i, j.name});
  }
  return list;
}

void DirectInput::EnumJoysticks(EnumJoystickFn fn, void* context) {
  if (fn == nullptr) return;
  // The callback's reference points into a temporary list, so whatever it keeps must be copied.
  for (const JoystickInstance& j : AttachedJoysticks()) {
    if (!fn(j, context)) break;
  }
}

DiResult DirectInputCreate(Host& host, std::unique_ptr<DirectInput>& out) {
  out.reset();
  // Registration precedes the first Fail query, so the name is declared by the time it is asked
  // about.
  RegisterDirectInputFaults(host.Faults());
  if (host.Fail("DirectInputCreate")) return DiResult::Fail;
  out = std::make_unique<DirectInput>(host);
  return DiResult::Ok;
}

// These names must match the strings passed to Fail and Fails above.
void RegisterDirectInputFaults(FaultRegistry& faults) {
  faults.Register("DirectInputCreate", "creating the device-input object");
  faults.Register("CreateDevice", "creating a keyboard, mouse or joystick device");
  faults.Register("SetDataFormat", "setting a device's data format");
  faults.Register("SetCooperativeLevel", "setting a device's cooperative level");
  faults.Register("SetProperty", "setting a device property (buffer size, dead zone, range)");
  faults.Register("Acquire", "acquiring an input device");
  faults.Register("GetDeviceData", "reading a device's buffered data");
}

}  // namespace plat
