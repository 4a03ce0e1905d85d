// Buffered device input as the game-input layer expects it of DirectInput 7: a keyboard, a mouse
// and joysticks, each reporting changes as 16-byte records {offset, data, time, sequence} with the
// offsets of the standard keyboard, mouse and joystick formats. A device reads nothing until it
// is acquired, forgets what happened before, and reads fail while it is not acquired.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/fault_registry.h"
#include "platform/host.h"

namespace plat {

enum class DiResult {
  Ok,
  BufferOverflow,  // success: data were lost since the last read
  NotAcquired,
  InputLost,
  InvalidParam,
  NotBuffered,  // no buffer size was set
  Fail,
};
inline bool DiSucceeded(DiResult r) {
  return r == DiResult::Ok || r == DiResult::BufferOverflow;
}

enum class DiDataFormat { None, Keyboard, Mouse, Joystick };

enum DiCooperation : uint32_t {
  kDisclExclusive = 0x1,
  kDisclNonExclusive = 0x2,
  kDisclForeground = 0x4,
  kDisclBackground = 0x8,
};

// Offsets in the mouse state: x, y, wheel, then one byte per button.
inline constexpr uint32_t kMouseOfsX = 0;
inline constexpr uint32_t kMouseOfsY = 4;
inline constexpr uint32_t kMouseOfsZ = 8;
inline constexpr uint32_t kMouseOfsButton0 = 12;
// Offsets in the joystick state: six axes, two sliders, four POVs, then 32 button bytes.
inline constexpr uint32_t kJoyOfsX = 0;
inline constexpr uint32_t kJoyOfsY = 4;
inline constexpr uint32_t kJoyOfsZ = 8;
inline constexpr uint32_t kJoyOfsRx = 12;
inline constexpr uint32_t kJoyOfsRy = 16;
inline constexpr uint32_t kJoyOfsRz = 20;
inline constexpr uint32_t kJoyOfsSlider0 = 24;
inline constexpr uint32_t kJoyOfsSlider1 = 28;
inline constexpr uint32_t kJoyOfsPov0 = 32;
inline constexpr uint32_t kJoyOfsButton0 = 0x30;

// A property addressed to the whole device rather than one object of it.
inline constexpr uint32_t kWholeDevice = 0xFFFFFFFF;

struct DeviceObjectData {
  uint32_t ofs = 0;
  uint32_t data = 0;
  uint32_t timeStamp = 0;  // the host clock's milliseconds
  uint32_t sequence = 0;
};
static_assert(sizeof(DeviceObjectData) == 16);

// An axis position in a range with a dead zone, from the raw -32768..32767 the backends deliver.
// The dead zone and the saturation are in ten-thousandths of the travel from the centre: inside
// the dead zone the axis reads the middle of the range, beyond it the rest of the travel is
// stretched to reach the ends of the range at the saturation point.
int32_t MapJoystickAxis(int32_t raw, int32_t min, int32_t max, uint32_t deadZone,
                        uint32_t saturation = 10000);

class InputDevice {
 public:
  InputDevice(Host& host, Device kind, int index);

  DiResult SetDataFormat(DiDataFormat f);
  DiResult SetCooperativeLevel(Window w, uint32_t flags);
  DiResult SetBufferSize(uint32_t entries);
  // Joystick axes by offset (or kWholeDevice for every axis).
  DiResult SetDeadZone(uint32_t ofs, uint32_t tenThousandths);
  DiResult SetRange(uint32_t ofs, int32_t min, int32_t max);
  DiResult Acquire();
  DiResult Unacquire();
  DiResult Poll();
  // Reads up to `count` records; `count` becomes the number read.
  DiResult GetDeviceData(DeviceObjectData* out, uint32_t& count);

  bool Acquired() const { return acquired_; }
  Device Kind() const { return kind_; }
  int Index() const { return index_; }

 private:
  struct Axis {
    int32_t min = 0;
    int32_t max = 65535;
    uint32_t deadZone = 0;
    int32_t last = 0;  // the value last reported, so only changes are
  };
  bool Convert(const DeviceData& in, DeviceObjectData& out);
  int32_t AxisValue(int a, int32_t raw) const;

  Host& host_;
  Device kind_;
  int index_;
  DiDataFormat format_ = DiDataFormat::None;
  uint32_t cooperation_ = 0;
  uint32_t bufferSize_ = 0;
  bool acquired_ = false;
  Axis axes_[kJoyAxes];
};

struct JoystickInstance {
  int hostIndex = 0;  // the host's joystick number
  std::string name;
};

// Called once per attached joystick; returning false stops the enumeration.
using EnumJoystickFn = bool (*)(const JoystickInstance& j, void* context);

class DirectInput {
 public:
  explicit DirectInput(Host& host) : host_(host) {}
  virtual ~DirectInput() = default;
  DirectInput(const DirectInput&) = delete;
  DirectInput& operator=(const DirectInput&) = delete;

  enum class SystemDevice { Keyboard, Mouse };
  DiResult CreateDevice(SystemDevice which, std::unique_ptr<InputDevice>& out);
  DiResult CreateJoystick(const JoystickInstance& j, std::unique_ptr<InputDevice>& out);
  void EnumJoysticks(EnumJoystickFn fn, void* context);

 protected:
  // The attached joysticks, in the host's order.
  virtual std::vector<JoystickInstance> AttachedJoysticks() const;
  Host& host_;
};

DiResult DirectInputCreate(Host& host, std::unique_ptr<DirectInput>& out);

// Declares the failable calls of device input (for the harness's fault list).
void RegisterDirectInputFaults(FaultRegistry& faults);

}  // namespace plat
