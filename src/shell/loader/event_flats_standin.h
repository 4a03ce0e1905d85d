// The events' 3D flats, until the 3D drawing lands: with no device no flat is ever made.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Makes the flat of every event that draws in 3D.
void CreateEventFlats(Engine& e);
// Releases every flat the scene made, and the table of them.
void ReleaseEventFlats(Engine& e);

}  // namespace tsl
