/*
 * Backs the Host interface with SDL: one real window, a renderer, joysticks, message boxes and
 * program starts. SDL events come in through PumpEvents or WaitForEvents, pass through
 * HandleEvent, and leave as Input calls or queued messages in the engine's own coordinates. Frames
 * go the other way: PresentFrame uploads pixels to a texture and Redraw draws it letterboxed. Both
 * directions share SpaceSize and FitRect, so a click lands on the pixel the user sees. Time comes
 * from the monotonic clock, and the display refresh is modelled from it instead of being read from
 * the hardware.
 */
#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <spawn.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/sdl/letterbox.h"
#include "platform/sdl_keymap.h"
#include "platform/sjis.h"

// Handed to posix_spawn so that a started program inherits this process's environment.
extern char** environ;

namespace plat {

// The keyboard table is keyed by SDL's scancode numbers without SDL's header.
static_assert(SDL_SCANCODE_A == 4 && SDL_SCANCODE_RETURN == 40 && SDL_SCANCODE_KP_0 == 98 &&
              SDL_SCANCODE_INTERNATIONAL1 == 135 && SDL_SCANCODE_LANG5 == 148 &&
              SDL_SCANCODE_LCTRL == 224 && SDL_SCANCODE_RGUI == 231 && SDL_NUM_SCANCODES == 512);

namespace {

// One notch of the wheel as DirectInput reports it.
constexpr int kWheelDelta = 120;
// WaitForEvents wakes at least this often so a caller's loop never hangs on a lost wake-up.
constexpr int kEventWaitMs = 100;

struct timespec Monotonic() {
  struct timespec ts {};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts;
}

// Kept at 64 bits so deadlines can be added without wrapping; TimeGetTime cuts it to 32.
uint64_t MonotonicMs() {
  const struct timespec ts = Monotonic();
  return static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec) / 1000000;
}

// The deadline is absolute, so resuming after a signal does not lengthen the wait. For example,
// 1234 ms becomes 1 s and 234000000 ns. clock_nanosleep returns its error code directly, so errno
// is not consulted.
void SleepUntilMs(uint64_t ms) {
  struct timespec ts {};
  ts.tv_sec = static_cast<time_t>(ms / 1000);
  ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

void WriteError(const std::string& what, const std::string& detail) {
  const std::string line = "tessaline: " + what + ": " + detail + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// The program path of a command line may carry the quotes that protect its blanks.
std::string Unquoted(const std::string& path) {
  // The length test keeps a lone quote, which is both first and last character, from being
  // stripped as a pair.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
    return path.substr(1, path.size() - 2);
  }
  return path;
}

// SDL falls back to drivers that show nothing when no display answers; a player would see a
// program that runs without a window. Those drivers count only when asked for by name.
bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked != nullptr && name == asked;
}

}  // namespace

// Keeps the SDL handles in one place. The texture belongs to the renderer and the renderer to the
// window, so they are released in that order. A null window or renderer means there is no real
// window, and the methods test for that before drawing or handling window input.
struct SdlHost::Sdl {
  SDL_Window* window = nullptr;
  uint32_t windowId = 0;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  uint32_t textureFormat = 0;
  SDL_Rect textureSource{};  // the part of the texture shown
  struct Joystick {
    SDL_Joystick* handle = nullptr;
    // SDL's instance id, which joystick events carry; it is not the device index used for opening.
    SDL_JoystickID id = -1;
  };
  Joystick joysticks[kMaxJoysticks];
  int joystickCount = 0;

  // Clearing the size and format along with the handle makes the next valid PresentFrame create a
  // new texture. Calling it without a texture is harmless.
  void DropTexture() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    texture = nullptr;
    textureWidth = textureHeight = 0;
    textureFormat = 0;
  }
};

