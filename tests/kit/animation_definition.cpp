/*
 * Lays out an animation definition: image and frame size in the first words of the body, then one
 * last-frame word per animation from offset 0x10.
 */
#include "kit/animation_definition.h"

#include <stdexcept>

namespace kit {

Event AnimationDefinition(const Animations& a) {
  constexpr size_t kFirst = 0x10;
  // (1024 - 16) / 4 = 252 words fit.
  if (a.lastFrames.size() > (kEventBodySize - kFirst) / 4)
    throw std::length_error("kit: too many animations for one definition");
  Event e(kKindAnimation, kStateRemoved);
  e.setInt(0x00, a.image).setInt(0x04, a.frameWidth).setInt(0x08, a.frameHeight);
  size_t at = kFirst;
  for (int32_t last : a.lastFrames) {
    e.setInt(at, last);
    at += 4;
  }
  return e;
}

}  // namespace kit
