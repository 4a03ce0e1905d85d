// Width of scene image `image`: of its display copy, else its texture, else its software copy.
// Returns false when the scene has none of them.
#pragma once

#include "engine_fwd.h"

namespace tsl {

bool SceneImageWidth(Engine& e, int image, int& width);

}  // namespace tsl
