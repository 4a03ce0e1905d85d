// The platform the engine runs on: one window with its message queue, the millisecond clock,
// message boxes, the cursor, the key-state table, buffered device input, modules, processes and
// presentation. `Host` holds what both backends share (the queue, dispatch, the default window
// procedure, key and cursor state, fault injection); a backend supplies the clock, the real window
// and its events, message boxes and the present.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fault_registry.h"
#include "platform/messages.h"

namespace plat {

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// The window procedure of a window class. `context` is the pointer given with the class.
using WindowProcFn = intptr_t (*)(void* context, Window window, Msg msg, uintptr_t wparam,
                                  intptr_t lparam);

struct WindowClass {
  std::string name;
  WindowProcFn proc = nullptr;
  void* context = nullptr;
  bool doubleClicks = false;  // button double clicks become double-click messages
  std::string icon;           // resource name of the icon
};

enum WindowStyle : uint32_t {
  kStyleOverlapped = 0x00000000,
  kStylePopup = 0x80000000,
  kStyleCaption = 0x00C00000,
  kStyleSysMenu = 0x00080000,
  kStyleMinimizeBox = 0x00020000,
};

struct WindowCreate {
  std::string className;
  std::string title;  // Shift-JIS
  uint32_t style = 0;
  int x = 0;  // outer rectangle in desktop pixels
  int y = 0;
  int width = 0;
  int height = 0;
};

// System metrics the window-size arithmetic reads. Every frame metric is 0 on our hosts: the
// client area is exactly the size the engine asks for.
enum class Metric {
  CxScreen,
  CyScreen,
  CxBorder,
  CyBorder,
  CxEdge,
  CyEdge,
  CxDlgFrame,
  CyDlgFrame,
  CyCaption,
};

struct Desktop {
  int width = 1920;
  int height = 1080;
  int bitsPerPixel = 32;
  int refreshHz = 60;
};

enum class MsgBoxStyle { Warning, Info, QuestionYesNo };
enum class MsgBoxResult { Ok, Yes, No };

struct LocalTime {
  int year = 2000;
  int month = 1;      // 1..12
  int dayOfWeek = 6;  // 0 Sunday .. 6 Saturday
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int milliseconds = 0;
};

// Buffered input as the game-input layer reads it: keyboard key codes, mouse motion and buttons,
// joystick axes and buttons, each stamped with the clock and a sequence number.
enum class Device { Keyboard, Mouse, Joystick };

enum class MouseItem : uint32_t { X = 0, Y = 1, Wheel = 2, Button0 = 3, Button1 = 4, Button2 = 5 };

struct DeviceData {
  uint32_t item = 0;  // keyboard: key code; mouse: MouseItem; joystick: JoyItem
  int32_t value = 0;  // key/button: 0x80 down, 0 up; axis: position; mouse axis: relative motion
  uint32_t time = 0;
  uint32_t sequence = 0;
};

inline constexpr int kMaxJoysticks = 16;
inline constexpr int kJoyAxes = 8;  // X, Y, Z, Rx, Ry, Rz, slider 0, slider 1
inline constexpr int kJoyButtons = 32;
// Joystick items: axes are JoyAxis, buttons kJoyButtonBase + physical button number.
enum JoyItem : uint32_t {
  kJoyAxisX = 0,
  kJoyAxisY = 1,
  kJoyAxisZ = 2,
  kJoyAxisRx = 3,
  kJoyAxisRy = 4,
  kJoyAxisRz = 5,
  kJoySlider0 = 6,
  kJoySlider1 = 7,
  kJoyButtonBase = 0x100,
};
inline constexpr int32_t kJoyAxisMin = -32768;  // raw axis range as the backends deliver it
inline constexpr int32_t kJoyAxisMax = 32767;

struct JoystickState {
  bool present = false;
  std::string name;
  int axisCount = 0;
  int buttonCount = 0;
  int32_t axes[kJoyAxes] = {};
  bool buttons[kJoyButtons] = {};
};

enum class PixelFormat { R5G6B5, X8R8G8B8 };

// A presented frame: the back buffer and where it goes in the client area.
struct FrameView {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes per row
  PixelFormat format = PixelFormat::X8R8G8B8;
  Rect source;  // part of the back buffer shown
};

// Why a run ended (the headless report's `reason`).
enum class ExitReason { None, Quit, Esc, Close, FatalScreen, FatalData, Frames, Restart, Harness };
const char* ExitReasonName(ExitReason r);

using ModuleHandle = void*;

class Host {
 public:
  Host();
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // ---- Clock (timeGetTime semantics: milliseconds, wrapping at 2^32)
  virtual uint32_t TimeGetTime() = 0;
  // A read of the clock inside a wait loop that polls it (busy loops, scan-line and blank polls);
  // the virtual clock advances 1 ms per such read so these loops end.
  virtual uint32_t TimeGetTimeBusy() = 0;
  virtual void Sleep(uint32_t ms) = 0;
  virtual void TimeBeginPeriod(uint32_t /*ms*/) {}
  // Returns at the next refresh of the display (DwmFlush, vertical-blank wait).
  virtual void WaitForRefresh() = 0;
  // The display's current scan line (0 .. desktop height + 44) and whether it is in the blank.
  virtual int ScanLine() = 0;
  virtual bool InVerticalBlank() = 0;
  virtual LocalTime GetLocalTime() = 0;

