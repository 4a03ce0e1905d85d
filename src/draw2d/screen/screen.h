// The screen: set-up at start, the present of each frame, the library layers' error box, and the
// release at shutdown.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine_fwd.h"

namespace tsl::vnDraw {

// Makes the screen and runs the initialisations of the set-up, each after its progress line.
// 1 when the screen exists; 0 on a fatal failure (its reason was shown).
int Screen(Engine& e);
// Brings the back buffer to the window by the vertical-sync mode; returns the present time
// (0 when a vertical-blank wait failed and nothing was shown).
uint32_t Present(Engine& e);
// The window's repaint: the back buffer onto the client area at once, when the screen exists.
void PaintWindow(Engine& e);
// The library layers' error routine: the message alone, the caption, the warning icon.
void ShowError(Engine& e, std::string_view message, std::string_view method);
int GetDesktopDepth(Engine& e);
void GetDesktopSize(Engine& e, int* width, int* height);
// Releases every draw object and the display.
void Shutdown(Engine& e);

}  // namespace tsl::vnDraw
