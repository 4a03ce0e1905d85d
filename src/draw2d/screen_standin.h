// The 2D screen until the 2D drawing lands: a back buffer of plain pixels, presented whole, and
// the screen set-up's progress lines shown as frames without text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine_fwd.h"

namespace tsl {

struct ScreenStandIn {
  std::vector<uint8_t> pixels;  // rows of `pitch` bytes; empty: no back buffer
  int width = 0;
  int height = 0;
  int pitch = 0;
  int bitsPerPixel = 16;
  int nextObject = 1;  // draw objects are only numbered
};

}  // namespace tsl
