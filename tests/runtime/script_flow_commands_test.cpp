// The flow-control commands: where each leaves the line counter, the first-run flag, loops,
// conditions on event states, and called containers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/script_fixture.h"

namespace tsl::test {
namespace {

constexpr int kF1 = kF0 + 1, kF2 = kF0 + 2, kF3 = kF0 + 3;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kAt = 7;  // the line the command runs as; a counter left at 7 means no jump

// Compares bit patterns, because NaN == NaN is false in C++ and the NaN row must still prove that
// f0 was left alone. It also tells -0.0f from 0.0f.
bool Same(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ScriptFlowCommands, JumpsLeaveTheTargetMinusOneInTheLineCounter) {
  const struct {
    const char* name;
    int command, p1, p2, p3, p4;
    // Start values of the slots. Loop and range operands are cut toward zero: Loop with f0 = 1.9
    // reads 1, stores 2 and jumps, and LoopVar treats a limit of 2.5 as 2. If does not truncate,
    // so 0.4 is true.
    float f0, f1, f2;
    int counter;
    float f0After;
  } kCases[] = {
      {"Goto literal", kGoto, 12, 0, 0, 0, 0, 0, 0, 11, 0},
      {"Goto 0 restarts", kGoto, 0, 0, 0, 0, 0, 0, 0, -1, 0},
      {"Goto variable truncates", kGoto, 12, kF0, 0, 0, 5.7f, 0, 0, 4, 5.7f},
      {"Goto variable -0.5 is line 0", kGoto, 12, kF0, 0, 0, -0.5f, 0, 0, -1, -0.5f},
      {"If true", kIf, kF0, 10, 20, 0, 2, 0, 0, 9, 2},
      {"If 0.4 is true", kIf, kF0, 10, 20, 0, 0.4f, 0, 0, 9, 0.4f},
      {"If NaN is true", kIf, kF0, 10, 20, 0, kNaN, 0, 0, 9, kNaN},
      {"If true jumps to 0 too", kIf, kF0, 0, 20, 0, 2, 0, 0, -1, 2},
      {"If false", kIf, kF0, 10, 20, 0, 0, 0, 0, 19, 0},
      {"If false without a target", kIf, kF0, 10, 0, 0, 0, 0, 0, kAt, 0},
      {"Loop below the limit counts and jumps", kLoop, kF0, 3, 5, 9, 1, 0, 0, 4, 2},
      {"Loop truncates the counter", kLoop, kF0, 3, 5, 9, 1.9f, 0, 0, 4, 2},
      {"Loop back to line 0", kLoop, kF0, 3, 0, 9, 1, 0, 0, -1, 2},
      {"Loop at the limit jumps out", kLoop, kF0, 3, 5, 9, 3, 0, 0, 8, 3},
      {"Loop at the limit without a target", kLoop, kF0, 3, 5, 0, 3, 0, 0, kAt, 3},
      {"LoopVar truncates the limit", kLoopVar, kF0, kF1, 5, 9, 1, 2.5f, 0, 4, 2},
      {"LoopVar at the limit", kLoopVar, kF0, kF1, 5, 9, 2, 2.5f, 0, 8, 2},
      {"IfInRange low end", kIfInRange, kF0, 2, 5, 30, 2, 0, 0, 29, 2},
      {"IfInRange high end is outside", kIfInRange, kF0, 2, 5, 30, 5, 0, 0, kAt, 5},
      {"IfInRange truncates", kIfInRange, kF0, 2, 5, 30, 1.99f, 0, 0, kAt, 1.99f},
      {"IfInRange jumps to 0 too", kIfInRange, kF0, 2, 5, 0, 4.9f, 0, 0, -1, 4.9f},
      {"IfInRangeVar inside", kIfInRangeVar, kF0, kF1, kF2, 30, 3, 2.7f, 4.5f, 29, 3},
      {"IfInRangeVar truncated high end", kIfInRangeVar, kF0, kF1, kF2, 30, 3.2f, 2, 3.9f, kAt,
       3.2f},
  };
  for (const auto& k : kCases) {
    ScriptFixture f;
    f.F(0) = k.f0;
    f.F(1) = k.f1;
    f.F(2) = k.f2;
    f.Command(k.command, k.p1, k.p2, k.p3, k.p4, kAt);
    EXPECT_EQ(f.Counter(), k.counter) << k.name;
    // Loop writes its counter back, while Goto and the conditions must leave their operand
    // untouched, fraction included.
    EXPECT_TRUE(Same(f.F(0), k.f0After)) << k.name << ": " << f.F(0);
  }
}

// p1 is the line for a match, p2 the line otherwise, p3 the event and p4 a slot that replaces p3.
// With f0 = 4.5 the slot names event 4 and the 99 in p3 is ignored; 0.5 becomes 0, the running
// event. An event number outside the scene takes neither line, so the counter stays at 7 although
// p2 is 20.
TEST(ScriptFlowCommands, EventStateConditionsTestTheNamedEvent) {
  constexpr int kO = ScriptFixture::kOther;
  const struct {
    const char* name;
    int command, p1, p2, p3, p4;
    float f0;
    int otherState, runnerState;
    int counter;
  } kCases[] = {
      {"IfActive, other active", kIfActive, 10, 20, kO, 0, 0, 400, 400, 9},
      {"IfActive, other stopped", kIfActive, 10, 20, kO, 0, 0, 300, 400, 19},
      {"IfActive, no second target", kIfActive, 10, 0, kO, 0, 0, 300, 400, kAt},
      {"IfActive jumps to 0 too", kIfActive, 0, 20, kO, 0, 0, 400, 400, -1},
      {"IfStopped, 0 is the running event", kIfStopped, 10, 20, 0, 0, 0, 400, 300, 9},
      {"IfStopped, running event active", kIfStopped, 10, 20, 0, 0, 0, 300, 400, 19},
      {"IfRemoved, event from a variable", kIfRemoved, 10, 20, 99, kF0, 4.5f, 100, 400, 9},
      {"IfRemoved, variable truncating to 0", kIfRemoved, 10, 20, kO, kF0, 0.5f, 400, 100, 9},
      {"event past the scene does nothing", kIfActive, 10, 20, ScriptFixture::kEvents, 0, 0, 400,
       400, kAt},
      {"negative event does nothing", kIfActive, 10, 20, -1, 0, 0, 400, 400, kAt},
  };
  for (const auto& k : kCases) {
    ScriptFixture f;
    f.F(0) = k.f0;
    f.Ev(kO).state = k.otherState;
    f.Ev(f.kRunner).state = k.runnerState;
    f.Command(k.command, k.p1, k.p2, k.p3, k.p4, kAt);
    EXPECT_EQ(f.Counter(), k.counter) << k.name;
  }
}

// cNowFlg records that the one-time part has run: 0 jumps to p1 and becomes 1, 1 jumps to p2. A
// stopped event keeps its flag, so a first run that is still due stays due.
TEST(ScriptFlowCommands, FirstRunJumpsOnceAndEndsTheScriptOfAStoppedEvent) {
  const struct {
    const char* name;
    int state, flag, p1, p2;
    int counter, flagAfter;
  } kCases[] = {
      {"first run jumps to p1", 400, 0, 5, 6, 4, 1},
      {"first run without p1", 400, 0, 0, 6, kAt, 1},
      {"later runs jump to p2", 400, 1, 5, 6, 5, 1},
      {"later runs without p2", 400, 1, 5, 0, kAt, 1},
      {"stopped, first run", 300, 0, 5, 6, kScriptLines, 0},
      {"stopped, later run", 300, 1, 5, 6, kScriptLines, 1},
  };
  for (const auto& k : kCases) {
    ScriptFixture f;
    f.Ev(f.kRunner).state = k.state;
    f.Char(f.kRunner).cNowFlg = k.flag;
    f.Command(kFirstRun, k.p1, k.p2, 0, 0, kAt);
    EXPECT_EQ(f.Counter(), k.counter) << k.name;
    EXPECT_EQ(f.Char(f.kRunner).cNowFlg, k.flagAfter) << k.name;
  }
  ScriptFixture f;  // the one-time part of a script runs in its first frame only
  f.Line(0, kFirstRun, 2, 3);
  f.Line(1, kEnd);
  f.Line(2, kAdd, kF0, 0, 100);
  f.Line(3, kAdd, kF1, 0, 100);
  for (int frame = 0; frame < 3; ++frame) f.Run();
  EXPECT_EQ(f.F(0), 1.0f);
  EXPECT_EQ(f.F(1), 3.0f);
}

TEST(ScriptFlowCommands, ACalledContainerRunsForTheCallerAndReturnsToTheNextLine) {
  ScriptFixture f;
  f.Line(0, kCall, f.kCallee);
  f.Line(1, kAdd, kF0, 0, 100);
  f.Line(2, kCall, 99, kF3);   // the container from a variable
  f.Line(3, kCall, f.kOther);  // not a container
  // 99 lies past the eight events and -1 before them; both calls are passed over and the script
  // goes on.
  f.Line(4, kCall, 99);
  f.Line(5, kCall, -1);
  f.LineIn(f.kCallee, 0, kAdd, kF1, 0, 100);
  f.LineIn(f.kCallee, 1, kEnd);  // ends only the call
  f.LineIn(f.kCallee, 2, kAdd, kF2, 0, 100);
  f.F(3) = static_cast<float>(f.kCallee) + 0.5f;
  f.Run();
  EXPECT_EQ(f.F(0), 1.0f);
  EXPECT_EQ(f.F(1), 2.0f);
  EXPECT_EQ(f.F(2), 0.0f);
  EXPECT_EQ(f.Char(f.kRunner).cScrCnt, 1);  // a call counts no run
}

// CallInRange runs p4 when the truncated slot is at least p2 and below p3, so 4.9 counts as 4 and
// 5 is outside. CallIf runs p2 for a nonzero slot and p3 for zero.
TEST(ScriptFlowCommands, ConditionalCallsCheckTheirConditionAndTheContainer) {
  constexpr int kThird = 5;  // a container adding to f2
  const struct {
    const char* name;
    int command, p1, p2, p3, p4;
    float f0;
    // Expected sums that serve as run counters, f1 for the callee and f2 for the third container.
    // A true CallIf whose p2 is no container does not fall back to p3, so both stay 0.
    float f1, f2;
  } kCases[] = {
      {"in range", kCallInRange, kF0, 2, 5, ScriptFixture::kCallee, 3, 1, 0},
      {"in range, truncated", kCallInRange, kF0, 2, 5, ScriptFixture::kCallee, 4.9f, 1, 0},
      {"out of range", kCallInRange, kF0, 2, 5, ScriptFixture::kCallee, 5, 0, 0},
      {"in range, not a container", kCallInRange, kF0, 2, 5, ScriptFixture::kOther, 3, 0, 0},
      {"if, true", kCallIf, kF0, ScriptFixture::kCallee, kThird, 0, 1, 1, 0},
      {"if, NaN is true", kCallIf, kF0, ScriptFixture::kCallee, kThird, 0, kNaN, 1, 0},
      {"if, false", kCallIf, kF0, ScriptFixture::kCallee, kThird, 0, 0, 0, 1},
      {"if, false without a container", kCallIf, kF0, ScriptFixture::kCallee, 0, 0, 0, 0, 0},
      {"if, not a container", kCallIf, kF0, ScriptFixture::kOther, kThird, 0, 1, 0, 0},
  };
  for (const auto& k : kCases) {
    ScriptFixture f;
    // The fixture sets event 5 up as an active character, so it has to become a script before it
    // can be called.
    f.Ev(kThird).kind = kKindScript;
    f.Ev(kThird).state = kStateRemoved;
    f.LineIn(f.kCallee, 0, kAdd, kF1, 0, 100);
    f.LineIn(kThird, 0, kAdd, kF2, 0, 100);
    f.F(0) = k.f0;
    f.Command(k.command, k.p1, k.p2, k.p3, k.p4, kAt);
    EXPECT_EQ(f.F(1), k.f1) << k.name;
    EXPECT_EQ(f.F(2), k.f2) << k.name;
    EXPECT_EQ(f.Counter(), kAt) << k.name;
  }
}

}  // namespace
}  // namespace tsl::test
