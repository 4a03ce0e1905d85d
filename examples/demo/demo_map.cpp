/*
 * Fills the map cell by cell from the coordinates alone, testing for wall, then pillar, then ring,
 * so the earlier test wins. Tile values are column numbers in the drawn tile set.
 */
#include "demo_map.h"

#include <cstdlib>

#include "demo_layout.h"

namespace demo {
namespace {

enum Tile : uint8_t { kWater = 1, kGrass, kMeadow, kSand, kBricks, kFlowers, kFrame };

uint8_t CellAt(int x, int y) {
  if (x == 0 || y == 0 || x == kMapWidth - 1 || y == kMapHeight - 1) return kBricks;
  if (x % 10 == 5 && y % 8 == 4) return kBricks;
  // Rings by the distance from the centre, three cells wide.
  const int d = std::abs(2 * x - (kMapWidth - 1)) + std::abs(2 * y - (kMapHeight - 1));
  static constexpr uint8_t kRings[] = {kWater, kGrass, kMeadow, kSand};
  // One cell's step changes d by 2, so 6 spans three cells: at (19, 10) d is 1 + 9 = 10, index 1,
  // grass.
  const uint8_t ring = kRings[(d / 6) % 4];
  if ((ring == kGrass || ring == kMeadow) && (x * 7 + y * 13) % 11 == 0) return kFlowers;
  return ring;
}

}  // namespace

kit::MapFile DemoMap() {
  kit::MapFile map = kit::MapFile::Filled(kMapWidth, kMapHeight, kWater);
  map.cellSize = kCell;
  map.tileSet = kImageTiles;
  map.tilesPerRow = kTileKinds;
  map.outside = kFrame;
  for (int y = 0; y < kMapHeight; ++y) {
    for (int x = 0; x < kMapWidth; ++x) map.cell(x, y, CellAt(x, y));
  }
  return map;
}

}  // namespace demo
