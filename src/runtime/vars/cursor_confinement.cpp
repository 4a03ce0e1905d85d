/*
 * Hands confining and freeing the cursor to the input layer's vnSystem functions.
 */
#include "runtime/vars/cursor_confinement.h"

#include "shell/input/input_layer.h"

namespace tsl {

void ConfineCursor(Engine& e) {
  vnSystem::ClipMouse(e);
}

void FreeCursor(Engine& e) {
  vnSystem::ReleaseCursorClip(e);
}

}  // namespace tsl
