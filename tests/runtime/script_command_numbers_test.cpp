// Every command number holds the handler the command list names, or the empty handler while the
// command belongs to a later family; the list below is transcribed from the command list.
#include <gtest/gtest.h>

#include <map>

#include "runtime/animation_commands.h"
#include "runtime/route/route_commands.h"
#include "runtime/script/array_commands.h"
#include "runtime/script/comparison_commands.h"
#include "runtime/script/direction_speed_commands.h"
#include "runtime/script/event_control_commands.h"
#include "runtime/script/flow_commands.h"
#include "runtime/script/input_commands.h"
#include "runtime/script/math_commands.h"
#include "runtime/script/motion_commands.h"
#include "runtime/script/random_commands.h"
#include "runtime/script/scene_commands.h"
#include "runtime/script/script_interpreter.h"
#include "runtime/script/sound_commands.h"
#include "runtime/script/time_commands.h"
#include "runtime/script/transfer_commands.h"
#include "runtime/script/value_commands.h"
#include "runtime/script_fixture.h"

namespace tsl::test {
namespace {

// Checks the command table slot by slot against a hand-kept map from command number to handler.
// BuiltCommands supplies the map, and the first test walks the table and expects the mapped
// handler, or UnbuiltCommand where the map has no key. The second test covers number 13, whose
// handler depends on whether a sound device exists, so 13 is missing from the map and the walk
// does not compare it. Only the stored function pointers are compared; no command is run.
const std::map<int, CommandFn>& BuiltCommands() {
  // Built on the first call and shared afterwards. Keys must be unique, because a std::map filled
  // from a list drops a second entry for the same number without an error. Several numbers may
  // share a handler: 0, 27, 198, 230 and 235 all hold Cmd_Nop, which is not the same as having no
  // entry, since a number without one must hold UnbuiltCommand.
  static const std::map<int, CommandFn> kBuilt = {
      {0, Cmd_Nop},
      {1, Cmd_FirstRun},
      {4, Cmd_If},
      {5, Cmd_Goto},
      {6, Cmd_SetVar},
      {7, Cmd_GetVarFrom},
      {8, Cmd_End},
      {9, RemoveEvents},
      {10, StopEvents},
      {11, ActivateEvents},
      {12, Cmd_ClearScreen},
      {14, Cmd_Add},
      {15, Cmd_Mul},
      {16, Cmd_Loop},
      {17, Cmd_InitEvent},
      {18, Cmd_Random},
      {20, CallScript},
      {21, Cmd_InputMove4},
      {22, Cmd_And},
      {23, Cmd_Xor},
      {24, Cmd_FindRemoved},
      {25, Cmd_FindStopped},
      {26, Cmd_AddLimit},
      {27, Cmd_Nop},
      {28, Cmd_MoveByVelocity},
      {29, Cmd_MoveWithParent},
      {32, Cmd_Sub},
      {33, Cmd_SubLimit},
      {34, Cmd_SpawnOffset3DUp},
      {35, Cmd_KeepInside},
      {36, Cmd_ChangeScene},
      {37, Cmd_Quit},
      {39, Cmd_IfNotEqual},
      {40, Cmd_IfEqual},
      {41, Cmd_IfGreater},
      {42, Cmd_IfLess},
      {43, Cmd_IfGreaterEqual},
      {44, Cmd_IfLessEqual},
      {45, Cmd_TowardZero},
      {46, Cmd_AimAt},
      {47, Cmd_AddRandom},
      {48, Cmd_SetDirSpeed256},
      {49, Cmd_AddSpeedDir256L},
      {51, Cmd_InputMove8Scaled},
      {54, Cmd_LinkAnimation},
      {55, Cmd_AngleTo256},
      {56, Cmd_SetDirSpeed128},
      {57, Cmd_AddSpeedDir128},
      {58, Cmd_AngleTo128},
      {59, Cmd_SetDirSpeed64},
      {60, Cmd_AddSpeedDir64},
      {61, Cmd_AngleTo64},
      {62, Cmd_SetDirSpeed32},
      {63, Cmd_AddSpeedDir32},
      {64, Cmd_AngleTo32},
      {65, Cmd_SetDirSpeed16},
      {66, Cmd_AddSpeedDir16},
      {67, Cmd_AngleTo16},
      {68, Cmd_DecimalDigit},
      {69, Cmd_ShiftRight},
      {70, Cmd_ShiftLeft},
      {71, Cmd_DistanceTo},
      {72, Cmd_IfActive},
      {73, Cmd_Or},
      {74, Cmd_SetVarOn},
      {77, Cmd_SpawnOffsetUp},
      {78, Cmd_PauseEvent},
      {79, Cmd_ResumeEvent},
      {80, Cmd_AnimForwardLoop},
      {81, Cmd_AnimForwardOnce},
      {82, Cmd_StopActive},
      {83, Cmd_InputAccelX},
      {84, Cmd_MoveToMouse},
      {85, Cmd_StepForward},
      {86, Cmd_InputMove8},
      {87, Cmd_SpawnOffset3DDown},
      {88, Cmd_SpawnOffsetDown},
      {89, Cmd_CountActive},
      {90, Cmd_MoveAlong256},
      {98, Cmd_Div},
      {104, Cmd_SeedRandom},
      {106, Cmd_PlaceNextAt},
      {107, Cmd_InputChanged},
      {108, Cmd_AnyInput},
      {109, Cmd_Clamp},
      {110, Cmd_VelocityDir16},
      {111, Cmd_AddVelocity},
      {112, Cmd_SetDrawSize},
      {113, Cmd_AddSpeedDir256},
      {114, Cmd_MulAdd},
      {115, Cmd_VelocityDir32},
      {120, Cmd_PlaceOnParent},
      {121, Cmd_GetParentVelocity},
      {122, Cmd_GetCombinedVelocity},
      {123, Cmd_SpawnFan},
      {125, Cmd_TurnAndAccelerate},
      {126, Cmd_IfInRange},
      {127, Cmd_CallScriptInRange},
      {134, Cmd_SetPosition},
      {135, Cmd_SetVelocity},
      {141, Cmd_Abs},
      {143, Cmd_VelocityDir8},
      {144, Cmd_SpawnAtSelf},
      {146, Cmd_KeyMove4},
      {147, Cmd_JoyBMove4},
      {148, Cmd_JoyAMove4},
      {149, Cmd_KeyMove8},
      {150, Cmd_JoyBMove8},
      {151, Cmd_JoyAMove8},
      {152, Cmd_KeyAccelX},
      {153, Cmd_JoyBAccelX},
      {154, Cmd_JoyAAccelX},
      {158, Cmd_PadMove4},
      {159, Cmd_PadMove8},
      {160, Cmd_PadAccelX},
      {161, Cmd_GetPadDirection},
      {162, Cmd_IfPadDirection},
      {163, Cmd_IfPadButton},
      {164, Cmd_KeyScan},
      {165, Cmd_KeyBranch},
      {166, Cmd_PadAssignButton},
      {179, Cmd_AnimStep},
      {180, Cmd_WakeRangeUp},
      {181, Cmd_WakeRangeDown},
      {184, Cmd_ArraySet},
      {185, Cmd_ArraySetAt},
      {186, Cmd_ArrayGet},
      {187, Cmd_GetDateTime},
      {193, Cmd_Mod},
      {194, Cmd_Sin256},
      {195, Cmd_Cos256},
      {197, Cmd_SetSourceRect},
      {198, Cmd_Nop},
      {201, Cmd_PerspectiveZoom},
      {202, Cmd_FollowLinked},
      {204, Cmd_Sin4096},
      {205, Cmd_Cos4096},
      {206, Cmd_CallScriptIf},
      {207, Cmd_SetDirSpeed4096},
      {208, Cmd_AddSpeed4096},
      {209, Cmd_AngleTo4096},
      {213, Cmd_RandomBetween},
      {217, Cmd_Cycle},
      {223, Cmd_DistanceToLine},
      {224, Cmd_MoveAlong4096},
      {225, Cmd_AnimBackLoop},
      {226, Cmd_AnimBackOnce},
      {230, Cmd_Nop},
      {231, Cmd_PlaceOnParentOrigin},
      {232, Cmd_StateFromParent},
      {233, Cmd_IfStopped},
      {234, Cmd_IfRemoved},
      {235, Cmd_Nop},
      {236, Cmd_ShowWithParent},
      {237, Cmd_SetEventByte},
      {238, Cmd_SetAnimation},
      {239, Cmd_PadLearn},
      {242, Cmd_PadAssign},
      {257, Cmd_PathStep},
      {258, Cmd_AddMotionOf},
      {261, Cmd_LoopVar},
      {262, Cmd_IfInRangeVar},
      {264, Cmd_PauseRange},
      {265, Cmd_ResumeRange},
      {266, Cmd_ClearInput},
      {269, Cmd_Sin},
      {270, Cmd_Cos},
      {271, Cmd_Tan},
      {272, Cmd_Asin},
      {273, Cmd_Acos},
      {274, Cmd_Atan},
      {275, Cmd_Atan2},
      {276, Cmd_Radians},
      {277, Cmd_Degrees},
      {278, Cmd_Hypot},
      {279, Cmd_Sqrt},
      {280, Cmd_Pow},
      {281, Cmd_Exp},
      {282, Cmd_Log},
      {283, Cmd_Log10},
      {284, Cmd_Ceil},
      {285, Cmd_Floor},
      {286, Cmd_Max},
      {287, Cmd_Min},
      {288, Cmd_Sign},
      {290, Cmd_IfBitsSet},
      {291, Cmd_IfBitsClear},
      {292, Cmd_CeilMultiple},
      {293, Cmd_FloorMultiple},
      {294, Cmd_SetInt},
  };
  // The reference stays valid after the return because the map is static.
  return kBuilt;
}

// The comparison works in both directions. Number 4 has an entry, so its slot must hold Cmd_If;
// number 2 has none, so its slot must hold UnbuiltCommand. A newly registered command therefore
// fails here until its number is added to the map, and a map entry fails until the command is
// registered.
TEST(ScriptCommandNumbers, EveryNumberHoldsItsListedHandlerOrTheEmptyOne) {
  ScriptFixture f;
  const auto& built = BuiltCommands();
  // The bound is exclusive, and a map key outside 0 to kCommandCount - 1 would never be looked up,
  // so an entry with too large a number would go unnoticed.
  for (int n = 0; n < kCommandCount; ++n) {
    const CommandFn fn = f.e.runtime.commands.Slot(n);
    // Null is what Slot returns for a number outside the table, so a slot inside it must hold a
    // function even when its command is not built. The assertion ends the test at the first null
    // slot and prints its number.
    ASSERT_NE(fn, nullptr) << n;
    // The skip comes after the null check, so slot 13 still has to hold some handler. Which one is
    // left to the next test.
    if (n == 13) continue;
    const auto it = built.find(n);
    EXPECT_EQ(fn, it != built.end() ? it->second : &UnbuiltCommand) << n;
  }
  // The first number past the end and the number below zero are the two edges of the valid range,
  // and both must give null instead of a neighbouring entry.
  EXPECT_EQ(f.e.runtime.commands.Slot(kCommandCount), nullptr);
  EXPECT_EQ(f.e.runtime.commands.Slot(-1), nullptr);
}

// The same slot is read before and after a device appears, with the table registered again in
// between.
TEST(ScriptCommandNumbers, SoundRestartIsRegisteredOnlyWithASoundDevice) {
  ScriptFixture f;
  // Without a device the slot holds the do-nothing command and not UnbuiltCommand, which is why
  // the walk above cannot treat 13 as an ordinary number without an entry.
  EXPECT_EQ(f.e.runtime.commands.Slot(13), &Cmd_Nop);
  // The flag has to be set before the registration below, because the handler for 13 is chosen
  // while the table is being filled.
  f.e.sound.deviceExists = true;
  // Registering again on the same runtime must replace a slot that is already filled: 13 goes from
  // Cmd_Nop to Cmd_SoundRestart.
  RegisterCommands(f.e);
  EXPECT_EQ(f.e.runtime.commands.Slot(13), &Cmd_SoundRestart);
}

}  // namespace
}  // namespace tsl::test
