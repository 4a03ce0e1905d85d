// Width of a scene image: the first copy the scene loaded of it, in the order display copy,
// texture, software copy.
#include "runtime/scene_image_width.h"

#include "draw2d/draw_object_access.h"
#include "engine.h"

namespace tsl {

bool SceneImageWidth(Engine& e, int image, int& width) {
  const LoaderState& l = e.shell.loader;
  const int32_t n = l.ImageTableSize();
  if (image < 0 || image >= n) return false;
  const size_t k = static_cast<size_t>(image);
  int32_t object = l.imageSlots[k];
  if (object == 0 && k < l.textures.size()) object = l.textures[k].object;
  if (object == 0) object = l.imageSlots[static_cast<size_t>(n) + k];
  const DrawObject* o = object != 0 ? ObjectEntry(e, object) : nullptr;
  if (o == nullptr) return false;
  width = o->width;
  return true;
}

}  // namespace tsl
