// Every command number holds the handler the command list names, or the empty handler while the
// command belongs to a later family; the list below is transcribed from the command list.
#include <gtest/gtest.h>

#include <map>

#include "runtime/animation_commands.h"
#include "runtime/route/route_commands.h"
#include "runtime/script/comparison_commands.h"
#include "runtime/script/flow_commands.h"
#include "runtime/script/scene_commands.h"
#include "runtime/script/script_interpreter.h"
#include "runtime/script/sound_commands.h"
#include "runtime/script/value_commands.h"
#include "runtime/script_fixture.h"

namespace tsl::test {
namespace {

const std::map<int, CommandFn>& BuiltCommands() {
  static const std::map<int, CommandFn> kBuilt = {
      {0, Cmd_Nop},
      {1, Cmd_FirstRun},
      {4, Cmd_If},
      {5, Cmd_Goto},
      {6, Cmd_SetVar},
      {8, Cmd_End},
      {12, Cmd_ClearScreen},
      {14, Cmd_Add},
      {15, Cmd_Mul},
      {16, Cmd_Loop},
      {20, CallScript},
      {27, Cmd_Nop},
      {32, Cmd_Sub},
      {36, Cmd_ChangeScene},
      {37, Cmd_Quit},
      {39, Cmd_IfNotEqual},
      {40, Cmd_IfEqual},
      {41, Cmd_IfGreater},
      {42, Cmd_IfLess},
      {43, Cmd_IfGreaterEqual},
      {44, Cmd_IfLessEqual},
      {54, Cmd_LinkAnimation},
      {72, Cmd_IfActive},
      {80, Cmd_AnimForwardLoop},
      {81, Cmd_AnimForwardOnce},
      {98, Cmd_Div},
      {112, Cmd_SetDrawSize},
      {126, Cmd_IfInRange},
      {127, Cmd_CallScriptInRange},
      {179, Cmd_AnimStep},
      {197, Cmd_SetSourceRect},
      {198, Cmd_Nop},
      {206, Cmd_CallScriptIf},
      {225, Cmd_AnimBackLoop},
      {226, Cmd_AnimBackOnce},
      {230, Cmd_Nop},
      {233, Cmd_IfStopped},
      {234, Cmd_IfRemoved},
      {235, Cmd_Nop},
      {238, Cmd_SetAnimation},
      {257, Cmd_PathStep},
      {261, Cmd_LoopVar},
      {262, Cmd_IfInRangeVar},
      {290, Cmd_IfBitsSet},
      {291, Cmd_IfBitsClear},
  };
  return kBuilt;
}

TEST(ScriptCommandNumbers, EveryNumberHoldsItsListedHandlerOrTheEmptyOne) {
  ScriptFixture f;
  const auto& built = BuiltCommands();
  for (int n = 0; n < kCommandCount; ++n) {
    const CommandFn fn = f.e.runtime.commands.Slot(n);
    ASSERT_NE(fn, nullptr) << n;
    if (n == 13) continue;
    const auto it = built.find(n);
    EXPECT_EQ(fn, it != built.end() ? it->second : &UnbuiltCommand) << n;
  }
  EXPECT_EQ(f.e.runtime.commands.Slot(kCommandCount), nullptr);
  EXPECT_EQ(f.e.runtime.commands.Slot(-1), nullptr);
}

TEST(ScriptCommandNumbers, SoundRestartIsRegisteredOnlyWithASoundDevice) {
  ScriptFixture f;
  EXPECT_EQ(f.e.runtime.commands.Slot(13), &Cmd_Nop);
  f.e.sound.deviceExists = true;
  RegisterCommands(f.e);
  EXPECT_EQ(f.e.runtime.commands.Slot(13), &Cmd_SoundRestart);
}

}  // namespace
}  // namespace tsl::test
