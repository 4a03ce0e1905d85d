// Map files: a 32-byte header, W x H cell bytes row by row, an attribute flag and, with flag 1,
// a table of 256 attribute records, one per cell value.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine_fwd.h"

namespace tsl {

struct MapAttribute {
  int32_t kind;
  int32_t numerator;
  int32_t denominator;
  float offset;
};
static_assert(sizeof(MapAttribute) == 16);

struct MapObject {
  int32_t width = 0;  // in cells
  int32_t height = 0;
  std::vector<uint8_t> cells;  // width x height bytes, row by row
  int32_t cellSize = 0;        // in pixels
  int32_t tileSetImage = 0;    // scene image number
  int32_t tilesPerRow = 0;
  int32_t outsideValue = 0;  // cell value outside the map
  int32_t areaWidth = 0;     // the map event's extent for the area commands, in cells
  int32_t areaHeight = 0;
  int32_t attributeFlag = 0;  // as read; the table is filled only when it was 1
  std::array<MapAttribute, 256> attributes{};
};

// No map may have more cells than this.
inline constexpr int64_t kMaxMapCells = int64_t{64} << 20;

// Reads a map file. One that cannot be opened, or whose header or cells are cut short or whose
// size is negative or absurd, gives a warning, the quit flag and the empty map (all words 0, one
// cell byte, no table). A file ending before the flag, or a table cut short, gives flag 0.
MapObject LoadMapFile(Engine& e, std::string_view name);

}  // namespace tsl
