/*
 * Exercises ParseHeadlessOptions from both sides: command lines it accepts, each checked by a
 * predicate on the resulting options, and command lines it refuses, which must give no value and a
 * non-empty error text. Both tests walk a table of argument lists, so a new option needs a row and
 * not a new test. Words after a bare "--" are not parsed as options but joined with single spaces
 * into optionText.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/headless_options.h"

namespace plat {
namespace {

TEST(HeadlessOptions, GoodCommandLines) {
  struct Case {
    std::vector<std::string> args;
    // A predicate instead of a whole expected struct lets a row name just the fields it is about.
    std::function<bool(const HeadlessOptions&)> check;
  };
  // The clock rows sit close below the 32-bit limits: 0xFFFFFFF0 is 16 ticks before the wrap to 0,
  // and 2147483600 is 48 before 2^31. The number may be written in hex or decimal.
  const Case cases[] = {
      {{},
       [](const HeadlessOptions& o) {
         // An empty command line is valid and pins the defaults. A frame count of 0 means none was
         // given; "--frames 0" itself is refused.
         return o.optionText.empty() && !o.realClock && o.clockStart == 0x10000 &&
                o.desktop.width == 1920 && o.desktop.height == 1080 &&
                o.desktop.bitsPerPixel == 32 && o.frames == 0 && !o.answerYes && !o.date;
       }},
      {{"--", "-w", "-fps", "30"},
       [](const HeadlessOptions& o) { return o.optionText == "-w -fps 30"; }},
      {{"--frames", "12", "--", "--frames", "3"},
       [](const HeadlessOptions& o) { return o.frames == 12 && o.optionText == "--frames 3"; }},
      {{"--desktop", "800x600x16"},
       [](const HeadlessOptions& o) {
         return o.desktop.width == 800 && o.desktop.height == 600 && o.desktop.bitsPerPixel == 16;
       }},
      {{"--clock", "virtual:0xFFFFFFF0"},
       [](const HeadlessOptions& o) { return !o.realClock && o.clockStart == 0xFFFFFFF0u; }},
      {{"--clock", "virtual:2147483600"},
       [](const HeadlessOptions& o) { return o.clockStart == 2147483600u; }},
      {{"--clock", "real"}, [](const HeadlessOptions& o) { return o.realClock; }},
      {{"--answer", "yes"}, [](const HeadlessOptions& o) { return o.answerYes; }},
      {{"--date", "2024-02-29T13:14:15"},
       [](const HeadlessOptions& o) {
         // 2024 is a leap year, so 29 February passes here, while the same day of 2023 is among
         // the refused rows.
         return o.date && o.date->year == 2024 && o.date->day == 29 && o.date->hour == 13 &&
                o.date->second == 15;
       }},
      {{"--dump-events", "ev.bin@7"},
       [](const HeadlessOptions& o) { return o.dumpEvents == "ev.bin" && o.dumpEventsFrame == 7; }},
      {{"--dump-events", "ev.bin"},
       [](const HeadlessOptions& o) { return o.dumpEvents == "ev.bin" && o.dumpEventsFrame == 0; }},
      {{"--fail", "list"}, [](const HeadlessOptions& o) { return o.failList && o.fail.empty(); }},
      {{"--fail", "CreateWindow#2-"},
       [](const HeadlessOptions& o) { return !o.failList && o.fail == "CreateWindow#2-"; }},
      {{"--program-dir", "/g", "--messages", "m.txt", "--report", "r.json", "--input", "i.txt",
        "--dump-last", "l.png", "--dump-frames", "fr", "--audio-out", "a.wav", "--follow-restart"},
       [](const HeadlessOptions& o) {
         return o.programDir == "/g" && o.messages == "m.txt" && o.report == "r.json" &&
                o.input == "i.txt" && o.dumpLast == "l.png" && o.dumpFrames == "fr" &&
                o.audioOut == "a.wav" && o.followRestart;
       }},
      {{"--help"}, [](const HeadlessOptions& o) { return o.help; }},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    std::string error;
    const auto o = ParseHeadlessOptions(c.args, error);
    // The next line dereferences the result, so a refused row has to end the test here.
    ASSERT_TRUE(o.has_value()) << joined << ": " << error;
    EXPECT_TRUE(c.check(*o)) << joined;
  }
}

TEST(HeadlessOptions, MisuseIsRefusedWithAReason) {
  // Several rows sit one step outside a valid range: 0x100000000 is one more than 32 bits hold,
  // hour 24 follows 23, and "@0" is refused although a missing "@" part also leaves the frame at
  // 0.
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},
      {"--frames", "0"},
      {"--frames", "-3"},
      {"--frames", "ten"},
      {"--frames", "3x"},
      {"--desktop", "800x600"},
      {"--desktop", "800x600x15"},
      {"--desktop", "0x600x32"},
      {"--desktop", "x600x32"},
      {"--clock", "virtual:"},
      {"--clock", "virtual:0x100000000"},
      {"--clock", "fast"},
      {"--answer", "maybe"},
      {"--date", "2023-02-29T00:00:00"},
      {"--date", "2000-01-01 00:00:00"},
      {"--date", "2000-13-01T00:00:00"},
      {"--date", "2000-01-01T24:00:00"},
      {"--dump-events", "ev.bin@0"},
      {"--dump-events", "@3"},
      {"--report", ""},
      {"--unknown"},
      {"game-dir"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const std::string& a : args) joined += a + " ";
    // Declared anew for each row, so a text found afterwards comes from this call and not from an
    // earlier one.
    std::string error;
    EXPECT_FALSE(ParseHeadlessOptions(args, error).has_value()) << joined;
    EXPECT_FALSE(error.empty()) << joined;
  }
}

}  // namespace
}  // namespace plat
