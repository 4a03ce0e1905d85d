// The line loop: 50 lines a run, jumps through the line counter, the end of a script, the bounds
// on lines and calls, and scripts read anew on every line.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/event_kinds.h"
#include "runtime/move_kinds.h"
#include "runtime/script/script_interpreter.h"
#include "runtime/script_fixture.h"

namespace tsl::test {
namespace {

// Small scripts are written into a ScriptFixture's container, run, and judged by the float
// variables they leave behind. A kAdd with the literal 100 adds 1.00, so f0 and f1 act as counters
// that show which lines ran and how often. Variables carry over from run to run within one
// fixture, so a test that runs twice expects a running total. BeginScriptFrame marks where a new
// frame's line budget starts, and leaving it out between two runs keeps both in the same frame.
constexpr int kF1 = kF0 + 1, kF2 = kF0 + 2, kF3 = kF0 + 3;

struct L {
  int line, command, p1, p2, p3, p4;
};

TEST(ScriptLineLoop, AnEmptyContainerChangesNothingButTheRunCount) {
  ScriptFixture f;
  RegisterEventKindRoutines(f.e);
  RegisterMoveKinds(f.e);
  f.Char(f.kRunner).moveKind = kMoveScriptOnly;
  f.Counter() = kScriptLines;
  const std::vector<EventRecord> before = f.e.runtime.scene.events;
  UpdateCharacterEvent(f.e, f.kRunner);
  EXPECT_EQ(f.Char(f.kRunner).cScrCnt, 2);
  // Putting the count back to its value in the snapshot lets the byte comparison cover whole
  // records, with no exception for this field.
  f.Char(f.kRunner).cScrCnt = 1;
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(std::memcmp(&before[i], &f.e.runtime.scene.events[i], sizeof(EventRecord)), 0) << i;
  }
}

TEST(ScriptLineLoop, JumpsAndEndsMoveTheNextLine) {
  const struct {
    const char* name;
    std::vector<L> lines;
    float f0, f1;
  } kCases[] = {
      {"a jump from line 49 to line 1 runs line 1 in the same frame",
       {{0, kAdd, kF0, 0, 100, 0}, {1, kAdd, kF1, 0, 100, 0}, {49, kLoop, kF2, 1, 1, 0}},
       1,
       2},
      {"Cmd_If true with target 0 restarts at line 0",
       {{0, kAdd, kF0, 0, 100, 0}, {1, kSub, kF0, 0, 300, kF1}, {2, kIf, kF1, 0, 0, 0}},
       3,
       0},
      {"Cmd_Goto 0 restarts at line 0",
       {{0, kAdd, kF0, 0, 100, 0},
        {1, kIfGreaterEqual, kF0, 0, 300, 4},
        {2, kGoto, 0, 0, 0, 0},
        {3, kAdd, kF1, 0, 100, 0}},
       3,
       0},
      {"Cmd_Goto through a variable truncates it",
       {{0, kSetVar, kF3, 0, 570, 0},
        {1, kGoto, 40, kF3, 0, 0},
        {2, kAdd, kF0, 0, 100, 0},
        {5, kAdd, kF1, 0, 100, 0}},
       0,
       1},
      {"Cmd_End ends the script",
       {{0, kAdd, kF1, 0, 100, 0}, {1, kEnd, 0, 0, 0, 0}, {2, kAdd, kF0, 0, 100, 0}},
       0,
       1},
      {"a target below 0 ends the script",
       {{0, kAdd, kF1, 0, 100, 0}, {1, kGoto, -5, 0, 0, 0}, {2, kAdd, kF0, 0, 100, 0}},
       0,
       1},
      {"a target past line 49 ends the script",
       {{0, kSetVar, kF3, 0, 100, 0}, {1, kIf, kF3, 60, 0, 0}, {2, kAdd, kF0, 0, 100, 0}},
       0,
       0},
      {"numbers outside the table run nothing",
       {{0, 298, kF1, 0, 100, 0},
        {1, -1, kF1, 0, 100, 0},
        {2, 1000000, kF1, 0, 100, 0},
        {3, kAdd, kF0, 0, 100, 0}},
       1,
       0},
  };
  for (const auto& k : kCases) {
    ScriptFixture f;
    for (const L& l : k.lines) f.Line(l.line, l.command, l.p1, l.p2, l.p3, l.p4);
    f.Run();
    EXPECT_EQ(f.F(0), k.f0) << k.name;
    EXPECT_EQ(f.F(1), k.f1) << k.name;
  }
}

TEST(ScriptLineLoop, AnEndlessLoopEndsAfterAMillionLinesAndRunsAgainNextFrame) {
  ScriptFixture f;
  f.Line(0, kAdd, kF0, 0, 100);
  f.Line(1, kGoto, 0);
  BeginScriptFrame(f.e);
  f.Run();
  // Each pass takes two lines, so a million lines make 500,000 adds. The second frame adds as many
  // again, and float still holds these whole numbers exactly.
  EXPECT_EQ(f.F(0), 500000.0f);
  BeginScriptFrame(f.e);
  f.Run();
  EXPECT_EQ(f.F(0), 1000000.0f);
}

TEST(ScriptLineLoop, TheFrameBoundEndsTheScriptsOfLaterEventsUntilTheNextFrame) {
  ScriptFixture f;
  f.e.runtime.script.limits.linesPerFrame = 300;
  f.Line(0, kAdd, kF0, 0, 100);
  f.Line(1, kGoto, 0);
  f.LineIn(f.kCallee, 0, kAdd, kF0, 0, 100);
  f.Char(f.kOther).scriptContainer = f.kCallee;
  BeginScriptFrame(f.e);
  f.Run();
  RunScript(f.e, f.kOther);
  // At two lines a pass, 300 lines give 150 adds and use up the frame, so the other event's single
  // add has to wait for the next BeginScriptFrame.
  EXPECT_EQ(f.F(0), 150.0f);
  EXPECT_EQ(f.Char(f.kOther).f[0], 0.0f);
  BeginScriptFrame(f.e);
  RunScript(f.e, f.kOther);
  EXPECT_EQ(f.Char(f.kOther).f[0], 1.0f);
}

TEST(ScriptLineLoop, CallsNestSixtyFourDeepAndRunawayCallsEndWithTheLineBound) {
  {
    ScriptFixture f;  // the script and 64 nested calls of itself each add once
    f.Line(0, kAdd, kF0, 0, 100);
    f.Line(1, kCall, f.kBox);
    f.Run();
    EXPECT_EQ(f.F(0), 65.0f);
    EXPECT_EQ(f.e.runtime.script.depth, 0);
  }
  {
    ScriptFixture f;  // two calls a level: a tree far beyond the line bound
    f.Line(0, kAdd, kF0, 0, 100);
    f.Line(1, kCall, f.kBox);
    f.Line(2, kCall, f.kBox);
    f.LineIn(f.kCallee, 0, kAdd, kF1, 0, 100);
    f.Char(f.kOther).scriptContainer = f.kCallee;
    f.Run();
    // Two calls a level down to depth 64 would mean about 2^65 runs, so only the line bound can
    // stop the tree in practice.
    EXPECT_GT(f.F(0), 0.0f);
    RunScript(f.e, f.kOther);  // the next event runs with a bound of its own
    EXPECT_EQ(f.Char(f.kOther).f[1], 1.0f);
  }
}

TEST(ScriptLineLoop, TheContainerFoundAtTheStartRunsToTheEnd) {
  ScriptFixture f;
  f.e.runtime.commands.Set(297, [](Engine& e, int ev, int, int, int, int) {
    EventAt(e, ev)->body.character.scriptContainer = ScriptFixture::kCallee;
  });
  f.Line(0, 297);
  f.Line(1, kAdd, kF0, 0, 100);
  f.LineIn(f.kCallee, 1, kAdd, kF1, 0, 100);
  f.Run();
  EXPECT_EQ(f.F(0), 1.0f);
  EXPECT_EQ(f.F(1), 0.0f);
  f.Run();
  EXPECT_EQ(f.F(1), 1.0f);
}

TEST(ScriptLineLoop, AScriptThatRewritesALaterLineRunsTheNewLine) {
  ScriptFixture f;
  // l0 of the container is the command word of its line 42.
  f.Line(42, 0, kF0, 0, 100);
  f.Line(0, kSetVar, kL0, 0, kAdd * 100, f.kBox);
  f.Run();
  EXPECT_EQ(f.Ev(f.kBox).body.script.lines[42].command, kAdd);
  EXPECT_EQ(f.F(0), 1.0f);
  // And back again between frames: the line then runs nothing.
  f.Line(0, kSetVar, kL0, 0, 0, f.kBox);
  f.Run();
  EXPECT_EQ(f.F(0), 1.0f);
}

}  // namespace
}  // namespace tsl::test