// Sets up video first, then the desktop description, the refresh clock and the joysticks. On
// failure ok_ is not set and initError_ holds the reason, but the clock is still started so that
// timing calls work. The refresh_ value in the initialiser list is a placeholder that each path
// below replaces.
SdlHost::SdlHost() : sdl_(std::make_unique<Sdl>()), refresh_(0, 60) {
  // Presenting must not block on the display, since waiting for a refresh is WaitForRefresh's job.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A close of the window is the window's own event; SDL_QUIT then only stands for signals.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    initError_ = SDL_GetError();
    refresh_ = RefreshClock(TimeGetTime(), desktop_.refreshHz);
    return;
  }
  if (!HasDisplay()) {
    // The text is built before SDL_Quit, because afterwards SDL has no current driver name to
    // return.
    initError_ = std::string("no display to open a window on (SDL fell back to its ") +
                 SDL_GetCurrentVideoDriver() + " video driver)";
    SDL_Quit();
    refresh_ = RefreshClock(TimeGetTime(), desktop_.refreshHz);
    return;
  }
  ok_ = true;
  // Keys are read here as scancodes, so SDL's text input, which it may switch on with video, is
  // not needed.
  SDL_StopTextInput();
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    desktop_.width = mode.w;
    desktop_.height = mode.h;
    // Two-byte pixels count as 16 bits, and every other size is reported as 32.
    desktop_.bitsPerPixel = SDL_BYTESPERPIXEL(mode.format) == 2 ? 16 : 32;
    // SDL gives 0 when the rate is unknown; 60 then stands in.
    desktop_.refreshHz = mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  }
  // Started only now, because the boundaries depend on the refresh rate found just above.
  refresh_ = RefreshClock(TimeGetTime(), desktop_.refreshHz);
  // Without joysticks the game still runs; it simply finds none.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) OpenJoysticks();
}

// The window and joysticks are released while SDL is still running. SDL_Quit depends on ok_, since
// the path without a display has already called it.
SdlHost::~SdlHost() {
  if (sdl_->window != nullptr) BackendDestroyWindow(window_);
  for (Sdl::Joystick& j : sdl_->joysticks) {
    if (j.handle != nullptr) SDL_JoystickClose(j.handle);
  }
  if (ok_) SDL_Quit();
}

// ---- Clock

uint32_t SdlHost::TimeGetTime() {
  // The cut to 32 bits wraps after about 49.7 days, so callers should compare times by unsigned
  // subtraction.
  return static_cast<uint32_t>(MonotonicMs());
}

// After a signal, nanosleep leaves the unslept time in left, and the loop continues with that
// remainder so that the full duration is kept.
void SdlHost::Sleep(uint32_t ms) {
  struct timespec want {};
  want.tv_sec = static_cast<time_t>(ms / 1000);
  want.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
  struct timespec left {};
  while (nanosleep(&want, &left) != 0 && errno == EINTR) want = left;
}

// The distance to the boundary is taken in 32 bits, where wrapping cancels out, and then added to
// the 64-bit time. At 60 Hz, 20 ms after the start, the next boundary is ceil(2000 / 60) = 34, so
// it sleeps 14 ms.
void SdlHost::WaitForRefresh() {
  const uint64_t now = MonotonicMs();
  const uint32_t now32 = static_cast<uint32_t>(now);
  SleepUntilMs(now + static_cast<uint32_t>(refresh_.NextBoundary(now32) - now32));
}

// The line is computed from elapsed time and the desktop height, not the window's height;
// InVerticalBlank uses the same model, so the two agree for the same millisecond.
int SdlHost::ScanLine() {
  return refresh_.ScanLine(TimeGetTime(), desktop_.height);
}

bool SdlHost::InVerticalBlank() {
  return refresh_.InBlank(TimeGetTime(), desktop_.height);
}

LocalTime SdlHost::GetLocalTime() {
  struct timespec ts {};
  clock_gettime(CLOCK_REALTIME, &ts);
  struct tm tm {};
  const time_t secs = ts.tv_sec;
  LocalTime t;
  // If the conversion fails, the caller gets a default-constructed LocalTime.
  if (localtime_r(&secs, &tm) == nullptr) return t;
  // The C library counts years from 1900 and months from 0.
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.dayOfWeek = tm.tm_wday;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second reads as the one before it
  t.milliseconds = static_cast<int>(ts.tv_nsec / 1000000);
  return t;
}

// ---- Joysticks

