// A host that shows nothing: the clock stands at 0, windows exist only as records, and every
// message box is recorded (in UTF-8) and answered No. For in-process tests and fuzz targets.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace plat {

class NullHost : public Host {
 public:
  struct Box {
    MsgBoxStyle style;
    std::string caption;  // UTF-8
    std::string text;     // UTF-8
  };
  std::vector<Box> boxes;

  uint32_t TimeGetTime() override { return 0; }
  uint32_t TimeGetTimeBusy() override { return 0; }
  void Sleep(uint32_t) override {}
  void WaitForRefresh() override {}
  int ScanLine() override { return 0; }
  bool InVerticalBlank() override { return false; }
  LocalTime GetLocalTime() override { return {}; }
  Desktop GetDesktop() const override { return {}; }
  void PresentFrame(const FrameView&) override {}

 protected:
  bool BackendCreateWindow(Window, const WindowCreate&) override { return true; }
  void WaitForEvents() override {}
  MsgBoxResult BackendMessageBox(const std::string& text, const std::string& caption,
                                 MsgBoxStyle style, const std::string&) override {
    boxes.push_back({style, caption, text});
    return MsgBoxResult::No;
  }
  bool BackendStartProgram(const std::string&, const std::string&) override { return false; }
};

}  // namespace plat
