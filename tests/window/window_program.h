// The real program on a real display, for the window tests: started through a link in a game
// folder, found by its window, ended by the window system's input. Waits are bounded.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace window_test {

using Clock = std::chrono::steady_clock;

inline constexpr int kPollMs = 10;
inline constexpr auto kWindowWait = std::chrono::seconds(15);

inline void SleepMs(int ms) {
  usleep(static_cast<useconds_t>(ms) * 1000);
}

inline std::string Shell(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return out;
  char buf[256];
  size_t n = 0;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

// Why a window test cannot run here, or "" when it can.
inline std::string MissingDisplay() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return "no display";
  if (Shell("command -v xdotool").empty()) return "xdotool is not installed";
  return "";
}

class WindowProgram {
 public:
  WindowProgram() = default;
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;
  ~WindowProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Links the program into `gameDir`, as a player would place it, and starts it there with the
  // option text `options` (none when empty).
  bool Start(const std::filesystem::path& gameDir, const std::string& options = "") {
    const std::filesystem::path program = gameDir / "tessaline";
    std::error_code ec;
    std::filesystem::create_symlink(TSL_SDL_HOST_PATH, program, ec);
    if (ec) return false;
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      if (chdir(gameDir.c_str()) != 0) _exit(127);
      if (options.empty()) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      } else {
        execl(program.c_str(), program.c_str(), options.c_str(), static_cast<char*>(nullptr));
      }
      _exit(127);
    }
    return true;
  }

  // The exit status once the program ended, else -1.
  int Exited() {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return -1;
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // The id of the program's visible window, or "" when it did not appear in time.
  std::string WaitForWindow() {
    const std::string search = "xdotool search --onlyvisible --pid " + std::to_string(pid_) +
                               " --name Tessaline 2>/dev/null";
    for (const auto end = Clock::now() + kWindowWait; Clock::now() < end;) {
      std::string id = Shell(search);
      id = id.substr(0, id.find('\n'));
      if (!id.empty()) return id;
      if (Exited() >= 0) return "";
      SleepMs(kPollMs);
    }
    return "";
  }

  // The exit status, or -1 when the program was still running at the deadline.
  int WaitForExit(Clock::duration wait) {
    for (const auto end = Clock::now() + wait; Clock::now() < end;) {
      if (const int status = Exited(); status >= 0) return status;
      SleepMs(kPollMs);
    }
    return -1;
  }

 private:
  pid_t pid_ = 0;
};

}  // namespace window_test
