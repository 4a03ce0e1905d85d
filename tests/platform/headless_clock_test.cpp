/*
 * Checks the simulated clock of HeadlessHost, which moves only through the calls a test makes, so
 * exact millisecond values can be expected. The tests cover plain and busy reads, sleeps, refresh
 * waits, polling for the vertical blank and the local date derived from elapsed time. The last one
 * follows a script through WaitMessage, where waiting itself moves the clock or ends the run.
 */
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "platform/headless/local_date.h"

namespace plat {
namespace {

using testing::HostFixture;

TEST(HeadlessClock, PlainReadsStayBusyReadsAndSleepsAdvance) {
  HeadlessHost host({}, {}, nullptr);
  EXPECT_EQ(host.TimeGetTime(), 0x10000u);
  EXPECT_EQ(host.TimeGetTime(), 0x10000u);
  // A busy read adds its millisecond before returning, so the first one already gives 0x10001.
  EXPECT_EQ(host.TimeGetTimeBusy(), 0x10001u);
  EXPECT_EQ(host.TimeGetTimeBusy(), 0x10002u);
  struct Case {
    uint32_t sleep;
    uint32_t advance;
  };
  // Sleep(0) still costs one millisecond, the same as Sleep(1); longer sleeps advance by exactly
  // their argument.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{5, 5}, Case{250, 250}}) {
    const uint32_t before = host.TimeGetTime();
    host.Sleep(c.sleep);
    EXPECT_EQ(host.TimeGetTime() - before, c.advance) << "Sleep(" << c.sleep << ")";
  }
}

TEST(HeadlessClock, RefreshWaitsLandOnTheBoundariesAlsoAcrossTheWrap) {
  struct Case {
    uint32_t start;
    uint32_t sleepFirst;
    uint32_t expected[3];  // after each of three waits
  };
  // Boundaries lie at multiples of 1000/60 ms from the start, rounded up: 16.7 gives 17, 33.3
  // gives 34, 50 stays. They don't count from the last wait, so a sleep of 20 is followed by 34. A
  // clock exactly on a boundary, as after a sleep of 17, goes to the next one. In the wrap case
  // 0xFFFFFFF0 + 17 overflows 32 bits to 1.
  const Case cases[] = {
      {0x10000, 0, {0x10000 + 17, 0x10000 + 34, 0x10000 + 50}},
      {0x10000, 20, {0x10000 + 34, 0x10000 + 50, 0x10000 + 67}},
      {0x10000, 17, {0x10000 + 34, 0x10000 + 50, 0x10000 + 67}},
      {0xFFFFFFF0u, 0, {1, 18, 34}},
      {0x7FFFFFFFu, 0, {0x80000010u, 0x80000021u, 0x80000031u}},
  };
  for (const Case& c : cases) {
    HeadlessOptions o;
    o.clockStart = c.start;
    HeadlessHost host(o, {}, nullptr);
    if (c.sleepFirst) host.Sleep(c.sleepFirst);
    for (uint32_t expected : c.expected) {
      host.WaitForRefresh();
      EXPECT_EQ(host.TimeGetTime(), expected) << "start " << c.start;
    }
  }
}

TEST(HeadlessClock, APollForTheBlankEndsInItsFirstMillisecond) {
  struct Case {
    int height;
    uint32_t firstBlank;  // ms after the start
  };
  // The first period lasts 17 ms. 1080 + 45 lines: about 66 a millisecond, so only the last
  // millisecond reaches the blank. 480 + 45 lines: about 31 a millisecond, the blank also takes
  // the one before.
  for (const Case c : {Case{1080, 16}, Case{480, 15}}) {
    HeadlessOptions o;
    o.desktop.height = c.height;
    HeadlessHost host(o, {}, nullptr);
    // The cap of 100 turns a clock that polling fails to move into a test failure instead of an
    // endless loop.
    int polls = 0;
    while (!host.InVerticalBlank() && polls < 100) ++polls;
    ASSERT_LT(polls, 100) << c.height;
    EXPECT_EQ(host.TimeGetTime(), 0x10000u + c.firstBlank) << c.height;
  }
}

TEST(HeadlessClock, LocalTimeIsTheDatePlusElapsedMilliseconds) {
  struct Case {
    const char* date;  // nullptr: the default date
    uint32_t sleep;
    LocalTime expected;  // year, month, dayOfWeek, day, hour, minute, second, ms
  };
  // The cases cross a leap day (2024), a February without one (2023, and 2100 as a century year)
  // and a year's end. Day of week counts from Sunday as 0: 1 January 2000 is a Saturday, 6, and
  // the day after it is 0.
  const Case cases[] = {
      {nullptr, 0, {2000, 1, 6, 1, 0, 0, 0, 0}},
      {nullptr, 86400000 + 1234, {2000, 1, 0, 2, 0, 0, 1, 234}},
      {"2024-02-28T23:59:59", 1500, {2024, 2, 4, 29, 0, 0, 0, 500}},
      {"2023-02-28T23:59:59", 1000, {2023, 3, 3, 1, 0, 0, 0, 0}},
      {"2100-02-28T12:00:00", 43200000, {2100, 3, 1, 1, 0, 0, 0, 0}},
      {"1999-12-31T23:59:59", 1000, {2000, 1, 6, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    HeadlessOptions o;
    if (c.date) o.date = ParseLocalDate(c.date);
    HeadlessHost host(o, {}, nullptr);
    // Sleep(0) would advance the clock by one millisecond and spoil the case that expects exactly
    // midnight.
    if (c.sleep > 0) host.Sleep(c.sleep);
    const LocalTime t = host.GetLocalTime();
    const LocalTime& e = c.expected;
    EXPECT_EQ(t.year, e.year) << (c.date ? c.date : "default");
    EXPECT_EQ(t.month, e.month) << (c.date ? c.date : "default");
    EXPECT_EQ(t.day, e.day) << (c.date ? c.date : "default");
    EXPECT_EQ(t.dayOfWeek, e.dayOfWeek) << (c.date ? c.date : "default");
    // The time of day is compared as milliseconds since midnight, so one check covers four fields.
    EXPECT_EQ(t.hour * 3600000 + t.minute * 60000 + t.second * 1000 + t.milliseconds,
              e.hour * 3600000 + e.minute * 60000 + e.second * 1000 + e.milliseconds)
        << (c.date ? c.date : "default");
  }
}

TEST(HeadlessClock, WaitingForAMessageDeliversTheNextScriptedEvent) {
  std::vector<ScriptedEvent> script(2);
  script[0].when = ScriptedEvent::When::Time;
  script[0].at = 500;
  script[0].kind = ScriptedEvent::Kind::Activate;
  script[0].down = false;
  script[1].when = ScriptedEvent::When::Frame;
  script[1].at = 40;
  script[1].kind = ScriptedEvent::Kind::Activate;
  script[1].down = true;
  HostFixture f({}, script);
  f.Open();
  // Drops what opening the window delivered, so that the comparison below sees only the scripted
  // events.
  f.received.clear();

  // A timed event: the clock moves to it.
  f.host.WaitMessage();
  f.Drain();
  EXPECT_EQ(f.host.TimeGetTime(), 0x10000u + 500);
  // A frame event while no frame can run: delivered at once, the clock stays.
  f.host.WaitMessage();
  f.Drain();
  EXPECT_EQ(f.host.TimeGetTime(), 0x10000u + 500);
  // The event's down flag arrives as the message's first parameter: 0 for the first event, 1 for
  // the second.
  const std::vector<testing::Received> expected = {{Msg::ActivateApp, 0, 0},
                                                   {Msg::ActivateApp, 1, 0}};
  EXPECT_EQ(f.received, expected);
  EXPECT_FALSE(f.host.HarnessEnded());

  // Nothing left: the harness ends the run.
  f.host.WaitMessage();
  f.Drain();
  ASSERT_FALSE(f.received.empty());
  EXPECT_EQ(f.received.back().msg, Msg::Quit);
  EXPECT_TRUE(f.host.HarnessEnded());
  EXPECT_EQ(f.host.GetExitReason(), ExitReason::Harness);
  EXPECT_EQ(f.host.Finish(), 1);
}

}  // namespace
}  // namespace plat