void SdlHost::OpenJoysticks() {
  // A device that fails to open is skipped without using up a slot, so slots stay dense from 0 to
  // joystickCount - 1. Devices beyond kMaxJoysticks are not opened.
  const int n = SDL_NumJoysticks();
  for (int i = 0; i < n && sdl_->joystickCount < kMaxJoysticks; ++i) {
    SDL_Joystick* js = SDL_JoystickOpen(i);
    if (js == nullptr) continue;
    const int slot = sdl_->joystickCount++;
    sdl_->joysticks[slot] = {js, SDL_JoystickInstanceID(js)};
    const char* name = SDL_JoystickName(js);
    const int axes = SDL_JoystickNumAxes(js);
    // The joystick is announced before its axis values, so the slot is introduced before it is
    // used.
    InputJoystickAdded(slot, name != nullptr ? name : "", axes, SDL_JoystickNumButtons(js));
    // Axes that rest off centre (triggers) start where they are.
    for (int a = 0; a < axes && a < kJoyAxes; ++a) {
      const int32_t v = SDL_JoystickGetAxis(js, a);
      if (v != 0) InputJoystickAxis(slot, a, v);
    }
  }
}

// ---- Window

bool SdlHost::BackendCreateWindow(Window w, const WindowCreate& wc) {
  if (!ok_ || sdl_->window != nullptr) return false;  // one real window: the main one
  // Raises an empty or negative size to one pixel for SDL; the full-screen test below still uses
  // the requested numbers.
  const int width = std::max(1, wc.width);
  const int height = std::max(1, wc.height);
  // Created hidden; BackendShowWindow makes it visible.
  uint32_t flags = SDL_WINDOW_HIDDEN;
  // A popup over the whole desktop is how the engine asks for full screen.
  const bool popup = (wc.style & kStylePopup) != 0;
  // The popup must cover the desktop on all sides. On a 1920x1080 desktop, a popup at 0,0 of
  // 1920x1080 goes full screen, while one of 800x600 merely loses its border.
  const bool full = popup && wc.x <= 0 && wc.y <= 0 && wc.x + wc.width >= desktop_.width &&
                    wc.y + wc.height >= desktop_.height;
  if (full) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  } else if (popup) {
    flags |= SDL_WINDOW_BORDERLESS;
  }
  const std::string title = SjisToUtf8(wc.title);
  SDL_Window* win =
      SDL_CreateWindow(title.c_str(), full ? 0 : wc.x, full ? 0 : wc.y, width, height, flags);
  if (win == nullptr) {
    WriteError("cannot create the window", SDL_GetError());
    return false;
  }
  SDL_Renderer* ren = SDL_CreateRenderer(win, -1, 0);
  // Retries with the software renderer when SDL's own choice cannot be created.
  if (ren == nullptr) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (ren == nullptr) {
    WriteError("cannot create a renderer", SDL_GetError());
    SDL_DestroyWindow(win);
    return false;
  }
  // Members are filled in only once both the window and the renderer exist, so a failed attempt
  // leaves the host as it was.
  sdl_->window = win;
  sdl_->windowId = SDL_GetWindowID(win);
  sdl_->renderer = ren;
  window_ = w;
  fullScreen_ = full;
  active_ = false;
  minimized_ = false;
  // An empty size makes SpaceSize use the client size until a frame has been presented.
  presented_ = {};
  lastMouse_ = {-1, -1};
  // Starting from the current position keeps the first BackendCursorChanged from warping the mouse
  // when the engine has not moved it.
  lastCursor_ = GetCursorPos();
  SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
  SDL_RenderClear(ren);
  return true;
}

// Showing sets active_ directly, without InputActivate. The focus event that SDL sends afterwards
// then finds no change in Activate and produces no second activation. The final Redraw fills the
// window at once, with the last frame or with black.
void SdlHost::BackendShowWindow(Window w, int showCommand) {
  if (w != window_ || sdl_->window == nullptr) return;
  if (showCommand == kShowHide) {
    SDL_HideWindow(sdl_->window);
    return;
  }
  SDL_ShowWindow(sdl_->window);
  SDL_RaiseWindow(sdl_->window);
  if (showCommand == kShowMinimized) SDL_MinimizeWindow(sdl_->window);
  // The host delivers the activation of a foreground window being shown.
  active_ = true;
  Redraw();
}

