// The value commands that read or write a variable of another event.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void Cmd_GetVarFrom(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 7
void Cmd_SetVarOn(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 74
void Cmd_SetInt(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 294

}  // namespace tsl
