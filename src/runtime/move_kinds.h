// The move-kind table: how a character (or layer) moves each frame, by its move-kind word.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void MovePathOnly(Engine& e, int ev);      // 0
void MoveRunScript(Engine& e, int ev);     // 1
void MoveFollowMouse(Engine& e, int ev);   // 2
void RunEventScript(Engine& e, int ev);    // 3
void MoveAnimOnce(Engine& e, int ev);      // 6
void MoveAnimLoop(Engine& e, int ev);      // 8
void MoveFollowParent(Engine& e, int ev);  // 10

// Fills the 12 slots once at start-up; the paused kinds 4, 5, 7, 9 and 11 do nothing.
void RegisterMoveKinds(Engine& e);

}  // namespace tsl
