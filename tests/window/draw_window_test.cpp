// The sprite game in the real program on a real display, in a doubled window: the window shows the
// game's screen scaled by two, and fixed pixels of it equal the headless host's frame. Skipped
// where there is no display.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/sprite_game.h"
#include "kit/kit.h"
#include "window_program.h"
#include "xwd_image.h"

namespace {

using window_test::Shell;

constexpr int kScale = 2;  // the "w2" window mode

std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DrawWindow, DoubledWindowShowsTheHeadlessFrame) {
  if (const std::string why = window_test::MissingDisplay(); !why.empty()) GTEST_SKIP() << why;
  if (Shell("command -v xwd").empty()) GTEST_SKIP() << "xwd is not installed";

  kit::GameDir headlessDir;
  sprite_game::WriteGame(headlessDir, true);
  const kit::RunResult r =
      kit::RunHost(headlessDir, {.engineOptions = "-no3d", .frames = 5, .dumpLast = true});
  ASSERT_TRUE(r.ok() && r.lastFrame.has_value()) << r.describe();
  const kit::RgbImage& game = *r.lastFrame;

  kit::GameDir dir;
  sprite_game::WriteGame(dir, true);
  window_test::WindowProgram program;
  ASSERT_TRUE(program.Start(dir.path(), "-no3d -wm w2"));
  const std::string id = program.WaitForWindow();
  ASSERT_FALSE(id.empty()) << "no window appeared";
  Shell("timeout 10 xdotool windowfocus --sync " + id + " 2>/dev/null");

  // The scene is static once loaded: dump until a frame shows it (the background's corner).
  const std::filesystem::path dump = dir.path() / "window.xwd";
  std::optional<kit::RgbImage> shot;
  for (int tries = 0; tries < 50; ++tries) {
    window_test::SleepMs(100);
    Shell("xwd -silent -id " + id + " -out " + dump.string());
    shot = window_test::ReadXwd(ReadAll(dump));
    if (shot && shot->at(0, 0) == game.at(0, 0) &&
        shot->at(kScale * 100 + 2, kScale * 9) == game.at(100 + 1, 9)) {
      break;
    }
  }
  ASSERT_TRUE(shot.has_value()) << "no window dump could be read";
  EXPECT_EQ(shot->width, sprite_game::kWidth * kScale);
  EXPECT_EQ(shot->height, sprite_game::kHeight * kScale);
  // 64 fixed points spread over the screen and over every sprite.
  for (int gy = 0; gy < 8; ++gy) {
    for (int gx = 0; gx < 8; ++gx) {
      const int x = 3 + gx * (sprite_game::kWidth - 6) / 7;
      const int y = 3 + gy * (sprite_game::kHeight - 6) / 7;
      EXPECT_EQ(shot->at(x * kScale, y * kScale), game.at(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
