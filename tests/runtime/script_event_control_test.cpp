// The event-control commands: state ranges, pause and resume, re-initialisation, search and
// count, spawning stopped characters and the parent-linked state.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/init_event.h"
#include "runtime/script/event_control_commands.h"
#include "runtime/script_fixture.h"
#include "shell/math/sine_tables.h"

namespace tsl::test {
namespace {

// Exercises the commands that change the state of other events, along with InitEvent, which puts a
// character back to its start values. Each test fills a 32-character Events scene, with the runner
// at index 1, then runs a command and inspects the records. The same conventions recur: ranges
// include both ends, a limit of 0 means no limit, and the spawn commands record the runner in
// cActEvt. Parent links are offsets from the child's own index and not absolute indexes.
enum : int {
  kRemove = 9,
  kStop = 10,
  kActivate = 11,
  kInit = 17,
  kFindRemoved = 24,
  kFindStopped = 25,
  kSpawn3DUp = 34,
  kSpawnOffsetUp = 77,
  kPause = 78,
  kResume = 79,
  kStopActive = 82,
  kSpawn3DDown = 87,
  kSpawnOffsetDown = 88,
  kCountActive = 89,
  kSpawnFan = 123,
  kSpawnAtSelf = 144,
  kWakeUp = 180,
  kWakeDown = 181,
  kStateFromParent = 232,
  kShowWithParent = 236,
  kSetByte = 237,
  kPauseRange = 264,
  kResumeRange = 265,
};

// A scene of 32 characters, all active, the runner at index 1 as in the script fixture.
struct Events : ScriptFixture {
  static constexpr int kN = 32;
  // The sine tables are needed by the fan, which turns angles into velocities. MakeScene has to
  // come before the loop, which writes to the records it provides.
  Events() {
    RegisterEventControlCommands(e);
    FillSineTables(e.shell.angles);
    MakeScene(kN, kN);
    for (int i = 0; i < kN; ++i) {
      Ev(i).kind = kKindCharacter;
      Ev(i).state = kStateActive;
    }
  }
  void Stopped(int i) { Ev(i).state = kStateStopped; }
  // Collects the matching indexes in ascending order, so that a test can compare the whole list
  // and also notice an event that should not have changed.
  std::vector<int> InState(int state) {
    std::vector<int> out;
    for (int i = 0; i < kN; ++i)
      if (Ev(i).state == state) out.push_back(i);
    return out;
  }
};

// Fields that have to be reset start with values different from their reset values, and fields
// that have to survive start non-zero. Both a forgotten reset and a reset too many therefore show
// up.
TEST(ScriptEventControl, InitEventResetsTheStartValuesAndLeavesTheRest) {
  Events f;
  CharacterBody& c = f.Char(5);
  c.cInitX = 10;
  c.cInitY = -20;
  c.startDepth = 3;
  // 99.5 lies far from the start values 10, -20 and 3, which must replace both the new and the
  // committed positions.
  c.cXnpos = c.cYnpos = c.cZnpos = c.cXpos = c.cYpos = c.cZpos = 99.5f;
  c.cXadd = c.cYadd = c.cZadd = c.cXlsadd = c.cYlsadd = 7.0f;
  c.cPtNPoi = 5;
  c.cPtWait = 6;
  c.routeOffsetX = c.routeOffsetY = 4;
  c.startAnim = 2;
  c.cNowAnm = c.steppedAnim = 7;
  c.startFrame = 5;
  c.cNowFrm = 9;
  c.cAnimSp = 4;
  c.cAnmCnt = 0;
  c.blurFlag = 0;
  c.blurState[0] = c.blurState[1] = c.blurState[2] = 1.0f;
  c.cNowFlg = 2;
  c.cScrCnt = 40;
  c.cParent = -2;
  c.cActEvt = 3;
  c.cMAngle = 64;
  c.cMSpeed = 2.0f;
  c.moveKind = kMoveRunScript;
  c.l[0] = 11;
  // Frame 5 of a sheet of 3 per row, 16 x 8 frames, rows from y 100: column 2, row 1.
  f.Ev(6).kind = kKindAnimation;
  c.animDef = 6;
  c.framesPerRow = 3;
  c.frameWidth = 16;
  c.frameHeight = 8;
  c.cAnimY = 100;
  f.Ev(5).state = kStateStopped;

  InitEvent(f.e, 5);

  EXPECT_EQ(c.cXpos, 10.0f);
  EXPECT_EQ(c.cXnpos, 10.0f);
  EXPECT_EQ(c.cYpos, -20.0f);
  EXPECT_EQ(c.cYnpos, -20.0f);
  EXPECT_EQ(c.cZpos, 3.0f);
  EXPECT_EQ(c.cZnpos, 3.0f);
  for (float v : {c.cXadd, c.cYadd, c.cZadd, c.cXlsadd, c.cYlsadd}) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(c.cPtNPoi, 0);
  EXPECT_EQ(c.cPtWait, 0);
  EXPECT_EQ(c.routeOffsetX, 0);
  EXPECT_EQ(c.routeOffsetY, 0);
  EXPECT_EQ(c.cNowAnm, 2);
  EXPECT_EQ(c.steppedAnim, 2);
  EXPECT_EQ(c.cNowFrm, 5);
  // The animation counter is loaded from cAnimSp, which is 4 here, and not cleared.
  EXPECT_EQ(c.cAnmCnt, 4);
  EXPECT_EQ(c.blurFlag, 1);
  for (float v : c.blurState) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(c.cNowFlg, 0);
  // The script counter restarts at 1, whereas a stop or removal with the reset flag sets it to 0.
  EXPECT_EQ(c.cScrCnt, 1);
  // Column 2 of 16-pixel frames spans 32 to 48. Row 1 of 8-pixel frames starts at 100 + 8 = 108
  // and ends at 116.
  EXPECT_EQ(c.dDrawX1, 32);
  EXPECT_EQ(c.dDrawX2, 48);
  EXPECT_EQ(c.dDrawY1, 108);
  EXPECT_EQ(c.dDrawY2, 116);
  // Untouched.
  EXPECT_EQ(f.Ev(5).state, kStateStopped);
  EXPECT_EQ(c.moveKind, kMoveRunScript);
  EXPECT_EQ(c.cParent, -2);
  EXPECT_EQ(c.cActEvt, 3);
  EXPECT_EQ(c.cMAngle, 64);
  EXPECT_EQ(c.cMSpeed, 2.0f);
  EXPECT_EQ(c.l[0], 11);
}

TEST(ScriptEventControl, InitEventSourceRectangleAndPathSpeed) {
  // Without a linked definition the base rectangle is taken; a sheet with 0 frames per row keeps
  // the drawn rectangle.
  {
    Events f;
    CharacterBody& c = f.Char(5);
    c.baseX1 = 1;
    // cAnimY serves two purposes: it is the top edge of the base rectangle here, and the top of
    // the frame sheet when an animation is linked.
    c.cAnimY = 2;
    c.baseX2 = 3;
    c.baseY2 = 4;
    c.dDrawX1 = c.dDrawY1 = c.dDrawX2 = c.dDrawY2 = 77;
    InitEvent(f.e, 5);
    EXPECT_EQ(c.dDrawX1, 1);
    EXPECT_EQ(c.dDrawY1, 2);
    EXPECT_EQ(c.dDrawX2, 3);
    EXPECT_EQ(c.dDrawY2, 4);
    c.animDef = 6;
    // With 0 frames per row no column or row can be worked out, so the marker values of 77 have to
    // survive the second call.
    c.framesPerRow = 0;
    c.dDrawX1 = c.dDrawY1 = c.dDrawX2 = c.dDrawY2 = 77;
    InitEvent(f.e, 5);
    EXPECT_EQ(c.dDrawX1, 77);
    EXPECT_EQ(c.dDrawY2, 77);
  }
  const struct {
    const char* name;
    int32_t pathEvent;
    int32_t pathKind;
    int16_t firstNode;
    float expected;
  } kCases[] = {
      {"a path starts at its default speed", 7, kKindPath, 1, 2.5f},
      {"a path starting with a curve starts at rest", 7, kKindPath, 13, 0.0f},
      {"a link to a record that is no path starts at rest", 7, kKindCharacter, 1, 0.0f},
      {"a link outside the scene starts at rest", 5000, kKindPath, 1, 0.0f},
      {"a negative link starts at rest", -3, kKindPath, 1, 0.0f},
      {"no path leaves the speed", 0, kKindPath, 1, 9.0f},
  };
  // A link of 0 means no path and leaves the speed at 9. Any other link sets the speed: to the
  // path's default of 2.5 when the target is a path that does not begin with a curve, and to 0 in
  // the remaining rows.
  for (const auto& k : kCases) {
    Events f;
    f.Ev(7).kind = k.pathKind;
    f.Ev(7).body.path.defaultSpeed = 2.5f;
    f.Ev(7).body.path.nodes[0].command = k.firstNode;
    f.Char(5).cPthEvt = k.pathEvent;
    f.Char(5).cPtNSpd = 9.0f;
    InitEvent(f.e, 5);
    EXPECT_EQ(f.Char(5).cPtNSpd, k.expected) << k.name;
  }
}

// p1 is the literal first event, p3 and p4 are the slots of the first and last event, and p2 is
// the reset flag. Slots 4.9 and 6.9 are cut to 4 and 6, giving 4, 5, 6. A literal 0 means the
// running event, but a slot value of -3 is clamped to event 0 instead.
TEST(ScriptEventControl, StateRangesSetEachEventOnceAndHonourTheResetFlag) {
  const struct {
    const char* name;
    int command, p1, p2, p3, p4;
    float f0;
    std::vector<int> changed;
  } kCases[] = {
      {"activate 0 means the running event", kActivate, 0, 0, 0, 0, 0, {1}},
      {"a literal first changes one event", kActivate, 5, 0, 0, 0, 0, {5}},
      {"first from a slot, last from a slot", kActivate, 99, 0, kF0, kF0 + 3, 4.9f, {4, 5, 6}},
      {"first 0 with a last runs from the running event", kStop, 0, 0, 0, kF0 + 1, 0, {1, 2, 3}},
      {"first above last does nothing", kRemove, 8, 0, 0, kF0 + 1, 0, {}},
      {"a range past the scene is cut at its end", kRemove, 30, 0, 0, kF0 + 2, 0, {30, 31}},
      {"a range before the scene starts at 0", kRemove, 0, 0, kF0, kF0 + 1, -3.0f, {0, 1, 2, 3}},
  };
  for (const auto& k : kCases) {
    Events f;
    for (int i = 0; i < f.kN; ++i)
      f.Ev(i).state = k.command == kActivate ? kStateStopped : kStateActive;
    f.F(0) = k.f0;
    f.F(1) = 3.0f;
    // The last event can lie far beyond the scene; the range then ends at 31.
    f.F(2) = 1.0e6f;
    f.F(3) = 6.9f;
    f.Command(k.command, k.p1, k.p2, k.p3, k.p4);
    const int target = k.command == kActivate ? kStateActive
                       : k.command == kStop   ? kStateStopped
                                              : kStateRemoved;
    // Compares the complete set of events in the target state, so a change outside the range fails
    // too.
    EXPECT_EQ(f.InState(target), k.changed) << k.name;
  }
}

// Follows the reset flag through activate, stop and remove, for characters and for emitters.
TEST(ScriptEventControl, StateRangesResetCharactersAndEmitters) {
  Events f;
  // Activate with reset: others record the activator and are re-initialised; an already active
  // event is skipped whole.
  f.Stopped(5);
  f.Char(5).cInitX = 40;
  f.Char(5).cScrCnt = 0;
  f.Char(6).cInitX = 50;
  f.Char(6).cScrCnt = 9;
  f.Command(kActivate, 5, 1, 0, kF0);
  f.F(0) = 6.0f;
  // Slot 0 now makes the range 5 to 6. Event 5 was stopped and is re-initialised; event 6 is
  // already active, so it keeps position 0 instead of its start value 50, and its counter stays at
  // 9.
  f.Command(kActivate, 5, 1, 0, kF0);
  EXPECT_EQ(f.Ev(5).state, kStateActive);
  EXPECT_EQ(f.Char(5).cActEvt, f.kRunner);
  EXPECT_EQ(f.Char(5).cXnpos, 40.0f);
  EXPECT_EQ(f.Char(5).cScrCnt, 1);
  EXPECT_EQ(f.Char(6).cXnpos, 0.0f);
  EXPECT_EQ(f.Char(6).cScrCnt, 9);
  EXPECT_EQ(f.Char(6).cActEvt, 0);

  // Stop with reset, then activate without: the script starts over with re-initialisation.
  f.Char(7).cScrCnt = 12;
  f.Command(kStop, 7, 1);
  EXPECT_EQ(f.Ev(7).state, kStateStopped);
  EXPECT_EQ(f.Char(7).cScrCnt, 0);
  // The activation does not reset anything here. The counter of 0 left by the stop is what makes
  // the script begin again.
  f.Command(kActivate, 7, 0);
  EXPECT_EQ(f.Ev(7).state, kStateActive);
  EXPECT_EQ(f.Char(7).cScrCnt, 0);

  // Remove marks characters, and resets their script only with the flag.
  f.Char(8).cScrCnt = f.Char(9).cScrCnt = 5;
  f.Command(kRemove, 8, 0);
  f.Command(kRemove, 9, 1);
  // Removal sets cNowFlg to 2 even without the reset flag; the script counter is cleared for event
  // 9 alone, which had the flag.
  EXPECT_EQ(f.Char(8).cNowFlg, 2);
  EXPECT_EQ(f.Char(8).cScrCnt, 5);
  EXPECT_EQ(f.Char(9).cScrCnt, 0);

  // The activator is not recorded on the running event itself.
  f.Stopped(f.kRunner);
  f.Char(f.kRunner).cActEvt = 17;
  f.Command(kActivate, 0, 0);
  EXPECT_EQ(f.Char(f.kRunner).cActEvt, 17);

  // Emitters derive their per-frame values again after a reset.
  for (int command : {kActivate, kStop, kRemove}) {
    for (int reset : {0, 1}) {
      Events g;
      g.Ev(10).kind = kKindEmitter;
      g.Ev(10).state = command == kActivate ? kStateStopped : kStateActive;
      // derived marks the per-frame values as worked out. Clearing it requests a new calculation,
      // so it may be cleared only when the reset flag is given.
      g.Ev(10).body.emitter.derived = 1;
      g.Command(command, 10, reset);
      EXPECT_EQ(g.Ev(10).body.emitter.derived, reset != 0 ? 0 : 1) << command << " " << reset;
    }
  }
}

// Pausing swaps a movement kind for its paused partner: 0 for 11, 1 for 4, 3 for 5, 6 for 7 and 8
// for 9. Kinds 2 and 10 have no partner and stay as they are. An emitter changes its record kind
// instead, and a path changes neither. Resuming has to bring back the exact starting pair.
TEST(ScriptEventControl, PauseAndResumeSwitchToThePartnerForms) {
  const struct {
    int32_t kind, moveKind, pausedKind, pausedMove;
  } kCases[] = {
      {kKindCharacter, 0, kKindCharacter, 11},
      {kKindCharacter, 1, kKindCharacter, 4},
      {kKindCharacter, 3, kKindCharacter, 5},
      {kKindCharacter, 6, kKindCharacter, 7},
      {kKindCharacter, 8, kKindCharacter, 9},
      {kKindCharacter, 2, kKindCharacter, 2},
      {kKindCharacter, 10, kKindCharacter, 10},
      {kKindMapLayer, 1, kKindMapLayer, 4},
      {kKindYSortedLayer, 8, kKindYSortedLayer, 9},
      {kKindEmitter, 1, kKindPausedEmitter, 1},
      {kKindPath, 1, kKindPath, 1},
  };
  for (const auto& k : kCases) {
    for (int command : {kPause, kPauseRange}) {
      Events f;
      f.Ev(5).kind = k.kind;
      // The movement kind is also set for the emitter and the path, to show that it is left alone
      // there.
      f.Char(5).moveKind = k.moveKind;
      // 78 names the event in p1; 264 takes the range p1..p2.
      f.Command(command, 5, command == kPause ? 0 : 5);
      EXPECT_EQ(f.Ev(5).kind, k.pausedKind) << k.kind << "/" << k.moveKind;
      EXPECT_EQ(f.Char(5).moveKind, k.pausedMove) << k.kind << "/" << k.moveKind;
      f.Command(command == kPause ? kResume : kResumeRange, 5, command == kPause ? 0 : 5);
      EXPECT_EQ(f.Ev(5).kind, k.kind) << k.kind << "/" << k.moveKind;
      EXPECT_EQ(f.Char(5).moveKind, k.moveKind) << k.kind << "/" << k.moveKind;
    }
  }
}

// Target 0 addresses the whole scene except the running event and removed events. Stopped events
// are included, so 6 is paused while 4 is not.
TEST(ScriptEventControl, PauseTargetsSkipTheRunningEventAndTheDead) {
  Events f;
  for (int i = 0; i < f.kN; ++i) f.Char(i).moveKind = kMoveRunScript;
  f.Ev(4).state = kStateRemoved;
  f.Stopped(6);
  f.Command(kPause, 0);
  std::vector<int> paused;
  for (int i = 0; i < f.kN; ++i)
    if (f.Char(i).moveKind == kMoveRunScriptPaused) paused.push_back(i);
  // 32 characters less the runner and the removed event 4 leaves 30.
  EXPECT_EQ(paused.size(), static_cast<size_t>(f.kN - 2));
  EXPECT_EQ(f.Char(f.kRunner).moveKind, kMoveRunScript);
  EXPECT_EQ(f.Char(4).moveKind, kMoveRunScript);
  EXPECT_EQ(f.Char(6).moveKind, kMoveRunScriptPaused);
  // The running event pauses itself by naming its index (here from a slot).
  f.F(0) = 1.0f;
  // The slot wins over the literal 7. Naming the runner explicitly pauses it, which target 0 does
  // not do.
  f.Command(kPause, 7, kF0);
  EXPECT_EQ(f.Char(f.kRunner).moveKind, kMoveRunScriptPaused);
  // A range excludes the running event; a target outside the scene does nothing.
  f.Command(kResumeRange, 0, 3);
  EXPECT_EQ(f.Char(0).moveKind, kMoveRunScript);
  EXPECT_EQ(f.Char(f.kRunner).moveKind, kMoveRunScriptPaused);
  EXPECT_EQ(f.Char(2).moveKind, kMoveRunScript);
  f.Command(kResume, 5000);
  f.Command(kResume, -1);
  EXPECT_EQ(f.Char(f.kRunner).moveKind, kMoveRunScriptPaused);
  // Paused characters keep state 400 and are still counted as active.
  f.Command(kCountActive, 0, 31);
  EXPECT_EQ(f.RetVal(), f.kN - 2);
}

// The searches return the lowest matching character, or 0 when there is none. Layers are passed
// over even if their state matches: event 7 is a removed layer, so the search for a removed event
// from 6 to 10 finds nothing.
TEST(ScriptEventControl, FindCountAndStopActiveWalkCharactersOfTheRange) {
  Events f;
  f.Stopped(3);
  f.Ev(5).state = kStateRemoved;
  f.Stopped(6);
  f.Ev(7).kind = kKindLayer;
  f.Ev(7).state = kStateRemoved;
  f.Ev(8).kind = kKindLayer;  // active, but no character
  // A value that no search here should return, so a missing write is noticed.
  f.RetVal() = 77;
  f.Command(kFindStopped, 4, 10);
  EXPECT_EQ(f.RetVal(), 6);
  f.Command(kFindRemoved, 0, 10);
  EXPECT_EQ(f.RetVal(), 5);
  f.Command(kFindRemoved, 6, 10);
  EXPECT_EQ(f.RetVal(), 0);
  // A range whose last event comes before its first is empty and gives 0, although 6 would match.
  f.Command(kFindStopped, 10, 4);
  EXPECT_EQ(f.RetVal(), 0);

  // 2..9 holds active characters 2, 4 and 9.
  f.Command(kCountActive, 2, 9, kF0);
  EXPECT_EQ(f.RetVal(), 3);
  EXPECT_EQ(f.F(0), 3.0f);
  // The count may also be sent to the slot of cRetVal, which receives it anyway.
  f.Command(kCountActive, 2, 9, kRetValSlot);
  EXPECT_EQ(f.RetVal(), 3);

  // Stop two of them, then all the rest of 0..9 (the running event included).
  f.Char(2).cScrCnt = f.Char(4).cScrCnt = f.Char(9).cScrCnt = 5;
  // The third argument limits how many are stopped and the fourth is the reset flag. Counting up
  // from 2, the limit of two is used up by 2 and 4, so 9 stays active.
  f.Command(kStopActive, 2, 9, 2, 1);
  EXPECT_EQ(f.Ev(2).state, kStateStopped);
  EXPECT_EQ(f.Ev(4).state, kStateStopped);
  EXPECT_EQ(f.Ev(9).state, kStateActive);
  EXPECT_EQ(f.Char(2).cScrCnt, 0);
  // A limit of 0 stops all active characters in the range. Without the reset flag event 9 keeps
  // its script counter of 5.
  f.Command(kStopActive, 0, 9, 0, 0);
  EXPECT_EQ(f.Ev(9).state, kStateStopped);
  EXPECT_EQ(f.Char(9).cScrCnt, 5);
  EXPECT_EQ(f.Ev(f.kRunner).state, kStateStopped);
  EXPECT_EQ(f.Ev(8).state, kStateActive);
}

// The direction decides which characters a limit picks: from 20 to 29, the downward search takes
// 29 and 28, the upward one 20 and 22. The expected lists are ascending because the check below
// scans upward.
TEST(ScriptEventControl, SpawnOffsetTakesStoppedCharactersInSearchOrder) {
  const struct {
    const char* name;
    int command, count;
    std::vector<int> spawned;
  } kCases[] = {
      {"downward, two", kSpawnOffsetDown, 2, {28, 29}},
      {"downward, no limit", kSpawnOffsetDown, 0, {20, 22, 25, 28, 29}},
      {"upward, two", kSpawnOffsetUp, 2, {20, 22}},
      {"upward, negative count is no limit", kSpawnOffsetUp, -1, {20, 22, 25, 28, 29}},
  };
  for (const auto& k : kCases) {
    Events f;
    for (int i : {20, 22, 25, 28, 29}) f.Stopped(i);
    // Event 19 sits just below the range and 21 is a stopped layer inside it; neither may be
    // spawned.
    f.Stopped(19);
    f.Ev(21).kind = kKindLayer;
    f.Ev(21).state = kStateStopped;
    f.Command(k.command, 20, 29, k.count, kF0);
    std::vector<int> spawned;
    for (int i = 19; i < f.kN; ++i)
      if (f.Ev(i).state == kStateActive && f.Char(i).cActEvt == f.kRunner) spawned.push_back(i);
    EXPECT_EQ(spawned, k.spawned) << k.name;
    EXPECT_EQ(f.Ev(19).state, kStateStopped) << k.name;
    EXPECT_EQ(f.Ev(21).state, kStateStopped) << k.name;
  }

  // Start values truncate, positions stay exact; the offset comes from a slot pair.
  Events f;
  f.Stopped(12);
  CharacterBody& run = f.Char(f.kRunner);
  run.cXnpos = 10.75f;
  run.cYnpos = -3.5f;
  run.cZnpos = 2.25f;
  f.F(0) = 0.5f;
  f.F(1) = -1.0f;
  f.Char(12).cScrCnt = 0;
  f.Char(12).cXadd = 4.0f;
  // The position is the runner's plus the offset: 10.75 + 0.5 = 11.25 and -3.5 - 1 = -4.5.
  f.Command(kSpawnOffsetUp, 10, 15, 1, kF0);
  const CharacterBody& c = f.Char(12);
  EXPECT_EQ(c.cInitX, 11);
  // Start values are cut toward zero, so -4.5 becomes -4. The positions checked below must keep
  // the fraction, so they cannot simply be taken from the start values.
  EXPECT_EQ(c.cInitY, -4);
  EXPECT_EQ(c.startDepth, 2);
  EXPECT_EQ(c.cXnpos, 11.25f);
  EXPECT_EQ(c.cXpos, 11.25f);
  EXPECT_EQ(c.cYnpos, -4.5f);
  EXPECT_EQ(c.cYpos, -4.5f);
  EXPECT_EQ(c.cZnpos, 2.25f);
  EXPECT_EQ(c.cZpos, 2.25f);
  EXPECT_EQ(c.cXadd, 0.0f);
  EXPECT_EQ(c.cScrCnt, 1);
  EXPECT_EQ(f.Ev(12).state, kStateActive);
}

// Each spawned character is turned one step further than the last: with start 0 and step 64 the
// three go up, right and down. The speed slot holds plain pixels, not hundredths.
TEST(ScriptEventControl, SpawnFanSetsVelocitiesAlongTheFan) {
  Events f;
  for (int i : {10, 11, 12, 13}) f.Stopped(i);
  // n, start angle, speed, step in f0..f3.
  f.F(0) = 3.0f;
  f.F(1) = 0.0f;
  f.F(2) = 2.0f;
  f.F(3) = 64.0f;
  f.Command(kSpawnFan, 10, 20, kF0, kF0 + 4);
  const struct {
    float x, y;
    int angle;
  } kExpected[] = {{0, -2, 0}, {2, 0, 64}, {0, 2, 128}};
  for (int k = 0; k < 3; ++k) {
    const CharacterBody& c = f.Char(10 + k);
    EXPECT_EQ(f.Ev(10 + k).state, kStateActive) << k;
    EXPECT_EQ(c.cXadd, kExpected[k].x) << k;
    EXPECT_EQ(c.cYadd, kExpected[k].y) << k;
    EXPECT_EQ(c.cMAngle, kExpected[k].angle) << k;
    EXPECT_EQ(c.cMSpeed, 2.0f) << k;
    EXPECT_EQ(c.cActEvt, f.kRunner) << k;
  }
  // Four characters were available and three were asked for, so the last one remains stopped.
  EXPECT_EQ(f.Ev(13).state, kStateStopped);

  // n of 0 still spawns one; the angle is masked to the turn.
  Events g;
  g.Stopped(10);
  g.Stopped(11);
  g.F(0) = 0.0f;
  // 448 is one full turn plus 192, so the character moves left at speed 3.
  g.F(1) = 256.0f + 192.0f;
  g.F(2) = 3.0f;
  g.Command(kSpawnFan, 10, 20, kF0, kF0 + 4);
  EXPECT_EQ(g.Char(10).cMAngle, 192);
  EXPECT_EQ(g.Char(10).cXadd, -3.0f);
  EXPECT_EQ(g.Char(10).cYadd, 0.0f);
  EXPECT_EQ(g.Ev(11).state, kStateStopped);
}

// Modes 1 and 2 copy the runner's position, and 3 and 4 bring the centres together: 10.5 + 8 - 4 =
// 14.5 and 20.25 + 2 - 4 = 18.25. Modes 2 and 4 also take over the velocity. The spawn at self
// differs in depth: it uses the start value 7 instead of the runner's 3.5 and does not copy cZadd.
// Mode 5 records the activator but leaves position and velocity alone.
TEST(ScriptEventControl, SpawnModesPlaceAtTheRunningEvent) {
  const struct {
    const char* name;
    int command, mode;
    float x, y, z;  // positions of the spawned event
    int initX, initY, depth;
    float xadd, zadd;
  } kCases[] = {
      {"3D mode 1", kSpawn3DUp, 1, 10.5f, 20.25f, 3.5f, 10, 20, 3, 0, 0},
      {"3D mode 2 takes velocity", kSpawn3DUp, 2, 10.5f, 20.25f, 3.5f, 10, 20, 3, 1.5f, 2.5f},
      {"3D mode 3 puts the centres together", kSpawn3DDown, 3, 14.5f, 18.25f, 3.5f, 14, 18, 3, 0,
       0},
      {"3D mode 4", kSpawn3DDown, 4, 14.5f, 18.25f, 3.5f, 14, 18, 3, 1.5f, 2.5f},
      {"at self: depth from the start value", kSpawnAtSelf, 1, 10.5f, 20.25f, 7.0f, 10, 20, 7, 0,
       0},
      {"at self mode 4 leaves cZadd", kSpawnAtSelf, 4, 14.5f, 18.25f, 7.0f, 14, 18, 7, 1.5f, 0},
      {"another mode only activates", kSpawnAtSelf, 5, 99.0f, 99.0f, 99.0f, 1, 2, 7, 9.0f, 9.0f},
  };
  for (const auto& k : kCases) {
    Events f;
    CharacterBody& run = f.Char(f.kRunner);
    run.cXnpos = 10.5f;
    run.cYnpos = 20.25f;
    run.cZnpos = 3.5f;
    run.cXadd = 1.5f;
    run.cYadd = -1.0f;
    run.cZadd = 2.5f;
    run.cCentX = 8;
    run.cCentY = 2;
    f.Stopped(12);
    CharacterBody& c = f.Char(12);
    c.cCentX = 4;
    c.cCentY = 4;
    c.cInitX = 1;
    c.cInitY = 2;
    c.startDepth = 7;
    // The markers 99 and 9 distinguish values that were left alone from values that were reset to
    // 0.
    c.cXnpos = c.cYnpos = c.cZnpos = 99.0f;
    c.cXadd = c.cZadd = 9.0f;
    f.Command(k.command, 10, 15, 1, k.mode);
    EXPECT_EQ(f.Ev(12).state, kStateActive) << k.name;
    EXPECT_EQ(c.cActEvt, f.kRunner) << k.name;
    EXPECT_EQ(c.cXnpos, k.x) << k.name;
    EXPECT_EQ(c.cYnpos, k.y) << k.name;
    EXPECT_EQ(c.cZnpos, k.z) << k.name;
    EXPECT_EQ(c.cInitX, k.initX) << k.name;
    EXPECT_EQ(c.cInitY, k.initY) << k.name;
    EXPECT_EQ(c.startDepth, k.depth) << k.name;
    EXPECT_EQ(c.cXadd, k.xadd) << k.name;
    EXPECT_EQ(c.cZadd, k.zadd) << k.name;
    // The committed position is compared just in the two modes that do not take over a velocity.
    if (k.mode == 1 || k.mode == 3) {
      EXPECT_EQ(c.cXpos, k.x) << k.name;
    }
  }
  // Spawning at self passes over a stopped character that has a parent.
  Events f;
  f.Stopped(11);
  f.Stopped(12);
  // Any non-zero offset makes 11 a child, so the search has to go on to 12 although 11 comes
  // first.
  f.Char(11).cParent = -3;
  f.Command(kSpawnAtSelf, 10, 15, 1, 1);
  EXPECT_EQ(f.Ev(11).state, kStateStopped);
  EXPECT_EQ(f.Ev(12).state, kStateActive);
}

// The parent link is the runner's index minus the child's: 1 - 6 = -5 for event 6, and 1 - 0 = 1
// for event 0.
TEST(ScriptEventControl, WakeRangeMakesChildrenOfTheRunningEvent) {
  Events f;
  for (int i : {0, 5, 6, 7}) f.Stopped(i);
  f.Char(6).cInitX = 30;
  // Searching down from 6 with a limit of two wakes 6 and 5 and never reaches 0.
  f.Command(kWakeDown, 0, 6, 2);
  EXPECT_EQ(f.Ev(6).state, kStateActive);
  EXPECT_EQ(f.Ev(5).state, kStateActive);
  EXPECT_EQ(f.Ev(0).state, kStateStopped);
  EXPECT_EQ(f.Char(6).cParent, -5);
  EXPECT_EQ(f.Char(5).cActEvt, f.kRunner);
  // A woken character goes to its own start position and not to the runner's.
  EXPECT_EQ(f.Char(6).cXnpos, 30.0f);
  EXPECT_EQ(f.Char(6).cScrCnt, 1);
  // No limit this time, so the two characters that are still stopped, 0 and 7, are both woken.
  f.Command(kWakeUp, 0, 31, 0);
  EXPECT_EQ(f.Char(0).cParent, 1);
  EXPECT_EQ(f.Char(7).cParent, -6);
  f.Command(kWakeDown, 9, 2, 0);  // last below first: nothing to search
}

// The parent is the runner's index plus cParent, so an offset of 3 names event 4, and -5 gives -4,
// outside the scene. Showing with the parent needs two things at once: an active parent, and a
// parent frame equal to the child's parentFrame. If either is missing, the child is stopped.
TEST(ScriptEventControl, ParentLinkedState) {
  const struct {
    const char* name;
    int command;
    int32_t parentOffset, parentState, parentFrame, ownFrame;
    int32_t expected;
  } kCases[] = {
      {"state copied from the parent", kStateFromParent, 3, kStateRemoved, 0, 0, kStateRemoved},
      {"no parent copies its own state", kStateFromParent, 0, kStateRemoved, 0, 0, kStateActive},
      {"a parent outside the scene does nothing", kStateFromParent, -5, kStateRemoved, 0, 0,
       kStateActive},
      {"shown with an active parent on its frame", kShowWithParent, 3, kStateActive, 4, 4,
       kStateActive},
      {"hidden on another frame", kShowWithParent, 3, kStateActive, 5, 4, kStateStopped},
      {"hidden when the parent is stopped", kShowWithParent, 3, kStateStopped, 4, 4, kStateStopped},
      {"negative frames compare as integers", kShowWithParent, 3, kStateActive, -2, -2,
       kStateActive},
      {"no parent: nothing", kShowWithParent, 0, kStateStopped, 4, 5, kStateActive},
      {"a parent past the scene does nothing", kShowWithParent, 1000, kStateStopped, 4, 5,
       kStateActive},
  };
  for (const auto& k : kCases) {
    Events f;
    f.Char(f.kRunner).cParent = k.parentOffset;
    f.Char(f.kRunner).parentFrame = k.ownFrame;
    f.Ev(4).state = k.parentState;
    f.Char(4).cNowFrm = static_cast<int16_t>(k.parentFrame);
    f.Command(k.command, 0);
    EXPECT_EQ(f.Ev(f.kRunner).state, k.expected) << k.name;
  }
}

// p1 is the byte index, p2 the slot of the value or 0 for the literal p3, and p4 the target event,
// where 0 means the running one. The text has 12 bytes, so 0 to 11 are valid.
TEST(ScriptEventControl, SetEventByteWritesOneByteOfTheFormatText) {
  const struct {
    const char* name;
    int p1, p2, p3, p4;
    int target, byte;  // byte -1: nothing changes
    uint8_t expected;
  } kCases[] = {
      {"a literal into the running event", 0, 0, 65, 0, 1, 0, 65},
      {"the last byte", 11, 0, 66, 0, 1, 11, 66},
      {"the low 8 bits of a slot", 3, kF0, 0, 0, 1, 3, 0x34},
      {"into another event", 2, 0, 67, 5, 5, 2, 67},
      {"byte 12 is past the text", 12, 0, 68, 0, 1, -1, 0},
      {"a negative byte is past the text", -1, 0, 68, 0, 1, -1, 0},
      {"an event past the scene", 2, 0, 67, 5000, 1, -1, 0},
  };
  for (const auto& k : kCases) {
    Events f;
    // The fraction is cut off and the low byte of 0x1234 is 0x34.
    f.F(0) = 0x1234 + 0.75f;
    f.Counter() = 7;  // the line the command runs as
    // The copy is taken after the counter has been set, so that write cannot appear as a
    // difference in the comparison below.
    const EventRecord before1 = f.Ev(f.kRunner);
    f.Command(kSetByte, k.p1, k.p2, k.p3, k.p4);
    if (k.byte < 0) {
      // Comparing the whole record also catches a write that lands in a field next to the text.
      EXPECT_EQ(std::memcmp(&before1, &f.Ev(f.kRunner), sizeof before1), 0) << k.name;
      continue;
    }
    // The remaining eleven bytes must still be 0, so a write wider than one byte fails.
    for (int b = 0; b < 12; ++b)
      EXPECT_EQ(static_cast<uint8_t>(f.Char(k.target).formatText[b]), b == k.byte ? k.expected : 0)
          << k.name << " byte " << b;
  }
}

// Checks the command form of the reset. It applies to the event whose script is running, so the
// counter ends at 1, as it does after a direct InitEvent call.
TEST(ScriptEventControl, InitEventCommandReinitialisesTheRunningEvent) {
  Events f;
  f.Char(f.kRunner).cInitX = 12;
  f.Char(f.kRunner).cScrCnt = 30;
  f.Command(kInit, 0);
  EXPECT_EQ(f.Char(f.kRunner).cXnpos, 12.0f);
  EXPECT_EQ(f.Char(f.kRunner).cScrCnt, 1);
}

}  // namespace
}  // namespace tsl::test
