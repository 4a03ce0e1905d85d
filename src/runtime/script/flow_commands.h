// The flow-control commands: jumps, conditions on variables and event states, loops and the
// conditional calls. A jump to t sets the line counter to t - 1.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void Cmd_Nop(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 0, 27, 198, 230, 235
void Cmd_FirstRun(Engine& e, int ev, int p1, int p2, int p3, int p4);   // 1
void Cmd_If(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 4
void Cmd_Goto(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 5
void Cmd_End(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 8
void Cmd_Loop(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 16
void Cmd_IfActive(Engine& e, int ev, int p1, int p2, int p3, int p4);   // 72
void Cmd_IfInRange(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 126
void Cmd_CallScriptInRange(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 127
void Cmd_CallScriptIf(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 206
void Cmd_IfStopped(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 233
void Cmd_IfRemoved(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 234
void Cmd_LoopVar(Engine& e, int ev, int p1, int p2, int p3, int p4);            // 261
void Cmd_IfInRangeVar(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 262

}  // namespace tsl
