// What the sprite renderers read of an event and of the scene: the character body, the image
// copies of SceneImageSlots, the source rectangle of the current frame, the game-screen size, and
// the blend factor and kernel angle formed from the event's fields.
#pragma once

#include <cstdint>

#include "draw2d/blits/clip_rect.h"
#include "draw2d/kernels/pixel_view.h"
#include "engine_fwd.h"
#include "runtime/event_body.h"

namespace tsl {

// The drawing fields of event ev; null when there is no such record.
CharacterBody* SpriteBody(Engine& e, int ev);

// The draw object of scene image `image`'s display or software copy (0, the Buffer, when that copy
// was not loaded); -1 when the scene has no such image.
int DisplayCopy(Engine& e, int32_t image);
int SoftwareCopy(Engine& e, int32_t image);

// dDrawX1, dDrawY1, dDrawX2, dDrawY2.
inline kernels::Rect FrameSource(const CharacterBody& c) {
  return {c.dDrawX1, c.dDrawY1, c.dDrawX2, c.dDrawY2};
}

// dBlend percent as the kernels' factor: a single-precision product with 0.01f.
inline float BlendFactor(int32_t dBlend) {
  return static_cast<float>(dBlend) * 0.01f;
}

// Masks dAngle with the angle mask (written back) and gives the kernel's whole degrees: the engine
// angle grows clockwise, the kernels turn counter-clockwise.
int KernelAngle(Engine& e, CharacterBody& c);

}  // namespace tsl
