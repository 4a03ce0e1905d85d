// The real program on a real display: it opens its window at the game's size and ends when the
// window is closed. Skipped where there is no display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "window_program.h"

namespace {

namespace fs = std::filesystem;
using window_test::Shell;

constexpr auto kExitWait = std::chrono::seconds(5);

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
    if (const std::string why = window_test::MissingDisplay(); !why.empty()) GTEST_SKIP() << why;
    dir_ = fs::temp_directory_path() / ("tsl-window-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteWindowedGame(dir_);
  }

  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  fs::path dir_;
  window_test::WindowProgram program_;
};

TEST_F(SdlWindow, OpensAtTheGameSizeAndClosesOnAltF4) {
  ASSERT_TRUE(program_.Start(dir_));
  const std::string id = program_.WaitForWindow();
  ASSERT_FALSE(id.empty()) << "no window appeared";

  const std::string geometry = Shell("xdotool getwindowgeometry --shell " + id);
  EXPECT_NE(geometry.find("WIDTH=640\n"), std::string::npos) << geometry;
  EXPECT_NE(geometry.find("HEIGHT=480\n"), std::string::npos) << geometry;
  EXPECT_EQ(Shell("xdotool getwindowname " + id), "Tessaline v2.6.6\n");

  // Focus first, then real key input: keys sent to a named window arrive as synthetic events.
  Shell("timeout 10 xdotool windowfocus --sync " + id);
  Shell("xdotool key alt+F4");
  EXPECT_EQ(program_.WaitForExit(kExitWait), 0)
      << "the program did not end after its window was closed";
}

}  // namespace
