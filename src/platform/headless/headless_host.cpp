/*
 * Runs the engine without a display by answering its platform calls from options, a script and
 * counters. OnLoopPass delivers the script events that are due, and WaitForEvents takes the next
 * one at once when the engine has nothing to do. The clock calls share now_, which on the virtual
 * clock moves only through them and through a wait for a timed event. OnGameFrame and PresentFrame
 * count and capture, and Finish must come last, since it writes the files due at exit and turns
 * the collected flags into the exit status.
 */
#include "platform/headless/headless_host.h"

#include <time.h>

#include <algorithm>

#include "platform/headless/local_date.h"
#include "platform/headless/message_log.h"
#include "platform/headless/run_report.h"
#include "platform/headless/whole_file.h"
#include "platform/sjis.h"

namespace plat {
namespace {

// 1500 ms becomes 1 s and 500000000 ns. When a signal interrupts the sleep, nanosleep stores the
// remaining time in ts, so the loop sleeps only the rest.
void SleepReal(uint32_t ms) {
  timespec ts;
  ts.tv_sec = static_cast<time_t>(ms / 1000);
  ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
  while (nanosleep(&ts, &ts) != 0) {
  }
}

std::string FrameFileName(const std::string& dir, int n) {
  std::string digits = std::to_string(n);
  // Frame 42 becomes 000042, so names sort in frame order; a number of more than six digits is
  // kept whole.
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  return dir + "/frame-" + digits + ".png";
}

}  // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options, std::vector<ScriptedEvent> script,
                           std::FILE* messageLog)
    : options_(options),
      script_(std::move(script)),
      delivered_(script_.size(), false),
      messageLog_(messageLog),
      now_(options.realClock ? RealNow() : options.clockStart),
      clock_(now_, options.desktop.refreshHz) {
  // The pads the script uses are there from the start, so the engine finds them when it looks.
  bool added[kMaxJoysticks] = {};
  for (const ScriptedEvent& e : script_) {
    const bool pad =
        e.kind == ScriptedEvent::Kind::PadAxis || e.kind == ScriptedEvent::Kind::PadButton;
    // The range test must stay before added[e.pad], which it guards. A pad used by several events
    // is added once.
    if (!pad || e.pad < 0 || e.pad >= kMaxJoysticks || added[e.pad]) continue;
    added[e.pad] = true;
    InputJoystickAdded(e.pad, "Headless pad " + std::to_string(e.pad), 2, kJoyButtons);
  }
}

// ---- Clock

uint32_t HeadlessHost::RealNow() const {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // The value wraps after about 49.7 days; unsigned differences such as Elapsed stay right across
  // one wrap.
  return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000 +
                               static_cast<uint64_t>(ts.tv_nsec) / 1000000);
}

uint32_t HeadlessHost::TimeGetTime() {
  return options_.realClock ? RealNow() : now_;
}

// On the virtual clock each busy read costs 1 ms. Without that, a loop that polls the time until
// it changes would never end.
uint32_t HeadlessHost::TimeGetTimeBusy() {
  if (options_.realClock) return RealNow();
  return ++now_;
}

void HeadlessHost::Sleep(uint32_t ms) {
  if (options_.realClock) {
    SleepReal(ms);
  } else {
    // Sleep(0) still moves the clock by 1 ms, so a loop of zero sleeps makes progress.
    now_ += std::max<uint32_t>(ms, 1);
  }
}

void HeadlessHost::WaitForRefresh() {
  if (options_.realClock) {
    // The time is read once: with a second read the clock could pass the boundary, and the
    // unsigned difference would become a huge sleep.
    const uint32_t now = RealNow();
    SleepReal(clock_.NextBoundary(now) - now);
  } else {
    now_ = clock_.NextBoundary(now_);
  }
}

int HeadlessHost::ScanLine() {
  return clock_.ScanLine(TimeGetTimeBusy(), options_.desktop.height);
}

bool HeadlessHost::InVerticalBlank() {
  return clock_.InBlank(TimeGetTimeBusy(), options_.desktop.height);
}

