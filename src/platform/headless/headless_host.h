// The test host's backend: a virtual millisecond clock that moves only when the engine sleeps,
// busy-waits or waits for the display, input from a script, message boxes logged and answered,
// presented frames captured, and the run's report.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/frame_capture.h"
#include "platform/headless/headless_options.h"
#include "platform/headless/input_script.h"
#include "platform/host.h"
#include "platform/refresh_clock.h"

namespace plat {

class HeadlessHost : public Host {
 public:
  // `messageLog` receives the message-box lines (not owned; nullptr: not written).
  HeadlessHost(const HeadlessOptions& options, std::vector<ScriptedEvent> script,
               std::FILE* messageLog);

  uint32_t TimeGetTime() override;
  uint32_t TimeGetTimeBusy() override;
  void Sleep(uint32_t ms) override;
  void WaitForRefresh() override;
  int ScanLine() override;
  bool InVerticalBlank() override;
  LocalTime GetLocalTime() override;
  Desktop GetDesktop() const override { return options_.desktop; }
  void PresentFrame(const FrameView& frame) override;

  void OnLoopPass() override;
  void OnGameFrame() override;
  void OnLoaderPass() override { ++loaderPasses_; }
  void ReportScene(int scene) override { scene_ = scene; }

  int Frames() const { return frames_; }
  int Passes() const { return passes_; }
  int LoaderPasses() const { return loaderPasses_; }
  int Presents() const { return presents_; }
  bool HarnessEnded() const { return harnessEnded_; }
  const std::optional<std::string>& RestartCommandLine() const { return restart_; }

  // The report as one JSON object.
  std::string ReportJson();
  // Writes what is due at exit (report, last frame, event image) and gives the exit status:
  // 1 when the harness ended the run or a file could not be written, 3 when --frames did, else 0.
  int Finish();

 protected:
  bool BackendCreateWindow(Window, const WindowCreate&) override { return true; }
  void WaitForEvents() override;
  MsgBoxResult BackendMessageBox(const std::string& textUtf8, const std::string& captionUtf8,
                                 MsgBoxStyle style, const std::string& textSjis) override;
  bool BackendStartProgram(const std::string& programPath, const std::string& optionText) override;

 private:
  uint32_t RealNow() const;
  uint32_t Elapsed() { return TimeGetTime() - clock_.Start(); }
  bool Due(const ScriptedEvent& e);
  void Deliver(const ScriptedEvent& e);
  void EndByHarness();
  void WriteEventImage();
  void Note(const std::string& what);
  void Complain(const std::string& what);  // a file the run was asked for is missing: status 1

  HeadlessOptions options_;
  std::vector<ScriptedEvent> script_;
  std::vector<bool> delivered_;
  size_t firstPending_ = 0;  // no event before this index is pending
  std::FILE* messageLog_;
  uint32_t now_;
  RefreshClock clock_;
  int frames_ = 0;
  int passes_ = 0;
  int loaderPasses_ = 0;
  int presents_ = 0;
  int scene_ = 0;
  bool harnessEnded_ = false;
  bool framesPosted_ = false;
  bool writeFailed_ = false;
  std::optional<std::string> restart_;
  RgbFrame lastFrame_;
  bool haveLastFrame_ = false;
  std::vector<uint8_t> eventImage_;  // the latest image for a dump at exit
  bool eventImageWritten_ = false;
};

}  // namespace plat
