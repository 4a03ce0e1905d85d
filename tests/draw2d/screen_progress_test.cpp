// The start-up progress lines: dark grey bold text at the bottom left of a black back buffer,
// presented once per line.
#include <gtest/gtest.h>

#include <memory>

#include "draw2d/screen/screen.h"
#include "draw2d/screen_test_host.h"
#include "engine.h"

namespace tsl {
namespace {

struct Ink {
  int pixels = 0;
  int full = 0;  // pixels of the text colour itself
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  bool greyOnly = true;
};

// Where the non-black pixels of a frame are, and whether each is the text colour mixed with
// black: equal 8-bit channels of at most 0x40, or for 16 bits at most 8, 16, 8 (0x404040 stored
// by truncation is 0x4208).
Ink FindInk(const test::ScreenTestHost::Frame& f) {
  Ink ink;
  const bool wide = f.format == plat::PixelFormat::X8R8G8B8;
  const uint32_t full = wide ? 0x404040u : 0x4208u;
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      const uint32_t v = f.At(x, y);
      if (v == 0) continue;
      ++ink.pixels;
      ink.full += v == full ? 1 : 0;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      if (wide) {
        const uint32_t r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
        if (r != g || g != b || r > 0x40 || (v >> 24) != 0) ink.greyOnly = false;
      } else {
        if ((v >> 11) > 8 || ((v >> 5) & 0x3F) > 16 || (v & 0x1F) > 8) ink.greyOnly = false;
      }
    }
  }
  return ink;
}

TEST(ScreenProgress, LinesAreDarkGreyTextAtTheBottomLeft) {
  for (int depth : {32, 16}) {
    test::ScreenTestHost host;
    host.desktop.bitsPerPixel = depth;  // a window takes the desktop's depth
    auto engine = std::make_unique<Engine>(host);
    Engine& e = *engine;
    test::OpenMainWindow(host, e);
    e.shell.settings.screenWidth = 320;
    e.shell.settings.screenHeight = 240;
    e.shell.window.fullScreenFlag = 0;
    ASSERT_EQ(vnDraw::Screen(e), 1) << depth;
    EXPECT_TRUE(host.boxes.empty()) << depth;
    // The lines leave their size and colour as the text drawing's current ones.
    EXPECT_EQ(e.draw2d.text.fontHeight, 12) << depth;
    EXPECT_EQ(e.draw2d.text.color, 0x404040u) << depth;
    // Sound, Music, CD, System, Joystick, OK.
    ASSERT_EQ(host.frames.size(), 6u) << depth;
    int previousRight = -1;
    for (size_t i = 0; i < host.frames.size(); ++i) {
      const Ink ink = FindInk(host.frames[i]);
      ASSERT_GT(ink.pixels, 0) << depth << " line " << i;
      EXPECT_GT(ink.full, 0) << depth << " line " << i;
      EXPECT_TRUE(ink.greyOnly) << depth << " line " << i;
      EXPECT_GE(ink.left, 4) << depth << " line " << i;
      EXPECT_LE(ink.left, 6) << depth << " line " << i;  // the "I" starts at the pen
      EXPECT_GE(ink.top, 240 - 13) << depth << " line " << i;
      EXPECT_LE(ink.bottom, 240 - 2) << depth << " line " << i;
      if (i == 4) {
        EXPECT_GT(ink.right, previousRight) << "Joystick is longer than System";
      }
      if (i == 5) {
        EXPECT_LT(ink.right, previousRight) << "OK is shorter than Joystick";
      }
      previousRight = ink.right;
    }
  }
}

}  // namespace
}  // namespace tsl
