// One loop pass's collection of buffered device data into the input queue, and its decoding.
#include <algorithm>
#include <cstdlib>

#include "engine.h"
#include "shell/input/input_layer.h"

namespace tsl::vnSystem {
namespace {

// A device that fails its read is acquired and read again, a few times at most: one that never
// reads again adds nothing in this pass instead of holding the program in the poll.
constexpr int kReadAttempts = 4;
constexpr int kMouseAccelerationFrom = 5;  // movements of this many counts or more count double

// Returns how many records were read into buf, or 0 when every attempt failed. The count passed to
// GetDeviceData is capacity going in and records coming out, so it is set again before each
// attempt.
uint32_t ReadWithRetry(plat::InputDevice& d, plat::DeviceObjectData* buf, uint32_t room) {
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    uint32_t n = room;
    if (plat::DiSucceeded(d.GetDeviceData(buf, n))) return std::min(n, room);
    d.Acquire();
  }
  return 0;
}

void Append(InputQueue& q, uint32_t code, uint32_t data, const plat::DeviceObjectData& r,
            uint8_t device) {
  // A full queue drops the new entry and keeps the older ones. The entry and its device number
  // share one index and must be written together.
  if (q.count >= kInputQueueSize) return;
  q.entries[q.count] = {code, data, r.timeStamp, r.sequence};
  q.device[q.count] = device;
  ++q.count;
}

int Clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

// Key offsets go in unchanged as codes; they lie below 0x100, the range NextInputEvent takes for
// the keyboard.
void ReadKeyboard(InputState& in, plat::DeviceObjectData* buf) {
  InputQueue& q = in.queue;
  const uint32_t n = ReadWithRetry(*in.keyboard, buf, kInputQueueSize - q.count);
  for (uint32_t i = 0; i < n; ++i) Append(q, buf[i].ofs, buf[i].data, buf[i], 0);
}

void ReadMouse(Engine& e, plat::DeviceObjectData* buf) {
  InputState& in = e.shell.input;
  InputQueue& q = in.queue;
  const uint32_t n = ReadWithRetry(*in.mouse, buf, kInputQueueSize - q.count);
  const WindowState& w = e.shell.window;
  const bool fullScreen = w.fullScreenFlag != 0;
  plat::Point cursor;
  // The cursor is read once, so in a window all movement records of this pass carry the same
  // position.
  if (!fullScreen) cursor = e.host.GetCursorPos();
  for (uint32_t i = 0; i < n; ++i) {
    const plat::DeviceObjectData& r = buf[i];
    if (r.ofs >= plat::kMouseOfsButton0 && r.ofs < plat::kMouseOfsButton0 + 4) {
      Append(q, kCodeMouseButton0 + (r.ofs - plat::kMouseOfsButton0), r.data, r, 0);
      continue;
    }
    uint32_t data = r.data;
    if (r.ofs == plat::kMouseOfsX || r.ofs == plat::kMouseOfsY || r.ofs == plat::kMouseOfsZ) {
      int32_t d = static_cast<int32_t>(r.data);
      // A movement of 4 stays 4 and one of 5 becomes 10. Widening to 64 bits keeps the absolute
      // value defined for the lowest int32.
      if (std::abs(static_cast<int64_t>(d)) >= kMouseAccelerationFrom) d *= 2;
      const bool xAxis = r.ofs == plat::kMouseOfsX;
      if (fullScreen) {
        // The wheel moves the y position, as the games were tuned with.
        int& pos = xAxis ? in.mouseX : in.mouseY;
        pos += d;
        if (in.sMse_IS != 0) {
          // Right and bottom are exclusive: a clip from 0 to 640 keeps x within 0 to 639.
          pos = xAxis ? Clamp(pos, in.clipRect.left, in.clipRect.right - 1)
                      : Clamp(pos, in.clipRect.top, in.clipRect.bottom - 1);
        }
        // The entry carries the absolute position after clamping, not the movement the device
        // reported.
        data = static_cast<uint32_t>(pos);
      } else {
        data = static_cast<uint32_t>(xAxis ? cursor.x - w.clientX : cursor.y - w.clientY);
      }
    }
    Append(q, kCodeMouseX + r.ofs, data, r, 0);
  }
}

void ReadJoysticks(InputState& in, plat::DeviceObjectData* buf) {
  InputQueue& q = in.queue;
  for (int slot = 0; slot < kJoystickSlots && q.count < kInputQueueSize; ++slot) {
    plat::InputDevice* d = in.joysticks[slot].get();
    // JoystickEnumProc fills slots from 0 and reuses the slot of a rejected joystick, so the first
    // empty one ends the list.
    if (d == nullptr) break;
    // Some joysticks raise no interrupts and deliver buffered data only after being polled.
    d->Poll();
    const uint32_t n = ReadWithRetry(*d, buf, kInputQueueSize - q.count);
    const uint8_t device = static_cast<uint8_t>(slot + 1);
    for (uint32_t i = 0; i < n; ++i) {
      const plat::DeviceObjectData& r = buf[i];
      const bool button = r.ofs >= plat::kJoyOfsButton0 && r.ofs < plat::kJoyOfsButton0 + 32;
      const uint32_t code =
          button ? kCodeJoyButton0 + (r.ofs - plat::kJoyOfsButton0) : kCodeJoyAxisBase + r.ofs;
      Append(q, code, r.data, r, device);
    }
  }
}

}  // namespace

