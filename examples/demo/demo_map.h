// The demo's tile map: 40 x 30 cells of 32 pixels (twice the screen each way) in rings of water,
// grass, meadow and sand inside a brick wall, with flower beds and brick pillars.
#pragma once

#include "kit/map_file.h"

namespace demo {

inline constexpr int kMapWidth = 40;
inline constexpr int kMapHeight = 30;

kit::MapFile DemoMap();

}  // namespace demo
