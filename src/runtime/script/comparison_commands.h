// The comparisons of a variable with a variable or a literal, and the bit tests. True jumps to
// p4, or with p4 0 sets cRetVal to 1; false sets cRetVal to 0 only when p4 is 0.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void Cmd_IfNotEqual(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 39
void Cmd_IfEqual(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 40
void Cmd_IfGreater(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 41
void Cmd_IfLess(Engine& e, int ev, int p1, int p2, int p3, int p4);          // 42
void Cmd_IfGreaterEqual(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 43
void Cmd_IfLessEqual(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 44
void Cmd_IfBitsSet(Engine& e, int ev, int p1, int p2, int p3, int p4);       // 290
void Cmd_IfBitsClear(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 291

}  // namespace tsl
