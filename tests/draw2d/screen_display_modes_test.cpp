// The full-screen mode rules against a display that accepts the modes a case allows.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "draw2d/screen/display_modes.h"

namespace tsl {
namespace {

// Runs vnDraw::ChooseDisplayMode against a callback that plays the display, and checks which modes
// it asks for, in what order, and the outcome. The callback records a mode before answering, so
// the record ends with the accepted mode or holds the whole failed search. The cases show the
// order: the requested size at 60 Hz, then at the default rate (0), then the fallback depths, then
// a larger size. Equality compares the records, and the stream operator prints them on a mismatch.
struct Mode {
  int w, h, depth, rate;
  bool operator==(const Mode&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Mode& m) {
  return os << m.w << "x" << m.h << "x" << m.depth << "@" << m.rate;
}

TEST(ScreenDisplayModes, RulesTryModesInOrderAndSetTheWindowSize) {
  struct Case {
    const char* what;
    int w, h, depth;
    // 0 is an unused slot. With {24, 16} the 24 is passed over and 16 is tried.
    std::array<int, 2> fallbacks;
    std::function<bool(const Mode&)> accepts;
    std::vector<Mode> tried;  // in order; the last one is the one set when `set`
    bool set;
    // Stays at the requested depth unless a fallback was accepted.
    int depth_after;
    // The window can be smaller than the mode: 256x192 on an 800x600 screen is doubled to 512x384.
    // It can also change when no mode is set: 400x300, refused throughout, still ends at 800x600.
    int window_w, window_h;
  };
  // Matches depth and rate too, so a case can refuse 60 Hz and accept the default rate.
  auto only = [](Mode m) { return [m](const Mode& t) { return t == m; }; };
  // Ignores depth and rate, so the first try at this size succeeds.
  auto sizeIs = [](int w, int h) { return [w, h](const Mode& t) { return t.w == w && t.h == h; }; };
  auto none = [](const Mode&) { return false; };
  // A refused small size is first replaced by a multiple of itself: 360x240 by 720x480, 256x192 by
  // 1024x768. For 4:3 sizes 800x600 comes next, and there the window is doubled only if it fits: 2
  // * 320 = 640 does, 2 * 512 = 1024 does not.
  const Case cases[] = {
      {"640x480 at 60 Hz",
       640,
       480,
       16,
       {0, 0},
       sizeIs(640, 480),
       {{640, 480, 16, 60}},
       true,
       16,
       640,
       480},
      {"640x480 only at the default rate",
       640,
       480,
       16,
       {0, 0},
       only({640, 480, 16, 0}),
       {{640, 480, 16, 60}, {640, 480, 16, 0}},
       true,
       16,
       640,
       480},
      {"320x240 refused: 640x480",
       320,
       240,
       16,
       {0, 0},
       sizeIs(640, 480),
       {{320, 240, 16, 60}, {320, 240, 16, 0}, {640, 480, 16, 60}},
       true,
       16,
       640,
       480},
      {"320x240 and 640x480 refused: 800x600 (4:3 is not 1.5), window still 640x480",
       320,
       240,
       16,
       {0, 0},
       sizeIs(800, 600),
       {{320, 240, 16, 60}, {320, 240, 16, 0}, {640, 480, 16, 60}, {800, 600, 16, 60}},
       true,
       16,
       640,
       480},
      {"360x240 refused: 720x480 (ratio 1.5), doubled",
       360,
       240,
       16,
       {0, 0},
       sizeIs(720, 480),
       {{360, 240, 16, 60}, {360, 240, 16, 0}, {720, 480, 16, 60}},
       true,
       16,
       720,
       480},
      {"512x384 refused: 1024x768",
       512,
       384,
       16,
       {0, 0},
       sizeIs(1024, 768),
       {{512, 384, 16, 60}, {512, 384, 16, 0}, {1024, 768, 16, 60}},
       true,
       16,
       1024,
       768},
      // Left at 1024x768, the stretch would put a quarter of the picture off an 800x600 screen.
      {"512x384 and 1024x768 refused: 800x600 with the window at the game size",
       512,
       384,
       16,
       {0, 0},
       sizeIs(800, 600),
       {{512, 384, 16, 60}, {512, 384, 16, 0}, {1024, 768, 16, 60}, {800, 600, 16, 60}},
       true,
       16,
       512,
       384},
      {"256x192 and 1024x768 refused: 800x600, doubled",
       256,
       192,
       16,
       {0, 0},
       sizeIs(800, 600),
       {{256, 192, 16, 60}, {256, 192, 16, 0}, {1024, 768, 16, 60}, {800, 600, 16, 60}},
       true,
       16,
       512,
       384},
      // 24 bits would make every 32-bit routine overrun its rows: it is never asked for.
      {"32 bits refused, fallback 24 is not tried",
       640,
       480,
       32,
       {24, 0},
       [](const Mode& t) { return t.depth == 24; },
       {{640, 480, 32, 60}, {640, 480, 32, 0}, {800, 600, 32, 60}},
       false,
       32,
       640,
       480},
      {"a drawable fallback depth is tried at the default rate",
       640,
       480,
       32,
       {16, 0},
       [](const Mode& t) { return t.depth == 16; },
       {{640, 480, 32, 60}, {640, 480, 32, 0}, {640, 480, 16, 0}},
       true,
       16,
       640,
       480},
      {"second fallback after the first",
       640,
       480,
       32,
       {24, 16},
       [](const Mode& t) { return t.depth == 16; },
       {{640, 480, 32, 60}, {640, 480, 32, 0}, {640, 480, 16, 0}},
       true,
       16,
       640,
       480},
      {"larger than 800x600 and refused: no substitute",
       1024,
       768,
       16,
       {0, 0},
       none,
       {{1024, 768, 16, 60}, {1024, 768, 16, 0}},
       false,
       16,
       1024,
       768},
      {"everything refused",
       400,
       300,
       16,
       {0, 0},
       none,
       {{400, 300, 16, 60}, {400, 300, 16, 0}, {800, 600, 16, 60}},
       false,
       16,
       800,
       600},
  };
  for (const Case& c : cases) {
    std::vector<Mode> tried;
    vnDraw::DisplayModeRequest req;
    req.width = c.w;
    req.height = c.h;
    req.bitsPerPixel = c.depth;
    req.fallbackDepths = c.fallbacks;
    // The window starts at the game size, so a different size in the outcome was chosen by the
    // call.
    req.windowWidth = c.w;
    req.windowHeight = c.h;
    const vnDraw::DisplayModeOutcome out =
        vnDraw::ChooseDisplayMode(req, [&](int w, int h, int depth, int rate) {
          tried.push_back({w, h, depth, rate});
          return c.accepts(tried.back());
        });
    // Comparing the whole lists also catches a mode asked for after one was accepted.
    EXPECT_EQ(tried, c.tried) << c.what;
    EXPECT_EQ(out.set, c.set) << c.what;
    EXPECT_EQ(out.bitsPerPixel, c.depth_after) << c.what;
    EXPECT_EQ(out.windowWidth, c.window_w) << c.what;
    EXPECT_EQ(out.windowHeight, c.window_h) << c.what;
  }
}

}  // namespace
}  // namespace tsl
