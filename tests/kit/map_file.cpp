/*
 * Builds map files in memory: Filled() sets up the size and cells, cell() and withAttributes()
 * change them in a chain, and bytes() joins header, cells, flag and table.
 */
#include "kit/map_file.h"

#include <stdexcept>

namespace kit {

MapFile MapFile::Filled(int32_t width, int32_t height, uint8_t fill) {
  MapFile m;
  m.width = width;
  m.height = height;
  m.areaWidth = width;
  m.areaHeight = height;
  m.cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
  return m;
}

MapFile& MapFile::cell(int32_t x, int32_t y, uint8_t value) {
  const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  // A negative x or y has already wrapped to a huge unsigned value in `at`, which is not used
  // before this test. The last condition covers cells resized by hand to fewer than width *
  // height.
  if (x < 0 || y < 0 || x >= width || y >= height || at >= cells.size())
    throw std::out_of_range("kit: cell outside the map");
  cells[at] = value;
  return *this;
}

MapFile& MapFile::withAttributes(const std::array<MapAttribute, 256>& table) {
  attributes = table;
  flag = 1;
  return *this;
}

Bytes MapFile::header() const {
  ByteWriter w;
  w.i32(width).i32(height).i32(cellSize).i32(tileSet).i32(tilesPerRow).i32(outside);
  w.i32(areaWidth).i32(areaHeight);
  return w.take();
}

Bytes MapFile::attributeTable() const {
  ByteWriter w;
  if (!attributes) return w.zeros(kMapAttributeTableSize).take();
  for (const MapAttribute& a : *attributes)
    w.i32(a.kind).i32(a.numerator).i32(a.denominator).f32(a.offset);
  return w.take();
}

Bytes MapFile::bytes() const {
  ByteWriter w;
  w.bytes(header()).bytes(cells);
  // Flag and table are tested separately, so a table set directly is written even when the flag is
  // 0 or absent.
  if (flag) w.i32(*flag);
  if (attributes) w.bytes(attributeTable());
  return w.take();
}

}  // namespace kit
