// Creating, acquiring and releasing the input devices.
#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen/screen.h"
#include "engine.h"
#include "shell/input/input_layer.h"
#include "shell/input/input_messages.h"

namespace tsl::vnSystem {
namespace {

using plat::DiResult;
using plat::DiSucceeded;

constexpr uint32_t kCooperation = plat::kDisclNonExclusive | plat::kDisclForeground;
constexpr uint32_t kBufferEntries = 256;
constexpr uint32_t kJoyDeadZone = 5000;
constexpr int32_t kJoyRange = 1000;

bool SetUp(Engine& e, plat::InputDevice& d, plat::DiDataFormat f) {
  return DiSucceeded(d.SetDataFormat(f)) &&
         DiSucceeded(d.SetCooperativeLevel(e.shell.mainWindow, kCooperation)) &&
         DiSucceeded(d.SetBufferSize(kBufferEntries));
}

void ReleaseDevices(InputState& in) {
  for (std::unique_ptr<plat::InputDevice>* d : {&in.keyboard, &in.mouse}) {
    if (*d) (*d)->Unacquire();
    d->reset();
  }
  for (auto& j : in.joysticks) {
    if (j) j->Unacquire();
    j.reset();
  }
  in.joystickCount = 0;
  in.di.reset();
}

}  // namespace

bool Init(Engine& e) {
  InputState& in = e.shell.input;
  ReleaseDevices(in);
  in.deviceMask = 0;
  using Sys = plat::DirectInput::SystemDevice;
  const bool ok = in.createDirectInput != nullptr &&
                  DiSucceeded(in.createDirectInput(e.host, in.di)) && in.di &&
                  DiSucceeded(in.di->CreateDevice(Sys::Keyboard, in.keyboard)) &&
                  SetUp(e, *in.keyboard, plat::DiDataFormat::Keyboard) &&
                  DiSucceeded(in.di->CreateDevice(Sys::Mouse, in.mouse)) &&
                  SetUp(e, *in.mouse, plat::DiDataFormat::Mouse);
  if (!ok) {
    // The run goes on without key and pad input; system keys stay with the window manager.
    ReleaseDevices(in);
    vnDraw::ShowError(e, kNoDeviceInput, "vnSystem::Init");
    return false;
  }
  in.di->EnumJoysticks(JoystickEnumProc, &e);
  in.deviceMask = kDeviceKeyboard | kDeviceMouse | (in.joystickCount > 0 ? kDeviceJoysticks : 0);
  in.queue.count = 0;
  e.shell.inputReady = 1;
  if (e.shell.window.fullScreenFlag != 0) ClipMouse(e);
  return true;
}

bool JoystickEnumProc(const plat::JoystickInstance& j, void* context) {
  Engine& e = *static_cast<Engine*>(context);
  InputState& in = e.shell.input;
  if (in.joystickCount >= kJoystickSlots || !in.di) return true;
  std::unique_ptr<plat::InputDevice>& slot = in.joysticks[in.joystickCount];
  if (!DiSucceeded(in.di->CreateJoystick(j, slot)) || !slot) {
    slot.reset();
    return true;
  }
  plat::InputDevice& d = *slot;
  // Every setting is made; only the first of each kind decides whether the joystick is kept.
  bool ok = DiSucceeded(d.SetDataFormat(plat::DiDataFormat::Joystick));
  ok = DiSucceeded(d.SetCooperativeLevel(e.shell.mainWindow, kCooperation)) && ok;
  ok = DiSucceeded(d.SetBufferSize(kBufferEntries)) && ok;
  const uint32_t deadZoned[] = {plat::kJoyOfsX, plat::kJoyOfsY, plat::kJoyOfsZ};
  for (uint32_t ofs : deadZoned) {
    const bool r = DiSucceeded(d.SetDeadZone(ofs, kJoyDeadZone));
    if (ofs == plat::kJoyOfsX) ok = r && ok;
  }
  const uint32_t ranged[] = {plat::kJoyOfsX,  plat::kJoyOfsY,  plat::kJoyOfsZ,
                             plat::kJoyOfsRx, plat::kJoyOfsRy, plat::kJoyOfsRz};
  for (uint32_t ofs : ranged) {
    const bool r = DiSucceeded(d.SetRange(ofs, -kJoyRange, kJoyRange));
    if (ofs == plat::kJoyOfsX) ok = r && ok;
  }
  if (ok) {
    ++in.joystickCount;
  } else {
    // A joystick left half set up in its slot would be polled and never read; the next one
    // takes the slot.
    slot.reset();
  }
  return true;
}

void InitJoysticks(Engine&) {
  // The multimedia joystick queries of this step only refresh the system's joystick list; their
  // results are not used, and our joysticks come from the device input alone.
}

void AcquireDevices(Engine& e, bool active) {
  InputState& in = e.shell.input;
  if (!in.di) return;
  auto apply = [active](plat::InputDevice* d) {
    if (d == nullptr) return;
    if (active) {
      d->Acquire();
    } else {
      d->Unacquire();
    }
  };
  apply(in.keyboard.get());
  apply(in.mouse.get());
  for (auto& j : in.joysticks) apply(j.get());
}

void Release(Engine& e) {
  InputState& in = e.shell.input;
  ReleaseDevices(in);
  e.host.ClipCursor(nullptr);
  in.sMse_IS = 0;
}

}  // namespace tsl::vnSystem
