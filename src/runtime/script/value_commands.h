// The first value commands: assignment, possibly to another event, and the four basic operations.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void Cmd_SetVar(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 6
void Cmd_Add(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 14
void Cmd_Mul(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 15
void Cmd_Sub(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 32
void Cmd_Div(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 98

}  // namespace tsl
