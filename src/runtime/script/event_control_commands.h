// The commands that change which events live and how: ranges of states, pause and resume,
// re-initialisation, search and count, spawning stopped characters, and parent-linked state.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Commands 9 to 11 share their operands: p1 or variable p3 is the first event, variable p4 the
// last, and a nonzero p2 also resets.
void RemoveEvents(Engine& e, int ev, int p1, int p2, int p3, int p4);           // 9
void StopEvents(Engine& e, int ev, int p1, int p2, int p3, int p4);             // 10
void ActivateEvents(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 11
void Cmd_InitEvent(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 17
// Both searches take p1..p2 as plain numbers, look at characters only and answer with the lowest
// match in cRetVal.
void Cmd_FindRemoved(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 24
void Cmd_FindStopped(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 25
// Up and Down differ only in the search order, which decides who is chosen when the limit p3 is
// smaller than the number of stopped characters.
void Cmd_SpawnOffset3DUp(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 34
void Cmd_SpawnOffsetUp(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 77
void Cmd_PauseEvent(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 78
void Cmd_ResumeEvent(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 79
// Takes the lowest active characters first, at most p3 of them; a nonzero p4 also clears cScrCnt.
void Cmd_StopActive(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 82
void Cmd_SpawnOffset3DDown(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 87
void Cmd_SpawnOffsetDown(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 88
void Cmd_CountActive(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 89
void Cmd_SpawnFan(Engine& e, int ev, int p1, int p2, int p3, int p4);           // 123
// Considers only characters whose cParent is 0 and copies no depth.
void Cmd_SpawnAtSelf(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 144
void Cmd_WakeRangeUp(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 180
void Cmd_WakeRangeDown(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 181
// Copies the parent's state as it is, removal included.
void Cmd_StateFromParent(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 232
void Cmd_ShowWithParent(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 236
void Cmd_SetEventByte(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 237
// Range ends are p1 and p2, or variables p3 and p4.
void Cmd_PauseRange(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 264
void Cmd_ResumeRange(Engine& e, int ev, int p1, int p2, int p3, int p4);        // 265

// Sets the handlers above into e.runtime.commands.
void RegisterEventControlCommands(Engine& e);

}  // namespace tsl
