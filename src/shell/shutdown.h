// The three ways a run ends: releasing the game, shutting the library layers down and closing the
// main window, and restarting in another window mode or colour depth.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Frees what the game holds across scenes; once.
void ReleaseGame(Engine& e);
// ReleaseGame, then the library layers; posts the close message unless the window procedure is
// already closing. Once; returns 1.
int Shutdown(Engine& e);
// colorRequest: 0 keep, 1 16-bit, 2 32-bit; modeRequest: 0 keep, else a window-mode number.
// Goes on only once the temporary state has been written.
void Restart(Engine& e, int colorRequest, int modeRequest);

}  // namespace tsl
