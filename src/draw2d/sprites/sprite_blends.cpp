/*
 * Sends a 1 : 1 blend request to one of eight kernel calls, picked first by rule and then by
 * colour depth, and passes that call's result back unchanged.
 */
#include "draw2d/sprites/sprite_blends.h"

#include "draw2d/kernel_calls.h"

namespace tsl {

int RunSpriteBlend(Engine& e, SpriteBlend blend, int bits, int x, int y, float f, int object,
                   kernels::Rect s) {
  // Any depth other than 32 takes the 16-bit call, so bits is not checked here.
  const bool wide = bits == 32;
  switch (blend) {
    case SpriteBlend::Alpha:
      return wide ? vnDraw::BlitAlpha32(e, x, y, f, object, s.left, s.top, s.right, s.bottom)
                  : vnDraw::BlitAlpha16(e, x, y, f, object, s.left, s.top, s.right, s.bottom);
    case SpriteBlend::Half:
      return wide ? vnDraw::BlitHalf32(e, x, y, object, s.left, s.top, s.right, s.bottom)
                  : vnDraw::BlitHalf16(e, x, y, object, s.left, s.top, s.right, s.bottom);
    case SpriteBlend::Add:
      return wide ? vnDraw::BlitAdd32(e, x, y, f, object, s.left, s.top, s.right, s.bottom)
                  : vnDraw::BlitAdd16(e, x, y, f, object, s.left, s.top, s.right, s.bottom);
    case SpriteBlend::AddSat:
      return wide ? vnDraw::BlitAddSat32(e, x, y, object, s.left, s.top, s.right, s.bottom)
                  : vnDraw::BlitAddSat16(e, x, y, object, s.left, s.top, s.right, s.bottom);
  }
  // Reached only when blend holds none of the four enumerators, since every case returns by
  // itself.
  return 0;
}

}  // namespace tsl