// Releases the texture, renderer and window in that order, because destroying a renderer also
// frees its textures. The cursor is global to SDL, so a hidden one is shown again and cursorShown_
// is reset to match.
void SdlHost::BackendDestroyWindow(Window w) {
  if (w != window_ || sdl_->window == nullptr) return;
  sdl_->DropTexture();
  SDL_DestroyRenderer(sdl_->renderer);
  SDL_DestroyWindow(sdl_->window);
  sdl_->renderer = nullptr;
  sdl_->window = nullptr;
  sdl_->windowId = 0;
  window_ = kNoWindow;
  grabbed_ = false;
  if (!cursorShown_) SDL_ShowCursor(SDL_ENABLE);
  cursorShown_ = true;
}

void SdlHost::BackendSetTitle(Window w, const std::string& utf8) {
  if (w == window_ && sdl_->window != nullptr) SDL_SetWindowTitle(sdl_->window, utf8.c_str());
}

// ---- Geometry

Point SdlHost::SpaceSize() const {
  // In full screen the picture last presented defines the coordinate space, whatever size the
  // window has; otherwise the engine's client size does.
  if (fullScreen_ && presented_.x > 0 && presented_.y > 0) return presented_;
  return ClientSize(window_);
}

// Gives an empty rectangle when there is no renderer or its size cannot be read.
Rect SdlHost::ShownRect() const {
  Point out{};
  if (sdl_->renderer == nullptr || SDL_GetRendererOutputSize(sdl_->renderer, &out.x, &out.y) != 0) {
    return {};
  }
  return FitRect(SpaceSize(), out);
}

// Goes from window points to output pixels, then through the letterbox to client pixels. With a
// 960x540 window, a 1920x1080 output and a 640x480 space, the picture spans x 240 to 1680; point
// (480, 270) becomes pixel (960, 540) and then client (320, 240). Points in the bars are clamped
// to the nearest edge. If sizes are unavailable, the input is returned unscaled.
Point SdlHost::WindowToClient(int wx, int wy) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(sdl_->window, &ww, &wh);
  if (SDL_GetRendererOutputSize(sdl_->renderer, &ow, &oh) != 0 || ww <= 0 || wh <= 0) {
    return {wx, wy};
  }
  // Window points to output pixels (they differ on scaled displays).
  const Point p{static_cast<int>(int64_t{wx} * ow / ww), static_cast<int>(int64_t{wy} * oh / wh)};
  return OutputToSpace(p, FitRect(SpaceSize(), {ow, oh}), SpaceSize());
}

// The inverse of WindowToClient, aiming at the centre of the client pixel. With the same sizes,
// client (320, 240) maps to output pixel (961, 541) and back to window point (480, 270).
Point SdlHost::ClientToWindow(Point client) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(sdl_->window, &ww, &wh);
  if (SDL_GetRendererOutputSize(sdl_->renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) {
    return client;
  }
  const Point p = SpaceToOutput(client, FitRect(SpaceSize(), {ow, oh}), SpaceSize());
  return {static_cast<int>(int64_t{p.x} * ww / ow), static_cast<int>(int64_t{p.y} * wh / oh)};
}

// ---- Cursor

