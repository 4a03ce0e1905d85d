// The random value commands and the seed of the engine's generator.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void Cmd_Random(Engine& e, int ev, int p1, int p2, int p3, int p4);         // 18
void Cmd_AddRandom(Engine& e, int ev, int p1, int p2, int p3, int p4);      // 47
void Cmd_SeedRandom(Engine& e, int ev, int p1, int p2, int p3, int p4);     // 104
void Cmd_RandomBetween(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 213

}  // namespace tsl
