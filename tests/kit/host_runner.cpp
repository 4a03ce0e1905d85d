/*
 * Launches the host as a child process on a game folder and gathers its results. RunHost empties
 * the run folder, builds the command line, spawns the child and polls until it ends or the limit
 * passes. It then loads the output files into a RunResult, even after a kill or a signal, so that
 * whatever was written before is still available. The file names in the run folder tie the two
 * halves together: a name passed on the command line must match the one read back.
 */
#include "kit/host_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <thread>

#include "kit/png_file.h"

extern char** environ;

namespace kit {
namespace {

#ifdef TSL_HEADLESS_PATH
constexpr const char* kHeadlessPath = TSL_HEADLESS_PATH;
#else
constexpr const char* kHeadlessPath = "tessaline-headless";
#endif

// Splits at whitespace and knows no quoting, so a single engine option cannot contain a blank.
std::vector<std::string> SplitBlanks(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A file that cannot be read gives an empty string, the same as an empty file.
std::string TextOf(const std::filesystem::path& p) {
  auto b = ReadFileBytes(p);
  return b ? std::string(b->begin(), b->end()) : std::string();
}

// A final newline adds no empty line, but empty lines in between are kept: "a\n\nb\n" gives "a",
// "" and "b".
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out += s[i];
      continue;
    }
    const char e = s[i + 1];
    if (e == 'n') {
      out += '\n';
      ++i;
    } else if (e == 't') {
      out += '\t';
      ++i;
    } else if (e == '\\') {
      out += '\\';
      // Both hex digits must be present and valid: \x41 becomes "A", while \x4 followed by a
      // non-digit falls through to the last branch.
      ++i;
    } else if (e == 'x' && i + 3 < s.size() && HexDigit(s[i + 2]) >= 0 && HexDigit(s[i + 3]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 2]) * 16 + HexDigit(s[i + 3]));
      i += 3;
    } else {
      // For an unknown escape only the backslash is copied; the next pass copies the character
      // after it, so the text stays unchanged.
      out += s[i];
    }
  }
  return out;
}

// Runs argv in `cwd` with its output in two files and the inherited environment, where `extraEnv`
// adds or replaces variables; returns the pid or -1 with errno set.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
            const std::filesystem::path& cwd, const std::filesystem::path& out,
            const std::filesystem::path& err) {
  // args and env only borrow the strings' buffers, so argv and extraEnv must stay unmodified until
  // posix_spawn returns. Both arrays need a closing null pointer.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  for (const std::string& e : extraEnv) env.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) {
      // The comparison includes the "=", so an extra "PATH=/x" replaces PATH but not PATHS. An
      // extra entry without "=" replaces nothing.
      const size_t eq = x.find('=');
      return eq != std::string::npos && entry.size() > eq &&
             entry.substr(0, eq + 1) == x.substr(0, eq + 1);
    });
    if (!replaced) env.push_back(*e);
  }
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  // File actions run in the order they were added, so relative out and err paths would be resolved
  // inside cwd.
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  // With /dev/null as standard input, a child that reads it gets end of file instead of waiting on
  // the terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Its own process group, so a kill also reaches anything it started.
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so args[0] has to be a usable path.
  const int rc = posix_spawn(&pid, args[0], &actions, &attr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    // posix_spawn returns its error code instead of setting errno. It is stored after the destroy
    // calls so that they cannot overwrite it.
    errno = rc;
    return -1;
  }
  return pid;
}

// Lost means waitpid itself failed, so there is no status to read.
enum class Wait { Ended, TimedOut, Lost };

// Waits for the child until the deadline.
Wait WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline, int* status) {
  // The pause between polls doubles from 200 microseconds up to 10 milliseconds: short runs are
  // noticed quickly and long ones cost little processor time.
  auto step = std::chrono::microseconds(200);
  for (;;) {
    const pid_t r = waitpid(pid, status, WNOHANG);
    if (r == pid) return Wait::Ended;
    if (r < 0 && errno != EINTR) return Wait::Lost;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return Wait::TimedOut;
    // The sleep is cut to the time left, so the last poll comes close to the deadline.
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(step, deadline - now));
    step = std::min(step * 2, std::chrono::microseconds(10000));
  }
}

// Errors while removing are ignored, but failing to create the directory throws.
void ClearDir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
}

}  // namespace

std::optional<MessageLine> ParseMessageLine(std::string_view line) {
  const size_t a = line.find('\t');
  if (a == std::string_view::npos) return std::nullopt;
  const size_t b = line.find('\t', a + 1);
  // A third tab makes the line invalid. Tabs inside a field must therefore arrive escaped, and
  // Unescape runs only after the split.
  if (b == std::string_view::npos || line.find('\t', b + 1) != std::string_view::npos)
    return std::nullopt;
  return MessageLine{std::string(line.substr(0, a)), Unescape(line.substr(a + 1, b - a - 1)),
                     Unescape(line.substr(b + 1))};
}

std::vector<MessageLine> RunResult::parsedMessages() const {
  std::vector<MessageLine> parsed;
  for (const std::string& l : messages) {
    // Malformed lines are dropped, so the result can be shorter than messages and its indices need
    // not match.
    if (auto m = ParseMessageLine(l)) parsed.push_back(std::move(*m));
  }
  return parsed;
}

