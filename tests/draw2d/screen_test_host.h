// An in-process host for the screen's tests: a desktop of any size and depth, a clock that moves
// only by waits, a scan line given by the test, and a record of every present and wait in order.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine.h"
#include "platform/null_host.h"

namespace tsl::test {

class ScreenTestHost : public plat::NullHost {
 public:
  struct Frame {
    int width = 0;
    int height = 0;
    plat::PixelFormat format = plat::PixelFormat::X8R8G8B8;
    plat::Rect source;
    std::vector<uint32_t> pixels;  // row by row, width x height
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  };

  plat::Desktop desktop;
  uint32_t now = 0x10000;
  // The scan line by the clock; null: every read gives 0 (a scan line that never moves).
  std::function<int(uint32_t)> scanLine;
  std::vector<std::string> events;  // "present", "refresh", "sleep N" in order
  std::vector<Frame> frames;
  long scanLineReads = 0;

  uint32_t TimeGetTime() override { return now; }
  uint32_t TimeGetTimeBusy() override { return ++now; }
  void Sleep(uint32_t ms) override {
    events.push_back("sleep " + std::to_string(ms));
    now += ms;
  }
  void WaitForRefresh() override {
    events.push_back("refresh");
    now += 16;
  }
  int ScanLine() override {
    ++scanLineReads;
    return scanLine ? scanLine(TimeGetTimeBusy()) : 0;
  }
  plat::Desktop GetDesktop() const override { return desktop; }
  void PresentFrame(const plat::FrameView& f) override {
    events.push_back("present");
    Frame out;
    out.width = f.width;
    out.height = f.height;
    out.format = f.format;
    out.source = f.source;
    const int bytes = f.format == plat::PixelFormat::R5G6B5 ? 2 : 4;
    for (int y = 0; y < f.height; ++y) {
      const uint8_t* row = f.pixels + static_cast<size_t>(y) * f.pitch;
      for (int x = 0; x < f.width; ++x) {
        uint32_t v = 0;
        std::memcpy(&v, row + x * bytes, bytes);
        out.pixels.push_back(v);
      }
    }
    frames.push_back(std::move(out));
  }

  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events) n += e == event ? 1 : 0;
    return n;
  }
};

// The main window, as the shell makes it before the screen: the input devices are bound to it.
inline void OpenMainWindow(plat::Host& host, Engine& e) {
  plat::WindowClass wc;
  wc.name = "DEFAULT";
  wc.proc = [](void*, plat::Window, plat::Msg, uintptr_t, intptr_t) -> intptr_t { return 0; };
  host.RegisterClass(wc);
  plat::WindowCreate cw;
  cw.className = "DEFAULT";
  cw.width = 640;
  cw.height = 480;
  e.shell.mainWindow = host.CreateWindow(cw);
  e.shell.window.mainWindow = e.shell.mainWindow;
}

}  // namespace tsl::test
