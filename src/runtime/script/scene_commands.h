// The commands that clear the screen, change the scene and end the program.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void Cmd_ClearScreen(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 12
void Cmd_ChangeScene(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 36
void Cmd_Quit(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 37

}  // namespace tsl