std::optional<Bytes> RunResult::file(std::string_view name) const {
  return ReadFileBytes(gameDir / std::filesystem::path(name));
}

std::string RunResult::describe() const {
  std::ostringstream s;
  s << "command:";
  for (const std::string& a : argv) s << ' ' << a;
  s << "\n";
  if (!failure.empty()) s << "failure: " << failure << "\n";
  // exitStatus stays -1 unless the host exited by itself, so this line is absent after a kill or a
  // signal.
  if (exitStatus >= 0) s << "exit status " << exitStatus << "\n";
  s << "stderr:\n" << stderrText;
  return s.str();
}

RunResult RunHost(const GameDir& dir, const RunOptions& options) {
  namespace fs = std::filesystem;
  const fs::path run = dir.runPath();
  // Clearing comes first, since a leftover report or frame would otherwise be taken for output of
  // this run.
  ClearDir(run);
  RunResult result;
  result.gameDir = dir.path();

  std::vector<std::string>& argv = result.argv;
  // The host starts in the game folder, so a relative program path is made absolute first.
  argv.push_back(fs::absolute(options.program.empty() ? kHeadlessPath : options.program).string());
  argv.insert(argv.end(), {"--program-dir", dir.path().string()});
  argv.insert(argv.end(), {"--report", (run / "report.json").string()});
  argv.insert(argv.end(), {"--messages", (run / "messages.txt").string()});
  if (options.frames > 0) argv.insert(argv.end(), {"--frames", std::to_string(options.frames)});
  if (!options.input.empty()) {
    std::string text;
    for (const std::string& l : options.input) text += l + "\n";
    WriteFileWhole(run / "input.txt", Bytes(text.begin(), text.end()));
    argv.insert(argv.end(), {"--input", (run / "input.txt").string()});
  }
  if (options.dumpLast) argv.insert(argv.end(), {"--dump-last", (run / "last.png").string()});
  if (options.dumpFrames) {
    // The folder is created before the start, so the host is given an existing directory.
    fs::create_directories(run / "frames");
    argv.insert(argv.end(), {"--dump-frames", (run / "frames").string()});
  }
  if (options.dumpEvents) {
    std::string target = (run / "events.bin").string();
    // Frame 5 turns the target into ".../events.bin@5"; the file read back below is still
    // events.bin.
    if (options.dumpEventsFrame >= 0) target += "@" + std::to_string(options.dumpEventsFrame);
    argv.insert(argv.end(), {"--dump-events", target});
  }
  if (options.audioOut) argv.insert(argv.end(), {"--audio-out", (run / "audio.wav").string()});
  argv.insert(argv.end(), options.harness.begin(), options.harness.end());
  // The separator ends the host's own options, so harness entries must come before it and engine
  // options after it.
  argv.push_back("--");
  for (std::string& w : SplitBlanks(options.engineOptions)) argv.push_back(std::move(w));

  const pid_t pid =
      Spawn(argv, options.environment, dir.path(), run / "stdout.txt", run / "stderr.txt");
  if (pid < 0) {
    result.failure = "cannot start " + argv[0] + ": " + std::strerror(errno);
    return result;
  }
  result.started = true;
  int status = 0;
  const Wait wait = WaitUntil(pid, std::chrono::steady_clock::now() + options.limit, &status);
  if (wait == Wait::Lost) {
    result.failure = std::string("lost the host: ") + std::strerror(errno);
  } else if (wait == Wait::TimedOut) {
    // The negative pid addresses the process group, whose id equals the child's pid because Spawn
    // gave the child its own group.
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    // The killed child still has to be collected, or it would remain as a zombie. A wait
    // interrupted by a signal is repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.killed = true;
    result.failure = "killed after the limit of " + std::to_string(options.limit.count()) + " ms";
  } else if (WIFEXITED(status)) {
    // A nonzero exit status sets no failure, so ok() still returns true and a test must check
    // exitStatus itself.
    result.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
    result.failure = "ended by signal " + std::to_string(result.signal);
  }

  result.stdoutText = TextOf(run / "stdout.txt");
  result.stderrText = TextOf(run / "stderr.txt");
  // A missing, cut off or malformed report leaves this nullopt without setting failure.
  result.report = JsonObject::Parse(TextOf(run / "report.json"));
  result.messages = LinesOf(TextOf(run / "messages.txt"));
  if (auto png = ReadFileBytes(run / "last.png")) result.lastFrame = ReadPngRgb(*png);
  if (options.dumpFrames) {
    std::vector<fs::path> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(run / "frames", ec))
      names.push_back(entry.path());
    // Directory iteration has no defined order. Sorting by path gives frame order only while the
    // file names sort that way, as numbers padded to equal width do.
    std::sort(names.begin(), names.end());
    for (const fs::path& p : names) {
      auto png = ReadFileBytes(p);
      auto image = png ? ReadPngRgb(*png) : std::nullopt;
      result.frames.push_back(image ? std::move(*image) : RgbImage{});  // keeps the numbering
    }
  }
  if (auto b = ReadFileBytes(run / "events.bin")) result.events = std::move(*b);
  if (auto b = ReadFileBytes(run / "audio.wav")) result.audio = std::move(*b);
  return result;
}

}  // namespace kit
