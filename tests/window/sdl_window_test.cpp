// The real program on a real display: it opens its window at the game's size and ends when the
// window is closed. Skipped where there is no display.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

// Bounds on waiting for what the window system does at its own pace.
constexpr int kPollMs = 10;
constexpr auto kWindowWait = std::chrono::seconds(15);
constexpr auto kExitWait = std::chrono::seconds(5);

void SleepMs(int ms) {
  usleep(static_cast<useconds_t>(ms) * 1000);
}

std::string Shell(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return out;
  char buf[256];
  size_t n = 0;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

void PutInt32(std::ofstream& f, int32_t v) {
  const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                        static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  f.write(reinterpret_cast<const char*>(b), 4);
}

// A scene list of the one setting record {scene 0, kind 10200, "2"}: start in a window.
void WriteWindowedGame(const fs::path& dir) {
  std::ofstream f(dir / "scene.scn", std::ios::binary);
  PutInt32(f, 0);  // N
  PutInt32(f, 0);  // scene
  PutInt32(f, 10200);
  char name[128] = {};
  name[0] = '2';
  f.write(name, sizeof name);
}

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display";
    if (Shell("command -v xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
    dir_ = fs::temp_directory_path() / ("tsl-window-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteWindowedGame(dir_);
    // Started through a link in the game folder, as a player would place it.
    fs::create_symlink(TSL_SDL_HOST_PATH, dir_ / "tessaline");
  }

  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  void Start() {
    const std::string program = (dir_ / "tessaline").string();
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      if (chdir(dir_.c_str()) != 0) _exit(127);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  // The id of the program's visible window, or "" when it did not appear in time.
  std::string WaitForWindow() {
    const std::string search = "xdotool search --onlyvisible --pid " + std::to_string(pid_) +
                               " --name Tessaline 2>/dev/null";
    for (const auto end = Clock::now() + kWindowWait; Clock::now() < end;) {
      std::string id = Shell(search);
      id = id.substr(0, id.find('\n'));
      if (!id.empty()) return id;
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        return "";
      }
      SleepMs(kPollMs);
    }
    return "";
  }

  // The exit status, or -1 when the program was still running at the deadline.
  int WaitForExit() {
    for (const auto end = Clock::now() + kExitWait; Clock::now() < end;) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      SleepMs(kPollMs);
    }
    return -1;
  }

  fs::path dir_;
  pid_t pid_ = 0;
};

TEST_F(SdlWindow, OpensAtTheGameSizeAndClosesOnAltF4) {
  Start();
  const std::string id = WaitForWindow();
  ASSERT_FALSE(id.empty()) << "no window appeared";

  const std::string geometry = Shell("xdotool getwindowgeometry --shell " + id);
  EXPECT_NE(geometry.find("WIDTH=640\n"), std::string::npos) << geometry;
  EXPECT_NE(geometry.find("HEIGHT=480\n"), std::string::npos) << geometry;
  EXPECT_EQ(Shell("xdotool getwindowname " + id), "Tessaline v2.6.6\n");

  // Focus first, then real key input: keys sent to a named window arrive as synthetic events.
  Shell("timeout 10 xdotool windowfocus --sync " + id);
  Shell("xdotool key alt+F4");
  EXPECT_EQ(WaitForExit(), 0) << "the program did not end after its window was closed";
}

}  // namespace
