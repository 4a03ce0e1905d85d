// The demo's pictures, drawn in code: a tile set and three sprite sheets of 32x32 frames in one
// row. Black (0, 0, 0) is the transparent colour, so every drawn pixel keeps at least 1 in each
// channel.
#pragma once

#include <cstddef>  // kit/images.h needs size_t

#include "kit/images.h"

namespace demo {

kit::RgbImage
DrawTileSet();  // kTileKinds tiles: water, grass, meadow, sand, bricks, flowers, frame
kit::RgbImage DrawBallSheet();  // a striped ball turning a quarter of its stripe period a frame
kit::RgbImage DrawStarSheet();  // a five-pointed star turning 18 degrees a frame
kit::RgbImage DrawGlowSheet();  // a round glow pulsing in size

}  // namespace demo
