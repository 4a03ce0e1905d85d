// The "MAIN" icon: a teal tile with rounded corners carrying a white diamond over a darker one,
// drawn by rule rather than stored, 32 x 32 pixels with alpha.
#include <cstdlib>

#include "resources/resources.h"

namespace tsl::resources {

namespace {

constexpr int kSide = 32;
constexpr int kCornerRadius = 6;

bool InsideRoundedTile(int x, int y) {
  const int cx = x < kCornerRadius ? kCornerRadius
                                   : (x >= kSide - kCornerRadius ? kSide - 1 - kCornerRadius : x);
  const int cy = y < kCornerRadius ? kCornerRadius
                                   : (y >= kSide - kCornerRadius ? kSide - 1 - kCornerRadius : y);
  const int dx = x - cx;
  const int dy = y - cy;
  return dx * dx + dy * dy <= kCornerRadius * kCornerRadius;
}

// Distance from the tile's centre in the diamond metric, doubled so the centre lies on pixels.
int DiamondDistance(int x, int y, int offset) {
  return std::abs(2 * x + 1 - kSide - offset) + std::abs(2 * y + 1 - kSide - offset);
}

}  // namespace

DibImage MainIcon() {
  DibImage image = *MakeDibImage(kSide, kSide, 32);
  for (int y = 0; y < kSide; ++y) {
    uint8_t* row = image.TopRow(y);
    for (int x = 0; x < kSide; ++x) {
      uint8_t* p = row + 4 * x;
      if (!InsideRoundedTile(x, y)) continue;  // transparent
      RgbQuad c{0x8C, 0x7A, 0x1F, 0xFF};       // teal (blue, green, red, alpha)
      if (DiamondDistance(x, y, 4) <= 26) c = RgbQuad{0x4A, 0x3C, 0x10, 0xFF};
      if (DiamondDistance(x, y, 0) <= 24) c = RgbQuad{0xF4, 0xF4, 0xF4, 0xFF};
      p[0] = c.blue;
      p[1] = c.green;
      p[2] = c.red;
      p[3] = c.reserved;
    }
  }
  return image;
}

}  // namespace tsl::resources
