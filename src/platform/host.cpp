/*
 * Carries input and messages from a backend to the window procedure and keeps the state both sides
 * consult. The Input* calls update key, cursor or joystick state, queue a message for the main
 * window and append device entries, as the event requires. The engine takes messages with
 * PeekMessage and passes them to DispatchMessage, which reaches the procedure through SendMessage;
 * device entries wait in separate queues for ReadDeviceData. A class must be registered before a
 * window of it is created, and the first window created becomes the main one.
 */
#include "platform/host.h"

#include "platform/direct_input.h"
#include "platform/display_device.h"
#include "platform/game_files.h"
#include "platform/surfaces.h"

#include <dlfcn.h>

#include <algorithm>

#include "platform/keys.h"
#include "platform/sjis.h"

namespace plat {
namespace {

// Button and modifier bits of a mouse message's wparam.
constexpr uintptr_t kMkLButton = 0x01;
constexpr uintptr_t kMkRButton = 0x02;
constexpr uintptr_t kMkShift = 0x04;
constexpr uintptr_t kMkControl = 0x08;
constexpr uintptr_t kMkMButton = 0x10;

constexpr uint8_t kKeyHeld = 0x80;
constexpr uint8_t kKeyToggled = 0x01;

// Device queues keep what a buffered device of this size keeps; later entries are lost.
constexpr size_t kDeviceQueueLimit = 256;

int Clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

const char* ExitReasonName(ExitReason r) {
  switch (r) {
    case ExitReason::None:
      return "none";
    case ExitReason::Quit:
      return "quit";
    case ExitReason::Esc:
      return "esc";
    case ExitReason::Close:
      return "close";
    case ExitReason::FatalScreen:
      return "fatal-screen";
    case ExitReason::FatalData:
      return "fatal-data";
    case ExitReason::Frames:
      return "frames";
    case ExitReason::Restart:
      return "restart";
    case ExitReason::Harness:
      return "harness";
  }
  return "none";
}

// The names registered here are the ones the methods below pass to Fail; the other modules add
// their own to the same registry.
Host::Host() {
  faults_.Register("RegisterClass", "registering the main window class");
  faults_.Register("CreateWindow", "creating a window");
  faults_.Register("LoadModule", "opening a shared library");
  faults_.Register("StartProgram", "starting a new instance of the program (restart)");
  RegisterFileFaults(faults_);
  RegisterDirectInputFaults(faults_);
  RegisterSurfaceFaults(faults_);
  RegisterDisplayFaults(faults_);
}

Host::~Host() = default;

// ---- Windows

bool Host::RegisterClass(const WindowClass& wc) {
  if (Fail("RegisterClass")) return false;
  if (wc.name.empty() || wc.proc == nullptr || classes_.contains(wc.name)) return false;
  classes_.emplace(wc.name, wc);
  return true;
}

Window Host::CreateWindow(const WindowCreate& wc) {
  if (Fail("CreateWindow")) return kNoWindow;
  if (!classes_.contains(wc.className)) return kNoWindow;
  const Window w = nextWindow_++;
  WindowRecord rec;
  rec.className = wc.className;
  rec.title = wc.title;
  rec.style = wc.style;
  rec.rect = {wc.x, wc.y, wc.x + std::max(0, wc.width), wc.y + std::max(0, wc.height)};
  // The record exists before the backend is called, so the hook can already look the window up. On
  // failure it is taken out again, and its handle number is not used a second time.
  windows_.emplace(w, rec);
  if (!BackendCreateWindow(w, wc)) {
    windows_.erase(w);
    return kNoWindow;
  }
  // Set before Create is sent, so the procedure already sees the main window in its Create
  // handler. It is not reset when that window is destroyed; the Input* calls then fail their
  // IsWindow test and queue no messages.
  if (mainWindow_ == kNoWindow) mainWindow_ = w;
  SendMessage(w, Msg::Create, 0, 0);
  return w;
}

void Host::ShowWindow(Window w, int showCommand) {
  if (!IsWindow(w)) return;
  BackendShowWindow(w, showCommand);
  if (showCommand == kShowHide) return;
  // What a foreground window receives when it is shown; the engine runs frames only after both
  // the activation and a non-minimised size arrived.
  const Point size = ClientSize(w);
  const Point origin = ClientOrigin(w);
  // These three are sent straight to the procedure, not queued, so they are handled before
  // ShowWindow returns. SendMessage checks the window each time, so a handler that destroys it
  // ends the series.
  SendMessage(w, Msg::ActivateApp, 1, 0);
  SendMessage(w, Msg::Size, kSizeRestored, PackPoint(size.x, size.y));
  SendMessage(w, Msg::Move, 0, PackPoint(origin.x, origin.y));
}

void Host::UpdateWindow(Window w) {
  if (IsWindow(w)) SendMessage(w, Msg::Paint, 0, 0);
}

bool Host::DestroyWindow(Window w) {
  auto it = windows_.find(w);
  if (it == windows_.end() || it->second.destroyed) return false;
  // Marked first so a procedure that destroys the window again from its Destroy handler is
  // refused, yet the Destroy message itself still reaches the procedure below.
  it->second.destroyed = true;
  BackendDestroyWindow(w);
  const auto cls = classes_.find(it->second.className);
  // Called directly because SendMessage refuses a window already marked destroyed. The record
  // stays in the map.
  if (cls != classes_.end()) cls->second.proc(cls->second.context, w, Msg::Destroy, 0, 0);
  return true;
}

void Host::SetWindowText(Window w, std::string_view sjis) {
  auto it = windows_.find(w);
  if (it == windows_.end() || it->second.destroyed) return;
  it->second.title = std::string(sjis);
  // The record keeps the Shift-JIS bytes for WindowText, while the backend is given UTF-8.
  BackendSetTitle(w, SjisToUtf8(sjis));
}

std::string Host::WindowText(Window w) const {
  // A destroyed window keeps its last title, so the run's report can still name it.
  auto it = windows_.find(w);
  return it == windows_.end() ? std::string() : it->second.title;
}

bool Host::IsWindow(Window w) const {
  auto it = windows_.find(w);
  return it != windows_.end() && !it->second.destroyed;
}

Rect Host::WindowRect(Window w) const {
  auto it = windows_.find(w);
  return it == windows_.end() ? Rect{} : it->second.rect;
}

// Every frame metric is 0, so the client area is the whole outer rectangle.
Point Host::ClientOrigin(Window w) const {
  const Rect r = WindowRect(w);
  return {r.left, r.top};
}

Point Host::ClientSize(Window w) const {
  const Rect r = WindowRect(w);
  return {r.Width(), r.Height()};
}

// ---- Messages

void Host::QueueMessage(Window w, Msg msg, uintptr_t wparam, intptr_t lparam) {
  Message m;
  m.window = w;
  m.msg = msg;
  m.wparam = wparam;
  m.lparam = lparam;
  // Stamped when queued, not when read, so a message that waits keeps the time of its event.
  m.time = TimeGetTime();
  queue_.push_back(m);
}

bool Host::PostMessage(Window w, Msg msg, uintptr_t wparam, intptr_t lparam) {
  if (w != kNoWindow && !IsWindow(w)) return false;
  QueueMessage(w, msg, wparam, lparam);
  return true;
}

void Host::PostQuitMessage(int exitCode) {
  // The first exit code wins; later calls change nothing.
  if (quitPosted_) return;
  quitPosted_ = true;
  quitCode_ = exitCode;
  // The cast through uint32_t stops sign extension: -1 arrives as 0xFFFFFFFF in a 64-bit wparam.
  // Quit waits its turn behind messages already queued.
  QueueMessage(kNoWindow, Msg::Quit, static_cast<uintptr_t>(static_cast<uint32_t>(exitCode)), 0);
}

bool Host::PeekMessage(Message& out) {
  // Pumping first lets events that have just arrived be returned by this same call.
  PumpEvents();
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}

// Loops because an event may add no message: a wheel turn, for one, makes a device entry alone.
void Host::WaitMessage() {
  while (queue_.empty()) WaitForEvents();
}

// A message whose window was destroyed while it waited is dropped by SendMessage, which returns 0.
intptr_t Host::DispatchMessage(const Message& m) {
  return SendMessage(m.window, m.msg, m.wparam, m.lparam);
}

intptr_t Host::SendMessage(Window w, Msg msg, uintptr_t wparam, intptr_t lparam) {
  if (!IsWindow(w)) return 0;
  const auto cls = classes_.find(windows_.at(w).className);
  if (cls == classes_.end()) return 0;
  return cls->second.proc(cls->second.context, w, msg, wparam, lparam);
}

// Closing runs as a chain: Alt+F4 sends SysCommand, that sends Close, and Close destroys the
// window. The first two steps go through SendMessage, so the window's own procedure can stop the
// chain by not passing a message on to here.
intptr_t Host::DefWindowProc(Window w, Msg msg, uintptr_t wparam, intptr_t lparam) {
  switch (msg) {
    case Msg::Close:
      DestroyWindow(w);
      return 0;
    case Msg::SysKeyDown:
      // The Alt context bit of the message, not the key state now: a backend may have queued
      // the Alt release already.
      if (wparam == kVkF4 && (static_cast<uint32_t>(lparam) & (1u << 29)) != 0) {
        SendMessage(w, Msg::SysCommand, kScClose, 0);
      }
      return 0;
    case Msg::SysCommand:
      // The low four bits of a system command are reserved by Windows, so they are masked off
      // before the comparison.
      if ((wparam & 0xFFF0) == kScClose) SendMessage(w, Msg::Close, 0, 0);
      return 0;
    default:
      return 0;
  }
}

// ---- Metrics

int Host::GetSystemMetric(Metric m) const {
  switch (m) {
    case Metric::CxScreen:
      return GetDesktop().width;
    case Metric::CyScreen:
      return GetDesktop().height;
    default:
      return 0;
  }
}

// ---- Cursor

void Host::SetCursorPos(int x, int y) {
  if (clipped_) {
    // The right and bottom edges are exclusive: a clip from 0 to 640 lets x reach 639.
    x = Clamp(x, clip_.left, clip_.right - 1);
    y = Clamp(y, clip_.top, clip_.bottom - 1);
  }
  cursor_ = {x, y};
  BackendCursorChanged();
}

int Host::ShowCursor(bool show) {
  // A counter, not a flag: after two hides it stands at -2, and two shows are needed to bring the
  // cursor back.
  cursorCounter_ += show ? 1 : -1;
  BackendCursorChanged();
  return cursorCounter_;
}

void Host::ClipCursor(const Rect* r) {
  // An empty rectangle frees the cursor like a null one; clamping to it would put the upper bound
  // below the lower.
  if (r == nullptr || r->right <= r->left || r->bottom <= r->top) {
    clipped_ = false;
    BackendCursorChanged();
    return;
  }
  clipped_ = true;
  clip_ = *r;
  // Setting the position again pulls a cursor outside the new clip into it, and also notifies the
  // backend.
  SetCursorPos(cursor_.x, cursor_.y);
}

bool Host::CursorClip(Rect& out) const {
  if (clipped_) out = clip_;
  return clipped_;
}

void Host::SetNullCursor(bool hidden) {
  nullCursor_ = hidden;
  BackendCursorChanged();
}

// ---- Key-state table

void Host::SetKey(uint8_t vk, bool down) {
  const auto apply = [this](uint8_t code, bool isDown) {
    uint8_t& k = keys_[code];
    // Must run before the held bit is set, since it fires on the change from up to down and so
    // ignores auto-repeat. Press, release, press, release takes the byte through 0x81, 0x01, 0x80,
    // 0x00.
    if (isDown && !(k & kKeyHeld)) k ^= kKeyToggled;
    k = static_cast<uint8_t>(isDown ? (k | kKeyHeld) : (k & ~kKeyHeld));
  };
  apply(vk, down);
  const uint8_t generic = GenericVk(vk);
  if (generic == vk) return;
  // The generic entry is held while either side is.
  struct Sides {
    uint8_t generic, left, right;
  };
  static constexpr Sides kSides[] = {{kVkShift, kVkLShift, kVkRShift},
                                     {kVkControl, kVkLControl, kVkRControl},
                                     {kVkMenu, kVkLMenu, kVkRMenu}};
  for (const Sides& s : kSides) {
    // Releasing left Shift while right Shift is down keeps the generic entry held. The sides are
    // read after the entry for `vk` was updated above.
    if (s.generic == generic) apply(generic, ((keys_[s.left] | keys_[s.right]) & kKeyHeld) != 0);
  }
}

// Codes outside the table read as up and untoggled. A held key with its toggle on, 0x81, returns
// 0xFF81, which is -127; once released it returns 1.
int16_t Host::GetKeyState(int vk) const {
  if (vk < 0 || vk > 255) return 0;
  const uint8_t k = keys_[vk];
  // The state byte sign-extended: held reads negative and also answers a test of bit 0x80.
  return static_cast<int16_t>((k & kKeyHeld ? 0xFF80 : 0) | (k & kKeyToggled));
}

int16_t Host::GetAsyncKeyState(int vk) const {
  if (vk < 0 || vk > 255) return 0;
  // Held gives -32768 and up gives 0; the toggle bit is not reported here.
  return static_cast<int16_t>(keys_[vk] & kKeyHeld ? 0x8000 : 0);
}

// ---- Buffered device input

namespace {

// A template so that this free function can work with Host's private queue type, which is deduced
// from the arguments. Keyboard and mouse accept index 0 alone.
template <typename Q>
Q* QueueOf(Device d, int index, Q& keyboard, Q& mouse, Q* joysticks) {
  switch (d) {
    case Device::Keyboard:
      return index == 0 ? &keyboard : nullptr;
    case Device::Mouse:
      return index == 0 ? &mouse : nullptr;
    case Device::Joystick:
      return index >= 0 && index < kMaxJoysticks ? &joysticks[index] : nullptr;
  }
  return nullptr;
}

}  // namespace

void Host::AppendDeviceData(Device d, int index, uint32_t item, int32_t value) {
  DeviceQueue* q = QueueOf(d, index, keyboard_, mouse_, joyQueues_);
  // A full queue keeps its oldest entries and drops the new one. The drop comes before the
  // sequence number is taken, so it leaves no gap in the numbering.
  if (q == nullptr || q->data.size() >= kDeviceQueueLimit) return;
  DeviceData e;
  e.item = item;
  e.value = value;
  e.time = TimeGetTime();
  // One counter serves all devices, which gives entries of the same millisecond an order across
  // queues.
  e.sequence = sequence_++;
  q->data.push_back(e);
}

// Entries come out oldest first and are removed as they are copied; what exceeds `max` stays for
// the next call.
size_t Host::ReadDeviceData(Device d, int index, DeviceData* out, size_t max) {
  DeviceQueue* q = QueueOf(d, index, keyboard_, mouse_, joyQueues_);
  if (q == nullptr || out == nullptr) return 0;
  const size_t n = std::min(max, q->data.size());
  for (size_t i = 0; i < n; ++i) {
    out[i] = q->data.front();
    q->data.pop_front();
  }
  return n;
}

void Host::FlushDeviceData(Device d, int index) {
  DeviceQueue* q = QueueOf(d, index, keyboard_, mouse_, joyQueues_);
  // Pending entries go, but the key-state table and the joystick positions stay as they are.
  if (q != nullptr) q->data.clear();
}

int Host::JoystickCount() const {
  // Counts present slots, which need not be contiguous, so the result is not a bound for joystick
  // indices.
  return static_cast<int>(std::count_if(std::begin(joysticks_), std::end(joysticks_),
                                        [](const JoystickState& j) { return j.present; }));
}

const JoystickState& Host::Joystick(int index) const {
  // A bad index yields this static entry with `present` false, so the returned reference is valid
  // for any argument.
  static const JoystickState kAbsent;
  return index >= 0 && index < kMaxJoysticks ? joysticks_[index] : kAbsent;
}

// ---- Input from the backend

void Host::InputKey(uint8_t dik, bool down, bool repeat) {
  // A release is never a repeat, so it always reaches the device queue below.
  repeat = repeat && down;
  const uint8_t vk = VkFromDik(dik);
  // The table changes before the message is built, because the tests below read it: pressing Alt
  // therefore carries its own Alt bit, and releasing the last Alt does not.
  if (vk != 0) SetKey(vk, down);
  if (vk != 0 && IsWindow(mainWindow_)) {
    const bool altKey = GenericVk(vk) == kVkMenu;
    // Releasing Alt must still be a system message although the table already shows it up, which
    // is why altKey is tested separately.
    const bool sys = altKey || vk == kVkF10 || GetKeyState(kVkMenu) < 0;
    const Msg msg =
        down ? (sys ? Msg::SysKeyDown : Msg::KeyDown) : (sys ? Msg::SysKeyUp : Msg::KeyUp);
    // Repeat count 1, scan code, extended flag, Alt context, previous state, transition.
    uint32_t lp = 1u | (static_cast<uint32_t>(dik & 0x7F) << 16);
    // The top bit of the key code marks an extended key. Code 0x9D, first pressed with Alt up,
    // gives scan code 0x1D and lparam 0x011D0001.
    if (dik & 0x80) lp |= 1u << 24;
    if (GetKeyState(kVkMenu) < 0) lp |= 1u << 29;
    // A key being released was down before, so a release sets this bit as well as the next one.
    if (repeat || !down) lp |= 1u << 30;
    if (!down) lp |= 1u << 31;
    // As the window manager does, the message names Shift, Ctrl and Alt without their side; the
    // key-state table tells the sides apart.
    QueueMessage(mainWindow_, msg, GenericVk(vk), static_cast<intptr_t>(lp));
  }
  // The device entry carries the raw key code and is made even when the key has no virtual-key
  // code or there is no window.
  if (!repeat) AppendDeviceData(Device::Keyboard, 0, dik, down ? 0x80 : 0);
}

namespace {

// Reads the key-state table, so a button's own change must be applied with SetKey before this is
// called.
uintptr_t MouseKeys(const Host& h) {
  uintptr_t mk = 0;
  if (h.GetKeyState(kVkLButton) < 0) mk |= kMkLButton;
  if (h.GetKeyState(kVkRButton) < 0) mk |= kMkRButton;
  if (h.GetKeyState(kVkShift) < 0) mk |= kMkShift;
  if (h.GetKeyState(kVkControl) < 0) mk |= kMkControl;
  if (h.GetKeyState(kVkMButton) < 0) mk |= kMkMButton;
  return mk;
}

}  // namespace

void Host::InputMouseMove(int clientX, int clientY) {
  const Point origin = ClientOrigin(mainWindow_);
  const Point before = cursor_;
  int x = origin.x + clientX;
  int y = origin.y + clientY;
  if (clipped_) {
    x = Clamp(x, clip_.left, clip_.right - 1);
    y = Clamp(y, clip_.top, clip_.bottom - 1);
  }
  cursor_ = {x, y};
  if (IsWindow(mainWindow_)) {
    QueueMessage(mainWindow_, Msg::MouseMove, MouseKeys(*this),
                 PackPoint(x - origin.x, y - origin.y));
  }
  // Motion is measured after clipping. With the origin at 0 and a clip ending at 640, a move from
  // 630 to 650 stops at 639 and reports 9; pushing on against the edge reports nothing, though the
  // window message is still queued.
  if (x != before.x) {
    AppendDeviceData(Device::Mouse, 0, static_cast<uint32_t>(MouseItem::X), x - before.x);
  }
  if (y != before.y) {
    AppendDeviceData(Device::Mouse, 0, static_cast<uint32_t>(MouseItem::Y), y - before.y);
  }
}

void Host::InputMouseButton(MouseButton b, ButtonAction a) {
  const bool down = a != ButtonAction::Up;
  uint8_t vk = kVkLButton;
  MouseItem item = MouseItem::Button0;
  Msg msg = Msg::None;
  bool doubleClicks = false;
  if (IsWindow(mainWindow_)) {
    const auto cls = classes_.find(windows_.at(mainWindow_).className);
    doubleClicks = cls != classes_.end() && cls->second.doubleClicks;
  }
  // A class that did not ask for double clicks gets an ordinary button-down message instead.
  const bool dbl = a == ButtonAction::DoubleClick && doubleClicks;
  switch (b) {
    case MouseButton::Left:
      msg = !down ? Msg::LButtonUp : (dbl ? Msg::LButtonDblClk : Msg::LButtonDown);
      break;
    case MouseButton::Right:
      vk = kVkRButton;
      item = MouseItem::Button1;
      msg = !down ? Msg::RButtonUp : (dbl ? Msg::RButtonDblClk : Msg::RButtonDown);
      break;
    case MouseButton::Middle:  // no window message for the middle button
      vk = kVkMButton;
      item = MouseItem::Button2;
      break;
  }
  // Comes before MouseKeys so that a down message includes its own button bit and an up message
  // lacks it.
  SetKey(vk, down);
  if (msg != Msg::None && IsWindow(mainWindow_)) {
    const Point origin = ClientOrigin(mainWindow_);
    QueueMessage(mainWindow_, msg, MouseKeys(*this),
                 PackPoint(cursor_.x - origin.x, cursor_.y - origin.y));
  }
  // A double click is a plain press here, since device data has no such notion.
  AppendDeviceData(Device::Mouse, 0, static_cast<uint32_t>(item), down ? 0x80 : 0);
}

void Host::InputMouseWheel(int delta) {
  if (delta != 0) {
    AppendDeviceData(Device::Mouse, 0, static_cast<uint32_t>(MouseItem::Wheel), delta);
  }
}

void Host::InputJoystickAdded(int index, std::string name, int axes, int buttons) {
  if (index < 0 || index >= kMaxJoysticks) return;
  JoystickState& j = joysticks_[index];
  // Starting from a fresh state clears positions and buttons left by an earlier device in this
  // slot.
  j = JoystickState{};
  j.present = true;
  j.name = std::move(name);
  // The counts are held to the array sizes because the axis and button calls below check their
  // index against these counts, not against the arrays.
  j.axisCount = Clamp(axes, 0, kJoyAxes);
  j.buttonCount = Clamp(buttons, 0, kJoyButtons);
}

void Host::InputJoystickAxis(int index, int axis, int32_t value) {
  if (index < 0 || index >= kMaxJoysticks || !joysticks_[index].present) return;
  if (axis < 0 || axis >= joysticks_[index].axisCount) return;
  // Clamped once, so the stored position and the queued entry agree.
  value = std::clamp(value, kJoyAxisMin, kJoyAxisMax);
  joysticks_[index].axes[axis] = value;
  AppendDeviceData(Device::Joystick, index, static_cast<uint32_t>(axis), value);
}

void Host::InputJoystickButton(int index, int button, bool down) {
  if (index < 0 || index >= kMaxJoysticks || !joysticks_[index].present) return;
  if (button < 0 || button >= joysticks_[index].buttonCount) return;
  joysticks_[index].buttons[button] = down;
  // Buttons are numbered from kJoyButtonBase to keep clear of the axes: button 3 is item 0x103.
  AppendDeviceData(Device::Joystick, index, kJoyButtonBase + static_cast<uint32_t>(button),
                   down ? 0x80 : 0);
}

void Host::InputActivate(bool active) {
  // Queued, unlike the activation in ShowWindow, so the engine sees it when it next drains its
  // messages.
  if (IsWindow(mainWindow_)) QueueMessage(mainWindow_, Msg::ActivateApp, active ? 1 : 0, 0);
}

void Host::InputClose() {
  // This is a request: the window goes when its procedure lets Close reach DefWindowProc.
  if (IsWindow(mainWindow_)) QueueMessage(mainWindow_, Msg::Close, 0, 0);
}

// ---- Message boxes

MsgBoxResult Host::MessageBox(Window /*owner*/, std::string_view text, std::string_view caption,
                              MsgBoxStyle style) {
  ++messageBoxes_;
  // The backend receives the text both as UTF-8 and as the original Shift-JIS bytes.
  return BackendMessageBox(SjisToUtf8(text), SjisToUtf8(caption), style, std::string(text));
}

// ---- Modules and processes

ModuleHandle Host::LoadModule(const std::string& absolutePath) {
  if (Fail("LoadModule")) return nullptr;
  // Never through the library search path: only a library at the exact place asked for.
  if (absolutePath.empty() || absolutePath.front() != '/') return nullptr;
  // An embedded zero byte would end the C string early, and dlopen would open a shorter path than
  // the one asked for.
  if (absolutePath.find('\0') != std::string::npos) return nullptr;
  // RTLD_NOW resolves symbols at once, so a missing one makes the load fail here and not at a
  // later call. RTLD_LOCAL keeps the library's symbols from resolving references in others.
  return dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* Host::ModuleSymbol(ModuleHandle m, const char* name) {
  if (m == nullptr || name == nullptr) return nullptr;
  return dlsym(m, name);
}

void Host::FreeModule(ModuleHandle m) {
  if (m != nullptr) dlclose(m);
}

bool Host::StartProgram(const std::string& programPath, const std::string& optionText) {
  if (Fail("StartProgram")) return false;
  if (programStarted_) return false;
  // Set before the backend is tried, so a failed start uses up the one attempt; an injected fault
  // above does not.
  programStarted_ = true;
  return BackendStartProgram(programPath, optionText);
}

void Host::SetExitReason(ExitReason r) {
  // The first reason stays, so a general one set during shutdown cannot replace the cause of the
  // exit.
  if (exitReason_ == ExitReason::None) exitReason_ = r;
}

}  // namespace plat
