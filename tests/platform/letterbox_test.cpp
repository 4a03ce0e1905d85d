/*
 * Checks the arithmetic for showing a picture in an output of another size or shape. FitRect finds
 * the centred rectangle that keeps the proportions, and OutputToSpace and SpaceToOutput carry
 * points between the two through that rectangle.
 */
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace {

using plat::Point;
using plat::Rect;

TEST(Letterbox, FitsThePictureCentredWithItsProportions) {
  struct Case {
    const char* what;
    Point space, output;
    Rect shown;
  } cases[] = {
      {"same size", {640, 480}, {640, 480}, {0, 0, 640, 480}},
      {"same proportions", {640, 480}, {1280, 960}, {0, 0, 1280, 960}},
      {"wide display", {640, 480}, {1920, 1080}, {240, 0, 1680, 1080}},
      {"tall output", {640, 480}, {800, 800}, {0, 100, 800, 700}},
      {"odd bar splits low", {320, 240}, {1001, 600}, {100, 0, 900, 600}},
      {"smaller output", {640, 480}, {320, 200}, {27, 0, 293, 200}},
      {"empty picture", {0, 0}, {800, 600}, {0, 0, 800, 600}},
  };
  // For 1920 x 1080 the height limits: 1080 / 480 = 2.25, so the width is 1440 and each bar 240.
  // At 1001 x 600 the bars share 201 pixels, 100 on the left and 101 on the right. An empty
  // picture gets the whole output.
  for (const Case& c : cases) {
    const Rect r = plat::FitRect(c.space, c.output);
    EXPECT_EQ(r.left, c.shown.left) << c.what;
    EXPECT_EQ(r.top, c.shown.top) << c.what;
    EXPECT_EQ(r.right, c.shown.right) << c.what;
    EXPECT_EQ(r.bottom, c.shown.bottom) << c.what;
  }
}

TEST(Letterbox, OutputPixelsMapToClientPixelsClampedAtTheBars) {
  const Rect shown{240, 0, 1680, 1080};  // 640 x 480 shown at 2.25 times on 1920 x 1080
  const Point space{640, 480};
  struct Case {
    Point out, client;
  } cases[] = {
      {{240, 0}, {0, 0}},       {{242, 2}, {0, 0}},         {{243, 3}, {1, 1}},
      {{960, 540}, {320, 240}}, {{1679, 1079}, {639, 479}}, {{1680, 1080}, {639, 479}},
      {{0, 500}, {0, 222}},     {{239, 0}, {0, 0}},         {{1919, 10}, {639, 4}},
      {{-50, -50}, {0, 0}},
  };
  // Results round down: 3 / 2.25 = 1.33 gives 1. Each axis is clamped alone, so (0, 500) in the
  // left bar still gives y = 222.
  for (const Case& c : cases) {
    const Point p = plat::OutputToSpace(c.out, shown, space);
    EXPECT_EQ(p.x, c.client.x) << c.out.x << "," << c.out.y;
    EXPECT_EQ(p.y, c.client.y) << c.out.x << "," << c.out.y;
  }
}

TEST(Letterbox, AClientPixelPlacedOnTheOutputReadsBackAsItself) {
  const Rect shown{240, 0, 1680, 1080};
  const Point space{640, 480};
  // Client pixel 1 starts at 2.25 on the output. Cut down to 2 it would read back as 0, so the
  // placing must not simply round down.
  for (Point c : {Point{0, 0}, Point{1, 1}, Point{319, 240}, Point{639, 479}, Point{100, 7}}) {
    const Point back = plat::OutputToSpace(plat::SpaceToOutput(c, shown, space), shown, space);
    EXPECT_EQ(back.x, c.x) << c.x << "," << c.y;
    EXPECT_EQ(back.y, c.y) << c.x << "," << c.y;
  }
}

}  // namespace
