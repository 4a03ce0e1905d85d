// Presented frames as the test host keeps them: 8-bit RGB at back-buffer size, 16-bit pixels
// widened by bit replication (r8 = r5 << 3 | r5 >> 2) so the raw value can be recovered.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host.h"

namespace plat {

struct RgbFrame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3, rows top-down
};

// False when the view does not describe a readable buffer (no pixels, sizes or pitch too small).
bool CaptureFrame(const FrameView& view, RgbFrame& out);

// The frame as a PNG file image; empty on failure.
std::vector<uint8_t> EncodePng(const RgbFrame& frame);

}  // namespace plat