  // ---- Windows and messages
  bool RegisterClass(const WindowClass& wc);
  // Sends Create; returns kNoWindow on failure.
  Window CreateWindow(const WindowCreate& wc);
  // Delivers, as a foreground window being shown: ActivateApp(1), Size(restored), Move.
  void ShowWindow(Window w, int showCommand);
  void UpdateWindow(Window w);   // sends Paint
  bool DestroyWindow(Window w);  // sends Destroy
  void SetWindowText(Window w, std::string_view sjis);
  std::string WindowText(Window w) const;  // Shift-JIS
  bool IsWindow(Window w) const;
  Rect WindowRect(Window w) const;  // outer rectangle in desktop pixels
  Point ClientOrigin(Window w) const;
  Point ClientSize(Window w) const;

  bool PostMessage(Window w, Msg msg, uintptr_t wparam, intptr_t lparam);
  void PostQuitMessage(int exitCode);
  // Removes the next message; false when none is pending (backend events are pumped first).
  bool PeekMessage(Message& out);
  // Returns when a message is pending.
  void WaitMessage();
  void TranslateMessage(const Message&) {}
  intptr_t DispatchMessage(const Message& m);
  intptr_t SendMessage(Window w, Msg msg, uintptr_t wparam, intptr_t lparam);
  intptr_t DefWindowProc(Window w, Msg msg, uintptr_t wparam, intptr_t lparam);
  size_t PendingMessages() const { return queue_.size(); }

  // ---- Metrics and system
  int GetSystemMetric(Metric m) const;
  virtual Desktop GetDesktop() const = 0;
  int MajorVersion() const { return 10; }
  void EnableIme(bool) {}
  // The directory of the program (host bytes, no trailing slash).
  const std::string& ProgramDir() const { return programDir_; }
  void SetProgramDir(std::string dir) { programDir_ = std::move(dir); }

  // ---- Cursor (desktop coordinates)
  Point GetCursorPos() const { return cursor_; }
  void SetCursorPos(int x, int y);
  int ShowCursor(bool show);  // returns the new display counter; shown while >= 0
  int CursorCounter() const { return cursorCounter_; }
  void ClipCursor(const Rect* r);  // nullptr frees the cursor
  bool CursorClip(Rect& out) const;
  void SetNullCursor(bool hidden);  // SetCursor(NULL) while hidden is true
  bool NullCursor() const { return nullCursor_; }

  // ---- Key-state table by virtual-key code
  int16_t GetKeyState(int vk) const;  // negative while held; bit 0 toggles on every press
  int16_t GetAsyncKeyState(int vk) const;

  // ---- Buffered device input
  size_t ReadDeviceData(Device d, int index, DeviceData* out, size_t max);
  void FlushDeviceData(Device d, int index);
  int JoystickCount() const;
  const JoystickState& Joystick(int index) const;

  // ---- Message boxes (text and caption in Shift-JIS)
  MsgBoxResult MessageBox(Window owner, std::string_view text, std::string_view caption,
                          MsgBoxStyle style);
  int MessageBoxCount() const { return messageBoxes_; }

  // ---- Modules and processes
  // Opens a shared library by absolute host path only; nullptr when absent.
  ModuleHandle LoadModule(const std::string& absolutePath);
  void* ModuleSymbol(ModuleHandle m, const char* name);
  void FreeModule(ModuleHandle m);
  // Starts the program with the option text (restart). Once per process.
  bool StartProgram(const std::string& programPath, const std::string& optionText);

