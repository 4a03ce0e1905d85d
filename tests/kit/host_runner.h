// Runs the test host on a game folder and reads back what it left: exit status, report, message
// log, dumped frames, the event dump and the mixer output.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/bytes.h"
#include "kit/game_dir.h"
#include "kit/images.h"
#include "kit/json_reader.h"

namespace kit {

struct RunOptions {
  std::vector<std::string> harness;  // further host options (before "--"), e.g. {"--fail", "X"}
  std::string engineOptions;         // the engine's option text; split at blanks
  int frames = 0;                    // above 0: --frames N
  std::vector<std::string> input;    // lines of the scripted input file; no file when empty
  bool dumpLast = false;
  bool dumpFrames = false;
  bool dumpEvents = false;
  int dumpEventsFrame = -1;  // 0 or more: dump right after that game frame, else at exit
  bool audioOut = false;
  std::chrono::milliseconds limit{60000};  // wall clock; the host is killed after it
  std::string program;                     // empty: the test host
  std::vector<std::string> environment;    // "NAME=value" entries added to the host's environment
};

// One line of the message log, its text decoded (\n, \t, \\ and \xNN back to bytes).
struct MessageLine {
  std::string icon;  // warning, question or info
  std::string caption;
  std::string text;
};

// nullopt unless the line has three tab-separated fields.
std::optional<MessageLine> ParseMessageLine(std::string_view line);

struct RunResult {
  std::vector<std::string> argv;
  bool started = false;
  bool killed = false;  // the wall-clock limit was reached
  int exitStatus = -1;  // when the host exited
  int signal = 0;       // when a signal ended it
  std::string failure;  // empty unless the host did not start, was killed or ended by a signal
  std::optional<JsonObject> report;
  std::vector<std::string> messages;  // raw lines of the log
  std::optional<RgbImage> lastFrame;
  std::vector<RgbImage> frames;  // in frame order; an unreadable one is empty (width 0)
  Bytes events;                  // the event dump, empty when none was written
  Bytes audio;                   // the mixer output WAV, empty when none was written
  std::string stdoutText;
  std::string stderrText;
  std::filesystem::path gameDir;

  bool ok() const { return failure.empty(); }
  std::vector<MessageLine> parsedMessages() const;
  // A file the run left in the game folder.
  std::optional<Bytes> file(std::string_view name) const;
  // The command, the outcome and the host's standard error, for failure messages.
  std::string describe() const;
};

// Starts the host in the game folder (current and program directory), waits for it, kills it
// after the limit. Outputs of an earlier run in the same folder are cleared first.
RunResult RunHost(const GameDir& dir, const RunOptions& options);

}  // namespace kit
