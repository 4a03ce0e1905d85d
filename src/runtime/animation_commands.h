// The script commands that drive animation and the drawn source rectangle.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void Cmd_LinkAnimation(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 54
void Cmd_AnimForwardLoop(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 80
void Cmd_AnimForwardOnce(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 81
void Cmd_SetDrawSize(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 112
void Cmd_AnimStep(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 179
void Cmd_SetSourceRect(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 197
void Cmd_AnimBackLoop(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 225
void Cmd_AnimBackOnce(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 226
void Cmd_SetAnimation(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 238

// Stores the commands above at their numbers in the command table.
void RegisterAnimationCommands(Engine& e);

}  // namespace tsl
