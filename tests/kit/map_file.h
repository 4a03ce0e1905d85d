// Map files: eight int32 of header, W x H cell bytes, an int32 attribute flag and, when the flag
// is 1, a table of 256 16-byte attribute records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "kit/bytes.h"

namespace kit {

struct MapAttribute {
  int32_t kind = 0;
  int32_t numerator = 0;
  int32_t denominator = 0;
  float offset = 0;
};

inline constexpr size_t kMapHeaderSize = 32;
inline constexpr size_t kMapAttributeTableSize = 4096;

struct MapFile {
  int32_t width = 0;  // in cells
  int32_t height = 0;
  int32_t cellSize = 32;  // pixels
  int32_t tileSet = 0;    // scene image number
  int32_t tilesPerRow = 1;
  int32_t outside = 0;  // cell value outside the map
  int32_t areaWidth = 0;
  int32_t areaHeight = 0;
  std::vector<uint8_t> cells;       // row by row, written as given (its size is not checked)
  std::optional<int32_t> flag = 0;  // nullopt: the file ends after the cells
  std::optional<std::array<MapAttribute, 256>> attributes;  // written after the flag when set

  // Sets cells to W x H copies of `fill`.
  static MapFile Filled(int32_t width, int32_t height, uint8_t fill);
  MapFile& cell(int32_t x, int32_t y, uint8_t value);                   // outside the map throws
  MapFile& withAttributes(const std::array<MapAttribute, 256>& table);  // and flag 1

  Bytes header() const;          // the 32 bytes
  Bytes attributeTable() const;  // 4096 bytes, zeros when none
  Bytes bytes() const;
};

}  // namespace kit
