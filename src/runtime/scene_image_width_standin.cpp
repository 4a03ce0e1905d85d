// Stands in for the scene's image slots until the loader and the draw objects land: no scene image
// exists.
#include "runtime/scene_image_width.h"

namespace tsl {

bool SceneImageWidth(Engine&, int, int&) {
  return false;
}

}  // namespace tsl
