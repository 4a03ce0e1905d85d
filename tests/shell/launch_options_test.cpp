/*
 * Feeds option texts and command lines to the launch-option parser and checks what comes back,
 * mostly from tables of cases. ParseLaunchOptions takes the option text and the program path and
 * returns the options by value, so no case depends on the one before it. The command-line splitter
 * and the decimal reader are also checked on their own.
 */
#include <gtest/gtest.h>

#include "shell/launch_options.h"

namespace tsl {
namespace {

// Frame rates below 1 become 1, while 1000 falls back to the default 60 although 999 is kept.
// Volume is a percentage without a cap at 1: 120 gives 1.2.
TEST(LaunchOptions, ValuesAreReadOneSeparatorAfterTheName) {
  struct Case {
    const char* text;
    int fps;
    float vs;
  };
  const Case cases[] = {
      {"", 60, 0.9f},
      {"-fps 30", 30, 0.9f},
      {"-fps 0", 1, 0.9f},
      {"-fps 1000", 60, 0.9f},
      {"-fps 999", 999, 0.9f},
      {"-fps -5", 1, 0.9f},
      {"-fps", 1, 0.9f},  // at the very end: the value reads 0
      {"-vs 50", 60, 0.5f},
      {"-vs50", 60, 0.0f},  // the value starts at the second digit
      {"-vs 120 -fps 45", 45, 1.2f},
      {"x-fps 12y", 12, 0.9f},  // found anywhere, no separator needed before it
  };
  for (const Case& c : cases) {
    LaunchOptions o = ParseLaunchOptions(c.text, "game.exe");
    EXPECT_EQ(o.frameRate, c.fps) << c.text;
    EXPECT_FLOAT_EQ(o.sSndVol, c.vs) << c.text;
  }
}

// -nosleep wins over -sleep0 in either order. A vsyncRequest of -1 means no mode was asked for,
// which differs from 0, the result of novsync.
TEST(LaunchOptions, FlagsAndModeWords) {
  struct Case {
    const char* text;
    int sleepW;
    int mode;
    int color;
    int vsyncRequest;
    int vsyncSet;
  };
  const Case cases[] = {
      {"-sleep0", 0, 0, 0, -1, 0},
      {"-nosleep -sleep0", -1, 0, 0, -1, 0},
      {"-sleep0 -nosleep", -1, 0, 0, -1, 0},
      {"-wm full", 1, 1, 0, -1, 0},
      {"-wm wq", 1, 7, 0, -1, 0},
      {"-wm w3", 1, 4, 0, -1, 0},
      {"-wm huge", 1, 0, 0, -1, 0},  // not one of the seven: no request
      {"-color 16", 1, 0, 1, -1, 0},
      {"-color 32", 1, 0, 2, -1, 0},
      {"-color 24", 1, 0, 0, -1, 0},
      {"-ws vsync", 1, 0, 0, 1, 1},
      {"-ws vs2", 1, 0, 0, 2, 1},
      {"-ws novsync", 1, 0, 0, 0, 1},
      {"-ws", 1, 0, 0, -1, 0},
      {"-novsync -ws vsync", 1, 0, 0, -1, 1},  // the lock keeps the mode but still flags the set
  };
  for (const Case& c : cases) {
    LaunchOptions o = ParseLaunchOptions(c.text, "game.exe");
    EXPECT_EQ(o.sSleepW, c.sleepW) << c.text;
    EXPECT_EQ(o.windowModeRequest, c.mode) << c.text;
    EXPECT_EQ(o.colorRequest, c.color) << c.text;
    EXPECT_EQ(o.vsyncModeRequest, c.vsyncRequest) << c.text;
    EXPECT_EQ(o.vsyncSet, c.vsyncSet) << c.text;
  }
  // A width of 0 is raised to 1, and -3d combined with -no3d leaves full3d at 0. Offsets may be
  // negative, so a separate flag tells whether one was given.
  LaunchOptions o = ParseLaunchOptions("-reload -nostop -3d -dd -ww 0 -wh 200 -ox -7 -no3d", "g");
  EXPECT_EQ(o.reloadFlag, 1);
  EXPECT_EQ(o.sReload, 1);
  EXPECT_EQ(o.windowFlags, 3u);
  EXPECT_EQ(o.full3d, 0);
  EXPECT_EQ(o.widthOption, 1);
  EXPECT_EQ(o.heightOption, 200);
  EXPECT_TRUE(o.hasOffsetX);
  EXPECT_EQ(o.sOffs_X, -7);
  EXPECT_FALSE(o.hasOffsetY);
  EXPECT_TRUE(o.no3d);
}

// In the fourth case the blanks after a and b still have a quote ahead, so the cut falls after
// "c". Quotes stay in the path.
TEST(LaunchOptions, ProgramPathEndsAtTheFirstBlankWithNoQuoteAfterIt) {
  struct Case {
    const char* line;
    const char* path;
  };
  const Case cases[] = {
      {"game.exe -fps 30", "game.exe"},
      {"\"C:\\My Games\\game.exe\" -wm window", "\"C:\\My Games\\game.exe\""},
      {"game.exe", "game.exe"},
      {"a b \"c\" d", "a b \"c\""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramPathFromCommandLine(c.line), c.path) << c.line;
}

TEST(LaunchOptions, TextsAreCutAt255Characters) {
  std::string longText(300, 'x');
  longText += " -fps 30";
  LaunchOptions o = ParseLaunchOptions(longText, std::string(400, 'p'));
  EXPECT_EQ(o.optionText.size(), 255u);
  EXPECT_EQ(o.frameRate, 60);  // the option lies beyond the copy
  EXPECT_EQ(o.programPath.size(), 255u);
}

// A blank after the sign ends the number before any digit, giving 0. Values too large for 32 bits
// stop at the nearest limit.
TEST(ParseDecimal, SkipsBlanksTakesSignStopsAtNonDigit) {
  EXPECT_EQ(ParseDecimal("  42abc"), 42);
  EXPECT_EQ(ParseDecimal("-17"), -17);
  EXPECT_EQ(ParseDecimal("+8"), 8);
  EXPECT_EQ(ParseDecimal("abc"), 0);
  EXPECT_EQ(ParseDecimal("- 5"), 0);
  EXPECT_EQ(ParseDecimal("99999999999"), INT32_MAX);
  EXPECT_EQ(ParseDecimal("-99999999999"), INT32_MIN);
}

}  // namespace
}  // namespace tsl