  // ---- Presentation
  virtual void PresentFrame(const FrameView& frame) = 0;

  // ---- The run's bookkeeping (read by the test host's report)
  virtual void OnLoopPass() {}    // the engine starts a loop pass (before draining messages)
  virtual void OnGameFrame() {}   // a game frame ran (not a loader pass)
  virtual void OnLoaderPass() {}  // a pass of the scene loader ran in place of a game frame
  virtual void ReportScene(int /*scene*/) {}  // the engine's current scene changed
  void SetExitReason(ExitReason r);
  ExitReason GetExitReason() const { return exitReason_; }
  // The engine's event image (header, records, trailer), for dumps.
  void SetEventImageSource(std::function<std::vector<uint8_t>()> f) { eventImage_ = std::move(f); }
  std::vector<uint8_t> EventImage() const {
    return eventImage_ ? eventImage_() : std::vector<uint8_t>{};
  }

  FaultRegistry& Faults() { return faults_; }
  bool Fail(std::string_view name) { return faults_.ShouldFail(name); }

  // ---- Input from the backend (SDL events, scripted input)
  // A key by key code: updates the key-state table, queues KeyDown/SysKeyDown (or the up
  // messages) with the virtual-key code, and appends keyboard device data unless it is a repeat.
  void InputKey(uint8_t dik, bool down, bool repeat);
  // Mouse in client pixels of the main window.
  void InputMouseMove(int clientX, int clientY);
  enum class MouseButton { Left, Right, Middle };
  enum class ButtonAction { Down, Up, DoubleClick };
  void InputMouseButton(MouseButton b, ButtonAction a);
  void InputMouseWheel(int delta);
  void InputJoystickAdded(int index, std::string name, int axes, int buttons);
  void InputJoystickAxis(int index, int axis, int32_t value);
  void InputJoystickButton(int index, int button, bool down);
  void InputActivate(bool active);
  void InputClose();

  Window MainWindow() const { return mainWindow_; }

 protected:
  // Backend hooks.
  virtual bool BackendCreateWindow(Window w, const WindowCreate& wc) = 0;
  virtual void BackendShowWindow(Window /*w*/, int /*showCommand*/) {}
  virtual void BackendDestroyWindow(Window /*w*/) {}
  virtual void BackendSetTitle(Window /*w*/, const std::string& /*utf8*/) {}
  virtual void BackendCursorChanged() {}
  virtual void PumpEvents() {}
  // Blocks until the backend has an event to deliver (queued by the Input* calls).
  virtual void WaitForEvents() = 0;
  virtual MsgBoxResult BackendMessageBox(const std::string& textUtf8,
                                         const std::string& captionUtf8, MsgBoxStyle style,
                                         const std::string& textSjis) = 0;
  virtual bool BackendStartProgram(const std::string& programPath,
                                   const std::string& optionText) = 0;

  void QueueMessage(Window w, Msg msg, uintptr_t wparam, intptr_t lparam);
  void AppendDeviceData(Device d, int index, uint32_t item, int32_t value);
  void SetKey(uint8_t vk, bool down);

 private:
  struct WindowRecord {
    std::string className;
    std::string title;
    uint32_t style = 0;
    Rect rect;
    bool destroyed = false;
  };
  struct DeviceQueue {
    std::deque<DeviceData> data;
  };

  std::map<std::string, WindowClass, std::less<>> classes_;
  std::map<Window, WindowRecord> windows_;
  Window nextWindow_ = 1;
  Window mainWindow_ = kNoWindow;
  std::deque<Message> queue_;
  bool quitPosted_ = false;
  int quitCode_ = 0;

  uint8_t keys_[256] = {};
  Point cursor_;
  int cursorCounter_ = 0;
  bool clipped_ = false;
  Rect clip_;
  bool nullCursor_ = false;

  DeviceQueue keyboard_;
  DeviceQueue mouse_;
  DeviceQueue joyQueues_[kMaxJoysticks];
  JoystickState joysticks_[kMaxJoysticks];
  uint32_t sequence_ = 0;

  std::string programDir_;
  int messageBoxes_ = 0;
  bool programStarted_ = false;
  ExitReason exitReason_ = ExitReason::None;
  std::function<std::vector<uint8_t>()> eventImage_;
  FaultRegistry faults_;
};

}  // namespace plat
