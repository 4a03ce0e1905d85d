// The input commands: branches on pads and keys, velocities and horizontal acceleration from the
// arrow keys, the pads or the combined input, change detection, key scans, pad button mapping.
#pragma once

#include <cstdint>

#include "engine_fwd.h"

namespace tsl {

void Cmd_InputMove4(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 21
void Cmd_InputMove8Scaled(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 51
void Cmd_InputAccelX(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 83
void Cmd_InputMove8(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 86
void Cmd_AnyInput(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 108
void Cmd_KeyMove4(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 146
void Cmd_JoyBMove4(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 147
void Cmd_JoyAMove4(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 148
void Cmd_KeyMove8(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 149
void Cmd_JoyBMove8(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 150
void Cmd_JoyAMove8(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 151
void Cmd_KeyAccelX(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 152
void Cmd_JoyBAccelX(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 153
void Cmd_JoyAAccelX(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 154
void Cmd_PadMove4(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 158
void Cmd_PadMove8(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 159
void Cmd_PadAccelX(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 160
void Cmd_GetPadDirection(Engine& e, int ev, int p1, int p2, int p3, int p4);   // 161
void Cmd_IfPadDirection(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 162
void Cmd_IfPadButton(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 163
void Cmd_KeyScan(Engine& e, int ev, int p1, int p2, int p3, int p4);           // 164
void Cmd_KeyBranch(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 165
void Cmd_PadAssignButton(Engine& e, int ev, int p1, int p2, int p3, int p4);   // 166
void Cmd_PadLearn(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 239
void Cmd_PadAssign(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 242
void Cmd_ClearInput(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 266

// The combined input word: replay flags OR game keys OR pad 1 (Space is not part of it).
int32_t CombinedInputWord(Engine& e);
// Command 107 against the remembered word, which the scene teardown must clear; registered once
// the word has a home in the engine state.
void InputChanged(Engine& e, int ev, int32_t& remembered);
void Cmd_InputChanged(Engine& e, int ev, int p1, int p2, int p3, int p4);

void RegisterInputCommands(Engine& e);

}  // namespace tsl
