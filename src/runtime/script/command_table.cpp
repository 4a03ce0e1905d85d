/*
 * Builds the table that maps a script line's command number to its handler. Handlers share one
 * signature: the engine, the index of the running event and four operands. The table is first
 * filled with a handler that does nothing, then overlaid from the list here and by the register
 * functions of the other command groups.
 */
#include "runtime/script/command_table.h"

#include "engine.h"
#include "runtime/animation_commands.h"
#include "runtime/route/route_commands.h"
#include "runtime/script/comparison_commands.h"
#include "runtime/script/direction_speed_commands.h"
#include "runtime/script/event_control_commands.h"
#include "runtime/script/flow_commands.h"
#include "runtime/script/input_commands.h"
#include "runtime/script/motion_commands.h"
#include "runtime/script/scene_commands.h"
#include "runtime/script/script_interpreter.h"
#include "runtime/script/sound_commands.h"
#include "runtime/script/value_commands.h"
#include "runtime/script/value_more_commands.h"

namespace tsl {

namespace {

struct Entry {
  int number;
  CommandFn fn;
};

// The numbers have gaps and their order carries no meaning, since each entry is stored under its
// own number. Several numbers share Cmd_Nop.
constexpr Entry kCommands[] = {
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
    {72, Cmd_IfActive},
    {98, Cmd_Div},
    {126, Cmd_IfInRange},
    {127, Cmd_CallScriptInRange},
    {198, Cmd_Nop},
    {206, Cmd_CallScriptIf},
    {230, Cmd_Nop},
    {233, Cmd_IfStopped},
    {234, Cmd_IfRemoved},
    {235, Cmd_Nop},
    {261, Cmd_LoopVar},
    {262, Cmd_IfInRangeVar},
    {290, Cmd_IfBitsSet},
    {291, Cmd_IfBitsClear},
};

}  // namespace

void UnbuiltCommand(Engine&, int, int, int, int, int) {}

void RegisterCommands(Engine& e) {
  auto& t = e.runtime.commands;
  // Filling has to come first, as it would wipe out handlers set before it.
  t.Fill(UnbuiltCommand);
  for (const Entry& c : kCommands) t.Set(c.number, c.fn);
  // Restarting a sound needs the device as it is at this moment.
  t.Set(13, e.sound.deviceExists ? Cmd_SoundRestart : Cmd_Nop);
  // Each group sets its own numbers; the direction and speed group, for example, puts Cmd_AimAt at
  // 46.
  RegisterAnimationCommands(e);
  RegisterRouteCommands(e);
  RegisterValueMoreCommands(e);
  RegisterEventControlCommands(e);
  RegisterInputCommands(e);
  RegisterMotionCommands(e);
  RegisterDirectionSpeedCommands(e);
}

}  // namespace tsl