LocalTime HeadlessHost::GetLocalTime() {
  // A given date wins on either clock and advances with the elapsed time. Without one, the virtual
  // clock counts from LocalTime's default values and the real clock takes the system's local time.
  if (options_.date) return AddMilliseconds(*options_.date, Elapsed());
  if (!options_.realClock) return AddMilliseconds(LocalTime{}, Elapsed());
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  tm parts;
  localtime_r(&ts.tv_sec, &parts);
  LocalTime t;
  t.year = parts.tm_year + 1900;
  t.month = parts.tm_mon + 1;
  t.dayOfWeek = parts.tm_wday;
  t.day = parts.tm_mday;
  t.hour = parts.tm_hour;
  t.minute = parts.tm_min;
  // tm_sec can be 60 in a leap second.
  t.second = std::min(parts.tm_sec, 59);
  t.milliseconds = static_cast<int>(ts.tv_nsec / 1000000);
  return t;
}

// ---- Scripted input

bool HeadlessHost::Due(const ScriptedEvent& e) {
  switch (e.when) {
    case ScriptedEvent::When::Frame:
      // The 1 stands for the frame about to run: with 4 frames done, an event for frame 5 is due.
      // Widening first keeps the sum from overflowing int.
      return static_cast<uint64_t>(frames_) + 1 >= e.at;
    case ScriptedEvent::When::Pass:
      return static_cast<uint64_t>(passes_) >= e.at;
    case ScriptedEvent::When::Time:
      return Elapsed() >= e.at;
  }
  return false;
}

void HeadlessHost::Deliver(const ScriptedEvent& e) {
  using K = ScriptedEvent::Kind;
  switch (e.kind) {
    case K::Key:
      InputKey(e.key, e.down, false);
      break;
    case K::MouseMove:
      InputMouseMove(e.x, e.y);
      break;
    case K::MouseButton:
      InputMouseButton(e.button, e.action);
      break;
    case K::PadAxis:
      InputJoystickAxis(e.pad, e.axis, e.value);
      break;
    case K::PadButton:
      InputJoystickButton(e.pad, e.padButton, e.down);
      break;
    case K::Activate:
      InputActivate(e.down);
      break;
    case K::Close:
      InputClose();
      break;
  }
}

void HeadlessHost::OnLoopPass() {
  ++passes_;
  // For a dump at exit the image is renewed on each pass, before this pass's events are delivered,
  // so Finish writes the state seen at the start of the last pass.
  if (!options_.dumpEvents.empty() && options_.dumpEventsFrame == 0) eventImage_ = EventImage();
  // The scan goes past events that are not due, because frame, pass and time triggers can be mixed
  // in any order. Events due in the same pass are delivered in script order.
  for (size_t i = firstPending_; i < script_.size(); ++i) {
    if (delivered_[i] || !Due(script_[i])) continue;
    delivered_[i] = true;
    Deliver(script_[i]);
  }
  while (firstPending_ < script_.size() && delivered_[firstPending_]) ++firstPending_;
}

void HeadlessHost::WaitForEvents() {
  while (firstPending_ < script_.size() && delivered_[firstPending_]) ++firstPending_;
  if (firstPending_ == script_.size()) {
    EndByHarness();
    return;
  }
  // The first undelivered event is taken whatever its frame or pass trigger says.
  const ScriptedEvent& e = script_[firstPending_];
  delivered_[firstPending_] = true;
  if (e.when == ScriptedEvent::When::Time) {
    const uint32_t elapsed = Elapsed();
    // With a start of 65536 and an event at 500 ms, now_ becomes 66036. An event whose time has
    // already passed leaves the clock alone, so it never runs backwards here.
    if (elapsed < e.at) {
      if (options_.realClock) {
        SleepReal(e.at - elapsed);
      } else {
        now_ = clock_.Start() + e.at;
      }
    }
  }
  Deliver(e);
}

void HeadlessHost::EndByHarness() {
  // Makes Finish return 1 whatever the exit reason is by then.
  harnessEnded_ = true;
  SetExitReason(ExitReason::Harness);
  // Queued directly: a quit the engine posted earlier must not keep this one from arriving.
  QueueMessage(kNoWindow, Msg::Quit, 0, 0);
}

// ---- Frames

void HeadlessHost::OnGameFrame() {
  ++frames_;
  if (options_.dumpEventsFrame > 0 && frames_ == options_.dumpEventsFrame) {
    eventImage_ = EventImage();
    WriteEventImage();
  }
  // Frames may still run before the close message is handled; framesPosted_ keeps it from being
  // posted again.
  if (options_.frames > 0 && frames_ >= options_.frames && !framesPosted_) {
    framesPosted_ = true;
    SetExitReason(ExitReason::Frames);
    PostMessage(MainWindow(), Msg::Close, 0, 0);
  }
}

