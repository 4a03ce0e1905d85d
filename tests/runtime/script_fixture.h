// An engine with the variable and command tables registered and a small scene: a running
// character whose script container and a second container are filled line by line by the test.
#pragma once

#include <cstdint>

#include "runtime/event_fixture.h"
#include "runtime/event_numbers.h"
#include "runtime/script/command_table.h"
#include "runtime/script_run.h"
#include "runtime/vars/variable_tables.h"

namespace tsl::test {

// Slots of the variables the scripts use.
inline constexpr int kRetValSlot = 1;
inline constexpr int kNowFlgSlot = 4;
inline constexpr int kNowStSlot = 8;
inline constexpr int kF0 = 400;  // f0 to f11 are the floats 400 to 411
inline constexpr int kL0 = 300;  // l0 to l31 are the integers at body 0x348

// Command numbers as scripts write them.
enum : int {
  kFirstRun = 1,
  kIf = 4,
  kGoto = 5,
  kSetVar = 6,
  kEnd = 8,
  kClearScreen = 12,
  kAdd = 14,
  kMul = 15,
  kLoop = 16,
  kCall = 20,
  kSub = 32,
  kChangeScene = 36,
  kQuit = 37,
  kIfNotEqual = 39,
  kIfEqual = 40,
  kIfGreater = 41,
  kIfLess = 42,
  kIfGreaterEqual = 43,
  kIfLessEqual = 44,
  kIfActive = 72,
  kDiv = 98,
  kIfInRange = 126,
  kCallInRange = 127,
  kCallIf = 206,
  kIfStopped = 233,
  kIfRemoved = 234,
  kLoopVar = 261,
  kIfInRangeVar = 262,
  kIfBitsSet = 290,
  kIfBitsClear = 291,
};

struct ScriptFixture : EventFixture {
  static constexpr int kRunner = 1;
  static constexpr int kBox = 2;     // the runner's container
  static constexpr int kCallee = 3;  // a second container
  static constexpr int kOther = 4;   // another character
  static constexpr int kEvents = 8;

  ScriptFixture() {
    RegisterVariableGetters(e);
    RegisterVariableSetters(e);
    RegisterCommands(e);
    MakeScene(kEvents, kEvents);
    for (int i = 0; i < kEvents; ++i) {
      Ev(i).kind = kKindCharacter;
      Ev(i).state = kStateActive;
    }
    // Containers stay below state 300, as games keep their data records.
    Ev(kBox).kind = Ev(kCallee).kind = kKindScript;
    Ev(kBox).state = Ev(kCallee).state = kStateRemoved;
    Char(kRunner).scriptContainer = kBox;
    Char(kRunner).cScrCnt = 1;
    e.runtime.eventStep.currentEventIndex = kRunner;
  }

  void LineIn(int box, int line, int command, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0) {
    Ev(box).body.script.lines[line] = {command, p1, p2, p3, p4};
  }
  void Line(int line, int command, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0) {
    LineIn(kBox, line, command, p1, p2, p3, p4);
  }
  void Run() { RunScript(e, kRunner); }

  // Calls command `number` through the table as line `line` of the runner's script.
  void Command(int number, int p1, int p2 = 0, int p3 = 0, int p4 = 0, int line = 7) {
    Char(kRunner).lineCounter = line;
    e.runtime.commands.Slot(number)(e, kRunner, p1, p2, p3, p4);
  }

  float& F(int k) { return Char(kRunner).f[k]; }
  int32_t& Counter() { return Char(kRunner).lineCounter; }
  int32_t& RetVal() { return Char(kRunner).cRetVal; }
};

}  // namespace tsl::test
