// A scripted scene in the real program on a real display: a script's quit command ends it by
// itself, and Esc ends it once the scene has loaded. Skipped where there is no display.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/kit.h"

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

constexpr int32_t kCmdLoop = 16;
constexpr int32_t kCmdQuit = 37;
constexpr int32_t kCmdEnd = 8;
constexpr int32_t kSlotL0 = 300;
constexpr int32_t kMoveScriptOnly = 3;

// Bounds on waiting for what the window system does at its own pace.
constexpr int kPollMs = 10;
constexpr auto kWindowWait = std::chrono::seconds(15);
constexpr auto kExitWait = std::chrono::seconds(15);
constexpr auto kEscRetry = std::chrono::milliseconds(200);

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

// Scene 1: event 0 runs the script of container 1, which counts its runs in l0 and quits on
// run k.
void WriteQuitGame(const kit::GameDir& dir, int k) {
  kit::Script script;
  script.add(kCmdLoop, kSlotL0, k - 1, 2, 0);
  script.add(kCmdQuit);
  script.add(kCmdEnd);
  kit::EventFile events;
  events.events.push_back(kit::Character().set("moveKind", kMoveScriptOnly).set("scriptEvent", 1));
  events.events.push_back(kit::ScriptContainer(script).state(kit::kStateRemoved));
  dir.writeSceneList(kit::SceneList().add(1, kit::kKindEventFile, "scene1.evt"));
  dir.writeEventFile("scene1.evt", events);
}

class RuntimeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display";
    if (Shell("command -v xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
    // Started through a link in the game folder, as a player would place it.
    fs::create_symlink(TSL_SDL_HOST_PATH, dir_.path() / "tessaline");
  }

  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  void Start() {
    const std::string program = (dir_.path() / "tessaline").string();
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      if (chdir(dir_.path().c_str()) != 0) _exit(127);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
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

  kit::GameDir dir_;
  pid_t pid_ = 0;
};

TEST_F(RuntimeWindow, QuitCommandEndsTheProgramByItself) {
  WriteQuitGame(dir_, 60);
  Start();
  const std::string id = WaitForWindow();
  ASSERT_FALSE(id.empty()) << "no window appeared";
  // The game waits while its window is inactive.
  Shell("timeout 10 xdotool windowfocus --sync " + id + " 2>/dev/null");
  EXPECT_EQ(WaitForExit(kExitWait), 0) << "the script's quit did not end the program";
}

TEST_F(RuntimeWindow, EscAfterTheLoadEndsTheProgram) {
  WriteQuitGame(dir_, 1000000);
  Start();
  const std::string id = WaitForWindow();
  ASSERT_FALSE(id.empty()) << "no window appeared";
  Shell("timeout 10 xdotool windowfocus --sync " + id);
  // Esc is refused while the scene loads, so it is sent again until the program ends.
  int status = -1;
  for (const auto end = Clock::now() + kExitWait; status < 0 && Clock::now() < end;) {
    Shell("xdotool key Escape");
    status = WaitForExit(kEscRetry);
  }
  EXPECT_EQ(status, 0) << "Esc did not end the program";
}

}  // namespace
