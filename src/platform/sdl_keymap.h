// The SDL backend's keyboard: SDL scancodes (USB usage numbers, as SDL numbers its keys) to
// DirectInput key codes by physical key position. Plain data, so it is testable without SDL.
#pragma once

#include <cstdint>

namespace plat {

// The DirectInput key code of the key with this SDL scancode; 0 for keys that have none and for
// numbers outside SDL's scancode range.
uint8_t DikFromSdlScancode(int scancode);

}  // namespace plat