// The queue is emptied before the activity test, so an inactive window leaves no old entries
// behind. The devices share one buffer and each gets only the room left by those before it, in the
// order keyboard, mouse, joysticks.
void PollInput(Engine& e) {
  InputState& in = e.shell.input;
  InputQueue& q = in.queue;
  q.count = 0;
  q.readPos = -1;
  if (e.shell.window.active == 0) return;
  plat::DeviceObjectData buf[kInputQueueSize];
  if (in.keyboard) ReadKeyboard(in, buf);
  if (in.mouse && q.count < kInputQueueSize) ReadMouse(e, buf);
  ReadJoysticks(in, buf);
  if (in.mouseResync) {
    // The two entries go in only together and only when they fit; otherwise the flag stays up
    // and the next pass appends them.
    if (q.count + 2 <= kInputQueueSize) {
      const plat::Point c = e.host.GetCursorPos();
      plat::DeviceObjectData stamp;
      // No device record stands behind these entries, so they take the frame stamp, the clock
      // NextInputEvent measures ages against.
      stamp.timeStamp = e.shell.timing.frameStamp;
      Append(q, kCodeMouseX, static_cast<uint32_t>(c.x - e.shell.window.clientX), stamp, 0);
      Append(q, kCodeMouseY, static_cast<uint32_t>(c.y - e.shell.window.clientY), stamp, 0);
      in.mouseResync = false;
    }
  }
  q.readPos = -1;
}

bool NextInputEvent(Engine& e) {
  InputState& in = e.shell.input;
  InputQueue& q = in.queue;
  InputEvent& ev = in.event;
  // The call after the empty event ends the drain and lowers the flag, so a reader looping until
  // false sees that event once per drain.
  if (in.emptyPublished) {
    in.emptyPublished = false;
    return false;
  }
  if (q.count <= 0) {
    ev = InputEvent{kInputNone, 0, kCodeNone, 0, 0.0f};
    in.emptyPublished = true;
    return true;
  }
  if (q.readPos + 1 >= q.count) {
    // Parking the position at the end makes further calls return false until PollInput sets it
    // back to -1.
    q.readPos = q.count;
    return false;
  }
  ++q.readPos;
  const InputEntry& entry = q.entries[q.readPos];
  const uint32_t code = entry.code;
  ev.code = static_cast<uint16_t>(code);
  ev.device = q.device[q.readPos];
  // The code alone decides the kind: 0x100 to 0x1FF and 0x1000 to 0x1FFF are the mouse, 0x200 to
  // 0xFFF and 0x2000 upward the joysticks.
  if (code < 0x100) {
    ev.kind = kInputKeyboard;
  } else if (code < 0x200) {
    ev.kind = kInputMouse;
  } else if (code < 0x1000) {
    ev.kind = kInputJoystick;
  } else if (code < 0x2000) {
    ev.kind = kInputMouse;
  } else {
    ev.kind = kInputJoystick;
  }
  // Below 0x1000 bit 7 of the data means pressed, so 0x80 gives 1; higher codes carry signed
  // positions.
  ev.value = code < 0x1000 ? ((entry.data & 0x80) != 0 ? 1 : 0) : static_cast<int32_t>(entry.data);
  // The 32-bit difference survives a wrap of the millisecond clock: stamp 5 minus time 0xFFFFFFFB
  // is 10 ms, or 0.01 s. Differences of 2^31 or more turn negative as int32, and adding 2^32
  // restores them.
  const int32_t d = static_cast<int32_t>(e.shell.timing.frameStamp - entry.time);
  double age = d;
  if (d < 0) age += 4294967296.0;
  ev.age = static_cast<float>(age / 1000.0);
  return true;
}

}  // namespace tsl::vnSystem
