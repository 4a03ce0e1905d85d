// Frame periods, the wait before each present on the virtual clock, and the frame-rate sample.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "draw2d/screen_display_fixture.h"
#include "engine.h"
#include "platform/headless/headless_host.h"
#include "shell/main_loop.h"
#include "shell/pacing.h"

namespace tsl {
namespace {

TEST(ShellPacing, PeriodTable) {
  struct Case {
    int vsync;
    int rate;
    std::vector<int> periods;  // of consecutive frames from the start of the cycle
  };
  const Case cases[] = {
      {0, 60, {17, 16, 17, 17, 16, 17}},
      {0, 30, {33, 33, 33}},
      {0, 1, {1000}},
      {0, 999, {1, 1}},
      {1, 60, {13, 13, 13}},
      {3, 60, {13, 13}},
      {1, 30, {30, 30}},
      {2, 100, {7}},
      // trunc(1000 / rate) - 3 would be negative from 334 frames per second on: no wait at all.
      {1, 334, {0}},
      {1, 500, {0}},
      {1, 999, {0}},
  };
  for (const Case& c : cases) {
    int cycle = 0;
    for (size_t i = 0; i < c.periods.size(); ++i) {
      EXPECT_EQ(NextFramePeriod(c.vsync, c.rate, cycle), c.periods[i])
          << "vsync " << c.vsync << ", " << c.rate << " fps, frame " << i + 1;
    }
  }
}

TEST(ShellPacing, WaitEndsByUnsignedElapsedTime) {
  struct Case {
    const char* what;
    uint32_t now, last;
    int period;
    bool passed;
  };
  const Case cases[] = {
      {"within the period", 0x10010, 0x10000, 17, false},
      {"period reached", 0x10011, 0x10000, 17, true},
      {"after a skipped frame, clock past 2^31", 0x80001000u, 0, 17, true},
      {"across the wrap, passed", 0x00000002u, 0xFFFFFFF0u, 17, true},
      {"across the wrap, not yet", 0xFFFFFFF5u, 0xFFFFFFF0u, 17, false},
      {"negative period", 0x10000, 0x10000, -2, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PeriodPassed(c.now, c.last, c.period), c.passed) << c.what;
  }
}

class VirtualClockFrames : public ::testing::Test {
 protected:
  std::unique_ptr<plat::HeadlessHost> host;
  std::unique_ptr<Engine> engine;

  void Start(uint32_t clockStart, int vsync, int rate, int method) {
    plat::HeadlessOptions o;
    o.clockStart = clockStart;
    host = std::make_unique<plat::HeadlessHost>(o, std::vector<plat::ScriptedEvent>{}, nullptr);
    engine = std::make_unique<Engine>(*host);
    engine->draw2d.display.vsyncMode = vsync;
    engine->shell.timing.frameRate = rate;
    engine->shell.timing.sSleepW = method;
    engine->shell.timing.nextSample = host->TimeGetTime();
    engine->shell.options.vsyncLock = 1;  // the measured rate must not switch vsync off here
    test::MakeTestDisplay(*engine, plat::SurfaceFormat::X8R8G8B8, 4, 4);
  }