void SdlHost::BackendCursorChanged() {
  // Brings SDL's cursor in line with the host's state in three steps: visibility, clipping,
  // position. It compares with what was last applied, so unchanged visibility and position cause
  // no SDL call.
  if (sdl_->window == nullptr) return;
  // Visibility is a counter, not a flag: the cursor shows at 0 or above, so nested hides need as
  // many shows.
  const bool show = CursorCounter() >= 0;
  if (show != cursorShown_) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = show;
  }
  const Point origin = ClientOrigin(window_);
  Rect clip;
  if (CursorClip(clip)) {
    // Desktop rectangle to window points; right and bottom are exclusive.
    const Point a = ClientToWindow({clip.left - origin.x, clip.top - origin.y});
    // Maps the last pixel inside the clip, not the exclusive edge, and the + 1 below turns the
    // distance back into a size. Unscaled, a clip from 0 to 640 maps 0 and 639, giving a width of
    // 640. The minimum of 1 keeps the rectangle from being empty.
    const Point b = ClientToWindow({clip.right - 1 - origin.x, clip.bottom - 1 - origin.y});
    const SDL_Rect r{a.x, a.y, std::max(1, b.x - a.x + 1), std::max(1, b.y - a.y + 1)};
    SDL_SetWindowMouseRect(sdl_->window, &r);
    SDL_SetWindowGrab(sdl_->window, SDL_TRUE);
    grabbed_ = true;
  } else if (grabbed_) {
    SDL_SetWindowMouseRect(sdl_->window, nullptr);
    SDL_SetWindowGrab(sdl_->window, SDL_FALSE);
    grabbed_ = false;
  }
  // The engine placed the cursor itself.
  const Point c = GetCursorPos();
  // Mouse events store their resulting position in lastCursor_, so a difference here means the
  // position was set by other means, and the real mouse must follow.
  if (c.x != lastCursor_.x || c.y != lastCursor_.y) {
    lastCursor_ = c;
    const Point p = ClientToWindow({c.x - origin.x, c.y - origin.y});
    SDL_WarpMouseInWindow(sdl_->window, p.x, p.y);
  }
}

// ---- Events

// Events are taken only while no message is waiting, so the key-state table moves on in step
// with the messages the engine retrieves: a key message is handled under the key state of its
// own moment, not that of keys released after it.
void SdlHost::PumpEvents() {
  SDL_Event ev;
  while (PendingMessages() == 0 && SDL_PollEvent(&ev) != 0) HandleEvent(ev);
}

// Handles the event that ended the wait, if there was one; PumpEvents then takes more only while
// no message is pending.
void SdlHost::WaitForEvents() {
  SDL_Event ev;
  if (SDL_WaitEventTimeout(&ev, kEventWaitMs) != 0) HandleEvent(ev);
  PumpEvents();
}

// Reports changes only. Minimizing is often accompanied by a loss of focus, and the second of the
// two is dropped here.
void SdlHost::Activate(bool active) {
  if (active == active_) return;
  active_ = active;
  InputActivate(active);
}

