// The sound command that the command table registers only when the sound device is ready.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void Cmd_SoundRestart(Engine& e, int ev, int p1, int p2, int p3, int p4);  // 13

}  // namespace tsl
