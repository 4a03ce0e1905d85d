// State of 3D drawing (the device and the flats come with the 3D subsystem).
#pragma once

#include <cstdint>

namespace tsl {

// The one pixel format of every texture draw object: its bit count and, for each channel, the
// mask, the mask moved down to bit 0 and that shift. Index -1 while no format was chosen.
struct TextureFormat {
  int32_t index = -1;
  int32_t bitCount = 0;
  uint32_t redMask = 0, greenMask = 0, blueMask = 0, alphaMask = 0;
  uint32_t redMax = 0, greenMax = 0, blueMax = 0, alphaMax = 0;
  uint16_t redShift = 0, greenShift = 0, blueShift = 0, alphaShift = 0;
};

// What the device asks of texture surfaces. The size limits also bound every blank draw object,
// with or without a device, so they hold the device's range from the start.
struct TextureCaps {
  bool managed = false;     // the device rasterises in hardware: managed textures
  bool powerOfTwo = false;  // sides must be powers of two
  bool square = false;      // width and height must be equal
  uint32_t minWidth = 1, maxWidth = 8192;
  uint32_t minHeight = 1, maxHeight = 8192;
};

struct Draw3dState {
  bool deviceExists = false;  // no device until the rasteriser exists
  TextureFormat textureFormat;
  TextureCaps textureCaps;
};

}  // namespace tsl
