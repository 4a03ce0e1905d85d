// Presenting by each vertical-sync mode, and a lost surface at the present.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "draw2d/screen/screen.h"
#include "draw2d/screen_display_fixture.h"
#include "draw2d/screen_test_host.h"
#include "engine.h"
#include "platform/headless/headless_host.h"
#include "platform/refresh_clock.h"
#include "shell/win_main.h"

namespace tsl {
namespace {

class ScreenPresent : public ::testing::Test {
 protected:
  test::ScreenTestHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
  Engine& e = *engine;

  void SetUp() override {
    test::MakeTestDisplay(e, plat::SurfaceFormat::R5G6B5, 6, 4);
    e.shell.dwmFlushBound = true;
  }
  ScreenState& D() { return e.draw2d.display; }
};

TEST_F(ScreenPresent, ModesWaitBeforeOrAfterTheBlit) {
  struct Case {
    int mode;
    std::vector<std::string> events;
    uint32_t returned;  // the clock starts at 0x10000; a refresh takes 16 ms
  };
  const Case cases[] = {
      {0, {"present"}, 0x10000},
      {1, {"refresh", "present"}, 0x10010},
      {3, {"present", "refresh"}, 0x10010},
      {7, {"present"}, 0x10000},
      {-1, {"present"}, 0x10000},
  };
  for (const Case& c : cases) {
    host.events.clear();
    host.now = 0x10000;
    D().vsyncMode = c.mode;
    EXPECT_EQ(vnDraw::Present(e), c.returned) << "mode " << c.mode;
    EXPECT_EQ(host.events, c.events) << "mode " << c.mode;
  }
}

TEST_F(ScreenPresent, ThePresentShowsTheBackBufferSourceRectangle) {
  test::PokePixel(e, *D().realBackBuffer, 0, 0, 0xF800);
  test::PokePixel(e, *D().realBackBuffer, 5, 3, 0x07E0);
  D().presentSource = {0, 0, 6, 4};
  vnDraw::Present(e);
  ASSERT_EQ(host.frames.size(), 1u);
  const test::ScreenTestHost::Frame& f = host.frames[0];
  EXPECT_EQ(f.format, plat::PixelFormat::R5G6B5);
  EXPECT_EQ(f.width, 6);
  EXPECT_EQ(f.height, 4);
  EXPECT_EQ(f.At(0, 0), 0xF800u);
  EXPECT_EQ(f.At(5, 3), 0x07E0u);
  EXPECT_EQ(f.At(1, 1), 0u);
  EXPECT_EQ(f.source.right, 6);
  EXPECT_EQ(f.source.bottom, 4);
}

TEST_F(ScreenPresent, RepaintShowsTheBackBufferAtOnceWithoutWaiting) {
  D().vsyncMode = 1;
  test::PokePixel(e, *D().realBackBuffer, 2, 1, 0x001F);
  WindowProc(&e, e.shell.mainWindow, plat::Msg::Paint, 0, 0);
  ASSERT_EQ(host.events, std::vector<std::string>{"present"});
  EXPECT_EQ(host.frames[0].At(2, 1), 0x001Fu);
}

TEST_F(ScreenPresent, FailedVerticalBlankWaitShowsNothingAndReturnsZero) {
  D().vsyncMode = 1;
  host.Faults().Configure("WaitForVerticalBlank#1", nullptr);
  EXPECT_EQ(vnDraw::Present(e), 0u);
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(vnDraw::Present(e), 0x10010u);  // the next wait works
  EXPECT_EQ(host.frames.size(), 1u);
}

TEST_F(ScreenPresent, CompositorModeWithoutTheFlushPresentsWithoutWaiting) {
  D().vsyncMode = 3;
  e.shell.dwmFlushBound = false;
  EXPECT_EQ(vnDraw::Present(e), 0x10000u);
  EXPECT_EQ(host.events, std::vector<std::string>{"present"});
}

TEST_F(ScreenPresent, LostSurfacesAreRestoredAndThatFrameIsNotShown) {
  host.Faults().Configure("SurfaceLost#1", nullptr);
  vnDraw::Present(e);
  EXPECT_TRUE(host.frames.empty());
  EXPECT_FALSE(D().primary->Lost());
  EXPECT_FALSE(D().realBackBuffer->Lost());
  vnDraw::Present(e);
  EXPECT_EQ(host.frames.size(), 1u);
}

TEST_F(ScreenPresent, ScanLineModeEndsWhenTheScanLineNeverMoves) {
  D().vsyncMode = 2;
  // Every read gives 0: neither the calibration nor the wait would end by the scan line.
  vnDraw::Present(e);
  EXPECT_EQ(host.frames.size(), 2u);  // the first present blits before calibrating
  EXPECT_TRUE(D().scanLineStalled);
  EXPECT_EQ(D().targetScanLine, 1080u);  // the desktop height, never calibrated
  const long reads = host.scanLineReads;
  EXPECT_GT(reads, 0);
  vnDraw::Present(e);
  EXPECT_EQ(host.frames.size(), 3u);
  EXPECT_EQ(host.scanLineReads, reads);  // no more waiting on it
}

// Mode 2 on the test host's emulated scan line: one calibration, then each present waits for the
// beam to reach the target line or to wrap.
TEST(ScreenPresentScanLine, CalibratesOnceThenWaitsForTheTargetLine) {
  struct TimedHost : plat::HeadlessHost {
    using HeadlessHost::HeadlessHost;
    std::vector<uint32_t> presentTimes;
    void PresentFrame(const plat::FrameView& f) override {
      presentTimes.push_back(TimeGetTime());
      HeadlessHost::PresentFrame(f);
    }
  };
  plat::HeadlessOptions o;
  o.clockStart = 0x10000;
  TimedHost host(o, {}, nullptr);
  auto engine = std::make_unique<Engine>(host);
  Engine& e = *engine;
  test::MakeTestDisplay(e, plat::SurfaceFormat::X8R8G8B8, 4, 4);
  e.draw2d.display.vsyncMode = 2;
  const plat::RefreshClock clock(0x10000, 60);
  const int lines = 1080;

  const uint32_t first = vnDraw::Present(e);
  ASSERT_EQ(host.presentTimes.size(), 2u);
  const uint32_t target = e.draw2d.display.targetScanLine;
  // Ten wraps with a 100 ms sleep each.
  EXPECT_GE(first - 0x10000, 1000u);
  EXPECT_LT(first - 0x10000, 1300u);
  EXPECT_FALSE(e.draw2d.display.scanLineStalled);
  // The last line read before the tenth wrap, which lies below the desktop height.
  EXPECT_EQ(target, e.draw2d.display.lastScanLine);
  EXPECT_GT(target, 0u);
  EXPECT_LT(target, 1080u);

  for (int i = 0; i < 5; ++i) {
    host.Sleep(static_cast<uint32_t>(3 + i * 5));  // the frame's own work
    const uint32_t t = vnDraw::Present(e);
    ASSERT_EQ(host.presentTimes.size(), 3u + i);
    EXPECT_EQ(host.presentTimes.back(), t);
    EXPECT_EQ(e.draw2d.display.targetScanLine, target) << "calibrated once";
    // The wait ended at or past the target line, or as the beam wrapped (a refresh boundary at
    // most the two reads of one wait step before).
    const int line = clock.ScanLine(t, lines);
    const bool atTarget = static_cast<uint32_t>(line) >= target;
    const bool justWrapped = t - clock.PreviousBoundary(t) <= 2;
    EXPECT_TRUE(atTarget || justWrapped) << "present " << i << " on line " << line;
  }
}

}  // namespace
}  // namespace tsl
