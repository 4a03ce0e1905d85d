// The host of the `tessaline` program: a real SDL window with its events, SDL joysticks, SDL
// message boxes, the monotonic clock and presentation through an SDL streaming texture.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/refresh_clock.h"

union SDL_Event;

namespace plat {

class SdlHost : public Host {
 public:
  SdlHost();
  ~SdlHost() override;

  // False when SDL could not start its video; InitError() then says why.
  bool Ok() const { return ok_; }
  const std::string& InitError() const { return initError_; }

  uint32_t TimeGetTime() override;
  uint32_t TimeGetTimeBusy() override { return TimeGetTime(); }
  void Sleep(uint32_t ms) override;
  void WaitForRefresh() override;
  int ScanLine() override;
  bool InVerticalBlank() override;
  LocalTime GetLocalTime() override;
  Desktop GetDesktop() const override { return desktop_; }
  void PresentFrame(const FrameView& frame) override;

 protected:
  bool BackendCreateWindow(Window w, const WindowCreate& wc) override;
  void BackendShowWindow(Window w, int showCommand) override;
  void BackendDestroyWindow(Window w) override;
  void BackendSetTitle(Window w, const std::string& utf8) override;
  void BackendCursorChanged() override;
  void PumpEvents() override;
  void WaitForEvents() override;
  MsgBoxResult BackendMessageBox(const std::string& textUtf8, const std::string& captionUtf8,
                                 MsgBoxStyle style, const std::string& textSjis) override;
  bool BackendStartProgram(const std::string& programPath, const std::string& optionText) override;

 private:
  struct Sdl;  // SDL objects, kept out of this header

  void OpenJoysticks();
  void HandleEvent(const SDL_Event& ev);
  void HandleWindowEvent(int kind);
  void Activate(bool active);
  // The engine's client space: the client size it created, or in full screen the presented size.
  Point SpaceSize() const;
  Rect ShownRect() const;
  Point WindowToClient(int wx, int wy) const;
  Point ClientToWindow(Point client) const;
  void Redraw();

  std::unique_ptr<Sdl> sdl_;
  bool ok_ = false;
  std::string initError_;
  Desktop desktop_;
  RefreshClock refresh_;
  Window window_ = kNoWindow;
  bool fullScreen_ = false;
  bool active_ = false;
  bool minimized_ = false;
  bool cursorShown_ = true;
  bool grabbed_ = false;
  Point presented_;   // source size of the last presented frame
  Point lastMouse_;   // client position last delivered
  Point lastCursor_;  // desktop cursor position last known to the host
};

}  // namespace plat
