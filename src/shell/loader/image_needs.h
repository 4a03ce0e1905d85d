// Which copies of each scene image (display, system memory, texture) the scene's events need.
#pragma once

#include "engine_fwd.h"

namespace tsl {

// Adds to the image-need flags the needs of every event of the array, whatever its state. An
// image number or map number outside its table adds nothing.
void ComputeImageNeeds(Engine& e);

}  // namespace tsl
