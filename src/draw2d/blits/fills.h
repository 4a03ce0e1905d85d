// Colour fills of the back buffer and of draw objects. Each returns the fill's result, which no
// caller needs to test.
#pragma once

#include <cstdint>

#include "engine_fwd.h"
#include "platform/surfaces.h"

namespace tsl::vnDraw {

// The whole render target := 0.
plat::SurfaceResult ClearBackBuffer(Engine& e);
// The game-screen rectangle of the render target := the colour word as surface value.
plat::SurfaceResult FillScreen(Engine& e, uint16_t colour);
// The whole render target := the screen format's white.
plat::SurfaceResult FillBackBufferWhite(Engine& e);
// The whole surface of a draw object := 0.
plat::SurfaceResult ClearObject(Engine& e, int object);

}  // namespace tsl::vnDraw
