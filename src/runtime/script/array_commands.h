// Element access into array groups: runs of consecutive array events read as one array.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void Cmd_ArraySet(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 184
void Cmd_ArraySetAt(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 185
void Cmd_ArrayGet(Engine& e, int ev, int p1, int p2, int p3, int p4);    // 186

}  // namespace tsl
