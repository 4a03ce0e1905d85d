// Confining the cursor to the game's screen and freeing it, with the confinement flag the sMse_IS
// variable reads.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Full screen: the screen rectangle; a window: its client area. Flag 1.
void ConfineCursor(Engine& e);
// Frees the cursor; flag 0.
void FreeCursor(Engine& e);

}  // namespace tsl
