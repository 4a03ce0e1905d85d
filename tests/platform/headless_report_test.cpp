/*
 * Plays short runs on a headless host and checks what they leave behind: the JSON report, the exit
 * code and the dumped event image. The tests make the calls the engine would make (passes, frames,
 * scene, sleep, restart), then parse ReportJson or call Finish and read the dump. The last test
 * checks the quoting of JSON strings by itself.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "host_fixture.h"
#include "kit/bytes.h"
#include "kit/json_reader.h"
#include "platform/headless/run_report.h"

namespace plat {
namespace {

TEST(HeadlessReport, CarriesTheRunsFields) {
  HeadlessOptions o;
  testing::HostFixture f(o);
  const Window w = f.Open();
  f.host.SetWindowText(w, "\x83\x51\x81\x5B\x83\x80");  // "ゲーム"
  for (int i = 0; i < 3; ++i) f.host.OnLoopPass();
  f.host.OnLoaderPass();
  f.host.OnGameFrame();
  f.host.OnGameFrame();
  f.host.ReportScene(4);
  // On the virtual clock a sleep just moves the time on: 0x10000 + 100 = 65636 in the report.
  f.host.Sleep(100);
  f.host.MessageBox(w, "x", "y", MsgBoxStyle::Warning);
  // Also sets the exit reason to restart. The report joins path and options with one space.
  f.host.StartProgram("/games/a/tessaline", "-w -fps 30");

  const auto j = kit::JsonObject::Parse(f.host.ReportJson());
  ASSERT_TRUE(j.has_value()) << f.host.ReportJson();
  EXPECT_EQ(j->string("reason"), "restart");
  EXPECT_EQ(j->integer("frames"), 2);
  EXPECT_EQ(j->integer("passes"), 3);
  EXPECT_EQ(j->integer("loaderPasses"), 1);
  EXPECT_EQ(j->integer("clock"), 0x10000 + 100);
  EXPECT_EQ(j->integer("scene"), 4);
  EXPECT_EQ(j->string("title"), "\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0");
  EXPECT_EQ(j->integer("messages"), 1);
  EXPECT_EQ(j->string("restart"), "/games/a/tessaline -w -fps 30");
}

TEST(HeadlessReport, NoRestartIsNullAndTheFramesLimitEndsTheRun) {
  HeadlessOptions o;
  o.frames = 2;
  testing::HostFixture f(o);
  f.Open();
  f.host.OnGameFrame();
  f.Drain();
  EXPECT_TRUE(f.host.IsWindow(f.host.MainWindow()));
  // The second frame reaches the limit of 2. The window has to be closed through its procedure, so
  // the queue is drained before looking at it.
  f.host.OnGameFrame();
  f.Drain();  // the close as from the close box: Close, then Destroy
  EXPECT_FALSE(f.host.IsWindow(f.host.MainWindow()));
  const auto j = kit::JsonObject::Parse(f.host.ReportJson());
  ASSERT_TRUE(j.has_value());
  EXPECT_TRUE(j->isNull("restart"));
  EXPECT_EQ(j->string("reason"), "frames");
  EXPECT_EQ(j->string("title"), "Game");
  EXPECT_EQ(f.host.Finish(), 3);
}

TEST(HeadlessReport, EventImageIsDumpedAfterItsFrameOrAsTheLastPassSawIt) {
  // The process id keeps test processes that run at the same time out of each other's files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tsl-events-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  struct Case {
    int atFrame;  // 0: at exit
    // The counter is raised between OnLoopPass and OnGameFrame, so the passes see 0, 1, 2, 3 and
    // the frames 1, 2, 3, 4. A dump after frame 2 holds 2; a dump at exit holds 3, from the last
    // pass, although the counter has reached 4.
    uint8_t expected;
  };
  for (const Case c : {Case{2, 2}, Case{0, 3}}) {
    const std::string file = (dir / ("ev" + std::to_string(c.atFrame))).string();
    HeadlessOptions o;
    o.dumpEvents = file;
    o.dumpEventsFrame = c.atFrame;
    uint8_t frame = 0;
    {
      HeadlessHost host(o, {}, nullptr);
      // Captures the counter by reference, so each call reports its current value; the counter is
      // declared before the host and outlives it.
      host.SetEventImageSource([&frame] { return std::vector<uint8_t>{frame, 0xEE}; });
      for (int pass = 0; pass < 4; ++pass) {
        host.OnLoopPass();
        ++frame;  // the engine ran a frame, then tells the host
        host.OnGameFrame();
      }
      // The engine is gone by the end of the run: the dump must not ask it again.
      host.SetEventImageSource([] { return std::vector<uint8_t>{0xBA, 0xD0}; });
      EXPECT_EQ(host.Finish(), 0);
    }
    const auto bytes = kit::ReadFileBytes(file);
    ASSERT_TRUE(bytes.has_value()) << c.atFrame;
    EXPECT_EQ(*bytes, (kit::Bytes{c.expected, 0xEE})) << c.atFrame;
  }
  std::filesystem::remove_all(dir);
}

TEST(HeadlessReport, JsonStringsStayValidForAnyBytes) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"q\"b\\", "\"q\\\"b\\\\\""},
      {"\n\t\x01", "\"\\u000a\\u0009\\u0001\""},
      {"\xE3\x81\x82", "\"\xE3\x81\x82\""},
      {"\x82\xA0", "\"\\u0082\\u00a0\""},             // Shift-JIS bytes are not UTF-8
      {"\xE3\x81", "\"\\u00e3\\u0081\""},             // cut off
      {"\xC0\xAF", "\"\\u00c0\\u00af\""},             // overlong
      {"\xED\xA0\x80", "\"\\u00ed\\u00a0\\u0080\""},  // surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace plat