void SdlHost::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_CLOSE:
      InputClose();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Focus that arrives while minimized is held back; the restore case below catches up on it.
      if (!minimized_) Activate(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Activate(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (minimized_) break;
      minimized_ = true;
      // The size message is queued before the deactivation is reported, and restoring likewise
      // queues its size before activating.
      QueueMessage(window_, Msg::Size, kSizeMinimized, 0);
      Activate(false);
      break;
    case SDL_WINDOWEVENT_RESTORED: {
      if (!minimized_) break;
      minimized_ = false;
      const Point size = ClientSize(window_);
      QueueMessage(window_, Msg::Size, kSizeRestored, PackPoint(size.x, size.y));
      // The focus event may have come before the restore and been ignored, so the window's present
      // focus is asked for directly.
      if ((SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_INPUT_FOCUS) != 0) Activate(true);
      break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
    // The letterbox depends on the output size, so the kept texture is drawn again without waiting
    // for a new frame.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Redraw();
      break;
    default:
      break;
  }
}

// Routes one SDL event. Quit and joystick events are handled before the window test, so they work
// without a window; the remaining kinds need one for their coordinates or target.
void SdlHost::HandleEvent(const SDL_Event& ev) {
  if (ev.type == SDL_QUIT) {
    InputClose();
    return;
  }
  if (ev.type == SDL_JOYAXISMOTION || ev.type == SDL_JOYBUTTONDOWN || ev.type == SDL_JOYBUTTONUP) {
    // The event is a union, so the id must be read from the member that matches its type.
    const SDL_JoystickID id = ev.type == SDL_JOYAXISMOTION ? ev.jaxis.which : ev.jbutton.which;
    for (int slot = 0; slot < sdl_->joystickCount; ++slot) {
      // Events from a device without a slot match nothing and are dropped.
      if (sdl_->joysticks[slot].id != id) continue;
      if (ev.type == SDL_JOYAXISMOTION) {
        InputJoystickAxis(slot, ev.jaxis.axis, ev.jaxis.value);
      } else {
        InputJoystickButton(slot, ev.jbutton.button, ev.type == SDL_JOYBUTTONDOWN);
      }
    }
    return;
  }
  if (sdl_->window == nullptr) return;
  switch (ev.type) {
    case SDL_WINDOWEVENT:
      if (ev.window.windowID == sdl_->windowId) HandleWindowEvent(ev.window.event);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const uint8_t dik = DikFromSdlScancode(ev.key.keysym.scancode);
      // A scancode with no DirectInput counterpart gives 0 and is ignored. Repeats are passed on
      // with their flag.
      if (dik != 0) InputKey(dik, ev.type == SDL_KEYDOWN, ev.key.repeat != 0);
      break;
    }
    case SDL_MOUSEMOTION: {
      const Point c = WindowToClient(ev.motion.x, ev.motion.y);
      lastMouse_ = c;
      InputMouseMove(c.x, c.y);
      // Read back after the move so that BackendCursorChanged does not take the user's own motion
      // for a placement by the engine and warp the mouse.
      lastCursor_ = GetCursorPos();
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MouseButton b;
      if (ev.button.button == SDL_BUTTON_LEFT) {
        b = MouseButton::Left;
      } else if (ev.button.button == SDL_BUTTON_RIGHT) {
        b = MouseButton::Right;
      } else if (ev.button.button == SDL_BUTTON_MIDDLE) {
        b = MouseButton::Middle;
      } else {
        // Other buttons leave the switch here, before the cursor position is touched.
        break;
      }
      // Button messages carry the cursor position: bring it to where the click happened.
      const Point c = WindowToClient(ev.button.x, ev.button.y);
      if (c.x != lastMouse_.x || c.y != lastMouse_.y) {
        lastMouse_ = c;
        InputMouseMove(c.x, c.y);
        lastCursor_ = GetCursorPos();
      }
      ButtonAction a = ButtonAction::Up;
      if (ev.type == SDL_MOUSEBUTTONDOWN) {
        // SDL counts quick successive clicks, and every second one is a double click: 1, 2, 3, 4
        // become Down, DoubleClick, Down, DoubleClick. The test for at least 2 excludes a count of
        // 0, which is also even.
        a = ev.button.clicks >= 2 && ev.button.clicks % 2 == 0 ? ButtonAction::DoubleClick
                                                               : ButtonAction::Down;
      }
      InputMouseButton(b, a);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // Undoes the sign flip of reversed scrolling. Two notches then report 2 * 120 = 240.
      const int notches = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
      InputMouseWheel(notches * kWheelDelta);
      break;
    }
    default:
      break;
  }
}

// ---- Message boxes

MsgBoxResult SdlHost::BackendMessageBox(const std::string& textUtf8, const std::string& captionUtf8,
                                        MsgBoxStyle style, const std::string& /*textSjis*/) {
  // May be null, in which case the box has no parent window.
  SDL_Window* owner = sdl_->window;
  if (style == MsgBoxStyle::QuestionYesNo) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = owner;
    box.title = captionUtf8.c_str();
    box.message = textUtf8.c_str();
    box.numbuttons = 2;
    box.buttons = buttons;
    // The ids are 1 for Yes and 0 for No. Enter picks Yes and Escape picks No; a box closed
    // without a button gives neither id and counts as No.
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
      // When the box cannot be shown, its text goes to stderr and the question is answered No, so
      // the caller does not proceed on a consent nobody gave.
      WriteError(captionUtf8, textUtf8);
      return MsgBoxResult::No;
    }
    return pressed == 1 ? MsgBoxResult::Yes : MsgBoxResult::No;
  }
  const uint32_t flags =
      style == MsgBoxStyle::Warning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
  // A notice has a single outcome, so Ok is returned even when its text had to go to stderr
  // instead.
  if (SDL_ShowSimpleMessageBox(flags, captionUtf8.c_str(), textUtf8.c_str(), owner) != 0) {
    WriteError(captionUtf8, textUtf8);
  }
  return MsgBoxResult::Ok;
}

// ---- Processes

