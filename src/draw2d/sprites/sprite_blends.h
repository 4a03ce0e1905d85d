// The 1 : 1 software blends of the sprite kinds, chosen by rule and colour depth.
#pragma once

#include "draw2d/kernels/pixel_view.h"
#include "engine_fwd.h"

namespace tsl {

enum class SpriteBlend { Alpha, Half, Add, AddSat };

// The blend's 32-bit kernel call when bits is 32, else its 16-bit twin; f is used by Alpha and Add.
int RunSpriteBlend(Engine& e, SpriteBlend blend, int bits, int x, int y, float f, int object,
                   kernels::Rect source);

}  // namespace tsl
