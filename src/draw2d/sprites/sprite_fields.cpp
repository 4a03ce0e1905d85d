#include "draw2d/sprites/sprite_fields.h"

#include "core/float_to_int.h"
#include "engine.h"
#include "runtime/event_array.h"

namespace tsl {
namespace {

// Entry `index` of SceneImageSlots; the image number comes from scripts, so one outside the
// scene's images finds nothing.
int ImageSlot(Engine& e, int32_t image, bool software) {
  const LoaderState& l = e.shell.loader;
  const int32_t n = l.ImageTableSize();
  if (image < 0 || image >= n) return -1;
  const size_t at = static_cast<size_t>(image) + (software ? static_cast<size_t>(n) : 0);
  return l.imageSlots[at];
}

}  // namespace

CharacterBody* SpriteBody(Engine& e, int ev) {
  EventRecord* r = EventAt(e, ev);
  return r != nullptr ? &r->body.character : nullptr;
}

int DisplayCopy(Engine& e, int32_t image) {
  return ImageSlot(e, image, false);
}

int SoftwareCopy(Engine& e, int32_t image) {
  return ImageSlot(e, image, true);
}

int KernelAngle(Engine& e, CharacterBody& c) {
  const AngleResolution& r = e.shell.angles.resolution;
  c.dAngle &= r.mask;
  // Single precision: the units are whole numbers and no decimal constant takes part.
  float a = 360.0f - static_cast<float>(c.dAngle) / static_cast<float>(r.units) * 360.0f;
  if (a == 360.0f) a = 0.0f;
  return TruncToInt(a);
}

}  // namespace tsl