  // Runs one frame's pacing; returns the clock after it.
  uint32_t Frame(bool skipped = false) {
    FrameTiming& t = engine->shell.timing;
    engine->runtime.eventStep.outside.skipFlag = skipped ? 1 : 0;
    t.sSleepT = NextFramePeriod(engine->draw2d.display.vsyncMode, t.frameRate, t.periodCycle);
    WaitPresentMeasure(*engine);
    return host->TimeGetTime();
  }
};

TEST_F(VirtualClockFrames, PresentsFollowThePeriodWithoutVsync) {
  struct Case {
    int rate;
    int method;
    std::vector<uint32_t> gaps;  // from frame 2 on: frame 1 took the cycle's first 17
  };
  const Case cases[] = {
      {60, 1, {16, 17, 17, 16, 17, 17}},
      {60, 0, {16, 17, 17}},
      {30, 1, {33, 33}},
      {30, -1, {33, 33}},
  };
  for (const Case& c : cases) {
    Start(0x10000, 0, c.rate, c.method);
    uint32_t before = Frame();  // the first paced frame starts its period at once
    for (size_t i = 0; i < c.gaps.size(); ++i) {
      const uint32_t after = Frame();
      EXPECT_EQ(after - before, c.gaps[i])
          << c.rate << " fps, method " << c.method << ", frame " << i + 2;
      before = after;
    }
  }
}

TEST_F(VirtualClockFrames, VsyncPresentsLandOnRefreshes) {
  Start(0x10000, 1, 60, 1);
  Frame();
  uint32_t before = Frame();
  for (int i = 0; i < 6; ++i) {
    const uint32_t after = Frame();
    const uint32_t elapsed = after - 0x10000;
    // 60 Hz refreshes fall on ceil(k * 1000 / 60) ms after the start; 13 ms of sleep leave one.
    const uint32_t k = elapsed * 60 / 1000;
    EXPECT_EQ(elapsed, (k * 1000 + 59) / 60) << "frame " << i + 3;
    EXPECT_TRUE(after - before == 16 || after - before == 17) << "frame " << i + 3;
    before = after;
  }
}

TEST_F(VirtualClockFrames, FrameAfterASkippedFrameDoesNotWait) {
  for (int method : {1, 0, -1}) {
    Start(0x80001000u, 0, 60, method);
    Frame();
    Frame();
    const uint32_t atSkip = Frame(true);
    EXPECT_EQ(engine->shell.timing.lastPresent, 0u);
    const uint32_t after = Frame();
    // A busy wait reads the clock once, which moves it 1 ms.
    EXPECT_LE(after - atSkip, method == -1 ? 1u : 0u) << "method " << method;
  }
}

TEST_F(VirtualClockFrames, HighRatesWithVsyncEndTheirWaits) {
  for (int method : {1, 0, -1}) {
    Start(0x10000, 1, 500, method);
    uint32_t before = Frame();
    for (int i = 0; i < 3; ++i) {
      const uint32_t after = Frame();
      EXPECT_LE(after - before, 17u) << "method " << method;
      before = after;
    }
  }
}

TEST(ShellFrameRate, SampledEveryTwoSeconds) {
  plat::HeadlessOptions o;
  plat::HeadlessHost host(o, {}, nullptr);
  auto e = std::make_unique<Engine>(host);
  FrameTiming& t = e->shell.timing;
  const uint32_t start = 0x10000;
  t.nextSample = start;
  // Naive model: a sample at 0, 2000, 4000 ms; frames every 16 ms counted since the last sample.
  float expected = 0.0f;
  int counted = 0;
  uint32_t next = start;
  for (uint32_t now = start; now < start + 5000; now += 16) {
    if (now >= next) {
      expected = counted * 0.5f;
      next = now + 2000;
      counted = 0;
    }
    ++counted;
    MeasureFrameRate(*e, now);
    ASSERT_EQ(t.sFpsDat, expected) << "at " << now - start << " ms";
  }
  EXPECT_EQ(expected, 62.5f);  // 125 frames in the first two seconds
}

TEST(ShellFrameRate, CountCapsAt999) {
  plat::HeadlessOptions o;
  plat::HeadlessHost host(o, {}, nullptr);
  auto e = std::make_unique<Engine>(host);
  e->shell.timing.nextSample = 100;
  for (int i = 0; i < 1500; ++i) MeasureFrameRate(*e, 100 + (i == 0 ? 0 : 1));
  MeasureFrameRate(*e, 2100);
  EXPECT_EQ(e->shell.timing.sFpsDat, 999 * 0.5f);
}

TEST(ShellFrameRate, TooFastSwitchesVsyncOffUnlessLocked) {
  struct Case {
    int frames;  // in the two seconds before the sample
    int lock;
    int vsyncAfter;
  };
  const Case cases[] = {{130, 0, 1}, {131, 0, 0}, {131, 1, 1}};
  for (const Case& c : cases) {
    plat::HeadlessOptions o;
    plat::HeadlessHost host(o, {}, nullptr);
    auto e = std::make_unique<Engine>(host);
    e->draw2d.display.vsyncMode = 1;
    e->shell.options.vsyncLock = c.lock;
    e->shell.timing.nextSample = 1000;
    MeasureFrameRate(*e, 1000);  // the first sample, of nothing yet
    for (int i = 1; i < c.frames; ++i) MeasureFrameRate(*e, 1500);
    EXPECT_EQ(e->draw2d.display.vsyncMode, 1);
    MeasureFrameRate(*e, 3000);
    EXPECT_EQ(e->draw2d.display.vsyncMode, c.vsyncAfter) << c.frames << " frames, lock " << c.lock;
  }
}

TEST(ShellFrameDelta, WrapGivesTheLongWayRound) {
  EXPECT_FLOAT_EQ(FrameDeltaSeconds(16), 0.016f);
  EXPECT_FLOAT_EQ(FrameDeltaSeconds(0), 0.0f);
  EXPECT_FLOAT_EQ(FrameDeltaSeconds(-16), static_cast<float>((4294967296.0 - 16) / 1000.0));
}

}  // namespace
}  // namespace tsl
