/*
 * Checks how DecideWindowMode turns a requested mode, the start mode, the game's size and the
 * desktop into a full-screen, plain, scaled or borderless window. It needs neither an engine nor a
 * display, since everything goes in through WindowModeInput and an optional question callback. The
 * first test builds a new input for each row, while the second changes one input step by step, so
 * its order matters. Neither sets a desktop size, though the expected results rest on 1920x1080.
 */
#include <gtest/gtest.h>

#include "shell/window_mode.h"

namespace tsl {
namespace {

bool AnswerYes(void*) {
  return true;
}
bool AnswerNo(void*) {
  return false;
}

TEST(WindowMode, RequestsAndStartModes) {
  struct Case {
    const char* name;
    int request, startMode, width, height, color32, depth;
    AskFullScreenFn ask;
    // expected
    int choice, fullFlag, borderless, outColor, winW, winH;
    bool asked;
  };
  // Request 3 doubles the size, and the result must be smaller than the desktop: 640 becomes 1280
  // and fits, but 960 becomes exactly 1920 and is refused. A refused scale leaves 0 for both
  // window sizes, as an unscaled window does. Halving 641x481 drops the fractions and gives
  // 320x240. The start mode 2 and 3 rows pass a callback with the opposite answer, which shows
  // that it is not asked.
  const Case cases[] = {
      {"full keeps the colour flag", 1, 1, 640, 480, 1, 16, nullptr, 1, 1, 0, 1, 0, 0, false},
      {"window takes the desktop depth", 2, 1, 640, 480, 0, 32, nullptr, 0, 0, 0, 1, 0, 0, false},
      {"window on 16-bit desktop", 2, 1, 640, 480, 1, 16, nullptr, 0, 0, 0, 0, 0, 0, false},
      {"w2 fits", 3, 1, 640, 480, 0, 32, nullptr, 0, 0, 0, 1, 1280, 960, false},
      {"w3 does not fit", 4, 1, 640, 480, 0, 32, nullptr, 0, 0, 0, 1, 0, 0, false},
      {"w2 width equal to desktop", 3, 1, 960, 480, 0, 32, nullptr, 0, 0, 0, 1, 0, 0, false},
      {"wh", 6, 1, 641, 481, 0, 32, nullptr, 0, 0, 0, 1, 320, 240, false},
      {"wq", 7, 1, 640, 480, 0, 32, nullptr, 0, 0, 0, 1, 160, 120, false},
      {"ask yes", 0, 1, 640, 480, 1, 32, &AnswerYes, 1, 1, 0, 1, 0, 0, true},
      {"ask no", 0, 1, 640, 480, 0, 32, &AnswerNo, 0, 0, 0, 1, 0, 0, true},
      {"start mode 2", 0, 2, 640, 480, 0, 32, &AnswerYes, 0, 0, 0, 1, 0, 0, false},
      {"start mode 3", 0, 3, 640, 480, 0, 32, &AnswerNo, 1, 1, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    WindowModeInput in;
    in.request = c.request;
    in.startMode = c.startMode;
    in.width = c.width;
    in.height = c.height;
    in.color32 = c.color32;
    in.desktopDepth = c.depth;
    WindowModeResult r = DecideWindowMode(in, c.ask, nullptr);
    EXPECT_EQ(r.fullScreenChoice, c.choice) << c.name;
    EXPECT_EQ(r.fullScreenFlag, c.fullFlag) << c.name;
    EXPECT_EQ(r.borderless, c.borderless) << c.name;
    EXPECT_EQ(r.color32, c.outColor) << c.name;
    EXPECT_EQ(r.windowWidth, c.winW) << c.name;
    EXPECT_EQ(r.windowHeight, c.winH) << c.name;
    EXPECT_EQ(r.asked, c.asked) << c.name;
  }
}

TEST(WindowMode, DesktopSizedWidth) {
  WindowModeInput in;
  in.request = 2;
  // A width of -1 asks for a window as large as the desktop, without borders.
  in.width = -1;
  WindowModeResult r = DecideWindowMode(in, nullptr, nullptr);
  EXPECT_EQ(r.borderless, 1);
  EXPECT_EQ(r.fullScreenFlag, 0);
  EXPECT_EQ(r.desktopScreenWidth, 1920);
  EXPECT_EQ(r.desktopScreenHeight, 1080);

  in.desktopDepth = 8;  // below 16 bits: full screen at 640x480
  r = DecideWindowMode(in, nullptr, nullptr);
  EXPECT_EQ(r.fullScreenFlag, 1);
  EXPECT_EQ(r.borderless, 0);
  EXPECT_EQ(r.desktopScreenWidth, 640);
  EXPECT_EQ(r.desktopScreenHeight, 480);

  // A scaled request with the desktop-sized width is an unscaled desktop-sized window.
  in.desktopDepth = 32;
  for (int request : {3, 6, 7}) {
    in.request = request;
    r = DecideWindowMode(in, nullptr, nullptr);
    EXPECT_EQ(r.windowWidth, 0) << request;
    EXPECT_EQ(r.borderless, 1) << request;
  }
}

}  // namespace
}  // namespace tsl
