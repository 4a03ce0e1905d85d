// Registers the value commands beyond assignment and the four basic operations.
#pragma once

#include "engine_fwd.h"

namespace tsl {

void RegisterValueMoreCommands(Engine& e);

}  // namespace tsl