void HeadlessHost::PresentFrame(const FrameView& frame) {
  // Counted before any early return, so file numbers follow the presents: a frame that cannot be
  // captured leaves a gap in the numbering.
  ++presents_;
  if (options_.dumpFrames.empty() && options_.dumpLast.empty()) return;
  RgbFrame rgb;
  if (!CaptureFrame(frame, rgb)) return;
  if (!options_.dumpFrames.empty()) {
    const std::string name = FrameFileName(options_.dumpFrames, presents_);
    if (!WriteWholeFile(name, EncodePng(rgb))) Complain("cannot write " + name);
  }
  if (!options_.dumpLast.empty()) {
    // The move empties rgb, so it has to follow the encoding above. Only the pixels are kept here;
    // Finish encodes the PNG once.
    lastFrame_ = std::move(rgb);
    haveLastFrame_ = true;
  }
}

void HeadlessHost::WriteEventImage() {
  eventImageWritten_ = true;
  if (!WriteWholeFile(options_.dumpEvents, eventImage_)) {
    Complain("cannot write " + options_.dumpEvents);
  }
}

// ---- Message boxes and restart

MsgBoxResult HeadlessHost::BackendMessageBox(const std::string& /*textUtf8*/,
                                             const std::string& captionUtf8, MsgBoxStyle style,
                                             const std::string& textSjis) {
  if (messageLog_ != nullptr) {
    const std::string line = MessageLogLine(style, captionUtf8, textSjis) + "\n";
    std::fwrite(line.data(), 1, line.size(), messageLog_);
    // Flushed per box, so the line is in the log even if the run later dies.
    std::fflush(messageLog_);
  }
  if (style != MsgBoxStyle::QuestionYesNo) return MsgBoxResult::Ok;
  return options_.answerYes ? MsgBoxResult::Yes : MsgBoxResult::No;
}

bool HeadlessHost::BackendStartProgram(const std::string& programPath,
                                       const std::string& optionText) {
  // No program is started: the command line is only recorded for the report and
  // RestartCommandLine. Empty option text adds no trailing blank.
  restart_ = optionText.empty() ? programPath : programPath + " " + optionText;
  SetExitReason(ExitReason::Restart);
  return true;
}

// ---- The end of the run

void HeadlessHost::Note(const std::string& what) {
  const std::string line = "tessaline-headless: " + what + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// Unlike Note, this also makes Finish return 1.
void HeadlessHost::Complain(const std::string& what) {
  writeFailed_ = true;
  Note(what);
}

std::string HeadlessHost::ReportJson() {
  RunReport r;
  r.reason = GetExitReason();
  r.frames = frames_;
  r.passes = passes_;
  r.loaderPasses = loaderPasses_;
  // TimeGetTime and not the busy read, so that reporting does not move the virtual clock.
  r.clock = TimeGetTime();
  r.scene = scene_;
  r.title = SjisToUtf8(WindowText(MainWindow()));
  r.messages = MessageBoxCount();
  r.restart = restart_;
  return RunReportJson(r);
}

int HeadlessHost::Finish() {
  // A dump tied to a frame number is left to OnGameFrame.
  if (!options_.dumpEvents.empty() && options_.dumpEventsFrame == 0 && !eventImageWritten_) {
    WriteEventImage();
  }
  if (!options_.dumpLast.empty()) {
    if (!haveLastFrame_) {
      Note("no frame was presented, " + options_.dumpLast + " not written");
    } else if (!WriteWholeFile(options_.dumpLast, EncodePng(lastFrame_))) {
      Complain("cannot write " + options_.dumpLast);
    }
  }
  if (!options_.report.empty() && !WriteWholeFile(options_.report, ReportJson() + "\n")) {
    Complain("cannot write " + options_.report);
  }
  // Failure outranks the frame limit: a run that reached --frames but could not write a file gives
  // 1, not 3.
  if (harnessEnded_ || writeFailed_) return 1;
  return GetExitReason() == ExitReason::Frames ? 3 : 0;
}

}  // namespace plat
