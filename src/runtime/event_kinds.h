// The event-kind table: the per-frame routine of each event kind.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Kind 1: runs the move-kind routine of the character.
void UpdateCharacterEvent(Engine& e, int ev);

// Fills the 17 slots once at start-up.
void RegisterEventKindRoutines(Engine& e);

}  // namespace tsl
