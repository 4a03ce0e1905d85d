// A whole run of a small game whose characters use several display types over a background
// sprite: the last presented frame, dumped by the test host, holds the pixels the blend rules give
// for the game's colours, in 32- and in 16-bit colour. The expected values are worked out here
// from the rules, never taken from an earlier run.
#include <gtest/gtest.h>

#include <string>

#include "e2e/sprite_game.h"
#include "kit/kit.h"

namespace {

using namespace sprite_game;

TEST(DrawSpritesEndToEnd, DisplayTypesBlendOverTheBackgroundInBothDepths) {
  for (const bool color32 : {true, false}) {
    SCOPED_TRACE(color32 ? "32-bit" : "16-bit");
    kit::GameDir dir;
    WriteGame(dir, color32);
    // A window takes the desktop's depth.
    const std::string desktop = color32 ? "1920x1080x32" : "1920x1080x16";
    const kit::RunResult r = kit::RunHost(dir, {.harness = {"--desktop", desktop},
                                                .engineOptions = "-no3d",
                                                .frames = 3,
                                                .dumpLast = true});
    ASSERT_TRUE(r.ok()) << r.describe();
    ASSERT_TRUE(r.messages.empty()) << r.messages.front();
    ASSERT_TRUE(r.lastFrame.has_value()) << r.describe();
    const kit::RgbImage& f = *r.lastFrame;
    ASSERT_EQ(f.width, kWidth);
    ASSERT_EQ(f.height, kHeight);
    const Screen s{color32};
    const kit::Rgb bg = s.Stored(kBackground);
    const kit::Rgb sprite = s.Stored(kSprite);

    EXPECT_EQ(f.at(0, 0), bg);
    EXPECT_EQ(f.at(kWidth - 1, kHeight - 1), bg);
    // Plain cell, then the keyed cell over it: its black pixel shows what lies below.
    EXPECT_EQ(f.at(4, 4), s.Stored(kOther));
    EXPECT_EQ(f.at(8, 8), s.Stored(kOther));
    EXPECT_EQ(f.at(9, 8), sprite);
    EXPECT_EQ(f.at(8 + kCell - 1, 8 + kCell - 1), sprite);

    // Alpha at 50 %: the factor is 50 x 0.01 in single precision.
    const float half = 50 * 0.01f;
    const kit::Rgb alpha = s.Out(AlphaChannel(s.R(kBackground.r), s.R(kSprite.r), half, s.rMax()),
                                 AlphaChannel(s.G(kBackground.g), s.G(kSprite.g), half, s.gMax()),
                                 AlphaChannel(s.B(kBackground.b), s.B(kSprite.b), half, s.bMax()));
    EXPECT_EQ(f.at(41, 8), alpha);
    EXPECT_EQ(f.at(40, 8), bg) << "a source pixel of value 0 is skipped";
    EXPECT_EQ(f.at(40 + kCell, 8), bg);

    const float full = 100 * 0.01f;
    const kit::Rgb add = s.Out(AddChannel(s.R(kBackground.r), s.R(kSprite.r), full, s.rMax()),
                               AddChannel(s.G(kBackground.g), s.G(kSprite.g), full, s.gMax()),
                               AddChannel(s.B(kBackground.b), s.B(kSprite.b), full, s.bMax()));
    EXPECT_EQ(f.at(75, 12), add);
    EXPECT_EQ(f.at(70, 8), bg);

    // Half: each channel halved (its top bit kept out of the neighbour) and summed.
    const kit::Rgb halfBlend = s.Out((s.R(kBackground.r) >> 1) + (s.R(kSprite.r) >> 1),
                                     (s.G(kBackground.g) >> 1) + (s.G(kSprite.g) >> 1),
                                     (s.B(kBackground.b) >> 1) + (s.B(kSprite.b) >> 1));
    EXPECT_EQ(f.at(101, 9), halfBlend);

    // Zoomed to 32 x 32, centred on the unzoomed cell: its top-left 2 x 2 block is transparent.
    const int zx = 48 - ((32 - kCell) >> 1);
    const int zy = 60 - ((32 - kCell) >> 1);
    EXPECT_EQ(f.at(zx, zy), bg);
    EXPECT_EQ(f.at(zx + 1, zy + 1), bg);
    EXPECT_EQ(f.at(zx + 2, zy), sprite);
    EXPECT_EQ(f.at(zx + 31, zy + 31), sprite);
    EXPECT_EQ(f.at(zx + 32, zy + 31), bg);
    EXPECT_EQ(f.at(zx - 1, zy), bg);

    // Turned by 0 degrees at zoom 100: every non-zero source pixel at its own place.
    EXPECT_EQ(f.at(120, 60), bg);
    EXPECT_EQ(f.at(121, 60), sprite);
    EXPECT_EQ(f.at(120 + kCell - 1, 60 + kCell - 1), sprite);
    EXPECT_EQ(f.at(120 + kCell, 60), bg);
  }
}

}  // namespace