bool SdlHost::BackendStartProgram(const std::string& programPath, const std::string& optionText) {
  const std::string path = Unquoted(programPath);
  // An embedded NUL would cut the path short once it is passed as a C string, so such a path is
  // refused.
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  std::vector<std::string> words{path};
  size_t i = 0;
  while (i < optionText.size()) {
    // When no blank is left, find gives npos and the minimum becomes the end of the text. Runs of
    // blanks yield no empty words: "-a  b" gives "-a" and "b".
    const size_t end = std::min(optionText.find(' ', i), optionText.size());
    if (end > i) words.push_back(optionText.substr(i, end - i));
    i = end + 1;
  }
  std::vector<char*> argv;
  // Pointers are taken only after the word list is complete, since growing the vector could move
  // the strings. The words must outlive the spawn call.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The path is used as given, without a PATH search or a shell. True means the spawn call
  // succeeded, not that the program has finished.
  return posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}

// ---- Presentation

void SdlHost::Redraw() {
  // Clears to black first, which paints the letterbox bars and is all that shows when there is no
  // texture. It relies only on stored state, so it can run at any time between frames.
  if (sdl_->renderer == nullptr) return;
  SDL_SetRenderDrawColor(sdl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl_->renderer);
  if (sdl_->texture != nullptr) {
    const Rect shown = ShownRect();
    const SDL_Rect dst{shown.left, shown.top, shown.Width(), shown.Height()};
    SDL_RenderCopy(sdl_->renderer, sdl_->texture, &sdl_->textureSource, &dst);
  }
  SDL_RenderPresent(sdl_->renderer);
}

// Checks the frame, clips its source rectangle, uploads that part and draws it. The pixels are
// copied into the texture during the call, so later redraws do not read the frame's memory.
void SdlHost::PresentFrame(const FrameView& frame) {
  if (sdl_->renderer == nullptr) return;
  const int bytes = frame.format == PixelFormat::R5G6B5 ? 2 : 4;
  const uint32_t format =
      frame.format == PixelFormat::R5G6B5 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
  // Each row must hold at least width pixels: at 4 bytes each, a pitch of 2560 allows a width of
  // up to 640.
  const bool valid = frame.pixels != nullptr && frame.width > 0 && frame.height > 0 &&
                     frame.pitch / bytes >= frame.width;
  Rect src = frame.source;
  src.left = std::max(src.left, 0);
  src.top = std::max(src.top, 0);
  src.right = std::min(src.right, frame.width);
  src.bottom = std::min(src.bottom, frame.height);
  // With nothing valid to show, the old picture is dropped and the window turns black.
  if (!valid || src.Width() <= 0 || src.Height() <= 0) {
    sdl_->DropTexture();
    Redraw();
    return;
  }
  // The texture is reused while frame size and format stay the same; a change in the source
  // rectangle alone does not rebuild it.
  if (sdl_->texture == nullptr || sdl_->textureWidth != frame.width ||
      sdl_->textureHeight != frame.height || sdl_->textureFormat != format) {
    sdl_->DropTexture();
    sdl_->texture = SDL_CreateTexture(sdl_->renderer, format, SDL_TEXTUREACCESS_STREAMING,
                                      frame.width, frame.height);
    if (sdl_->texture == nullptr) {
      Redraw();
      return;
    }
    SDL_SetTextureScaleMode(sdl_->texture, SDL_ScaleModeNearest);
    sdl_->textureWidth = frame.width;
    sdl_->textureHeight = frame.height;
    sdl_->textureFormat = format;
  }
  sdl_->textureSource = {src.left, src.top, src.Width(), src.Height()};
  // Address of the first visible pixel. With the source at left 16, top 8, a pitch of 2560 and 4
  // bytes per pixel, the offset is 8 * 2560 + 16 * 4 = 20544.
  const uint8_t* first = frame.pixels + static_cast<size_t>(src.top) * frame.pitch +
                         static_cast<size_t>(src.left) * bytes;
  SDL_UpdateTexture(sdl_->texture, &sdl_->textureSource, first, frame.pitch);
  // Set before Redraw, because in full screen the letterbox is computed from this size.
  presented_ = {src.Width(), src.Height()};
  Redraw();
}

}  // namespace plat
