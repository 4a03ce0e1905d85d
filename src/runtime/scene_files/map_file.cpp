/*
 * Reads a map strictly in file order: eight header words, the cells, a flag and perhaps the
 * attribute table. A failure up to the end of the cells goes through Refuse, which reports it and
 * hands back the empty map. After that the map is usable, so a short file only costs it the table.
 */
#include "runtime/scene_files/map_file.h"

#include <cstring>

#include "runtime/scene_files/file_failure.h"
#include "runtime/scene_files/file_reading.h"

namespace tsl {
namespace {

// "マップファイルが開けませんでした。\nアプリケーションを終了します。"
constexpr char kMapFailure[] =
    "\x83\x7d\x83\x62\x83\x76\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x8a\x4a\x82\xaf\x82\xdc"
    "\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd\x81\x42\n"
    "\x83\x41\x83\x76\x83\x8a\x83\x50\x81\x5b\x83\x56\x83\x87\x83\x93\x82\xf0\x8f\x49\x97\xb9"
    "\x82\xb5\x82\xdc\x82\xb7\x81\x42";

MapObject EmptyMap() {
  MapObject m;
  m.cells.assign(1, 0);
  return m;
}

MapObject Refuse(Engine& e) {
  ReportFileFailure(e, kMapFailure);
  return EmptyMap();
}

}  // namespace

MapObject LoadMapFile(Engine& e, std::string_view name) {
  FileHandle f = OpenDataFile(e, name);
  if (!f) return Refuse(e);
  int32_t header[8];
  for (int32_t& word : header) {
    if (!ReadInt32(f.get(), word)) return Refuse(e);
  }
  MapObject m;
  m.width = header[0];
  m.height = header[1];
  m.cellSize = header[2];
  m.tileSetImage = header[3];
  m.tilesPerRow = header[4];
  m.outsideValue = header[5];
  m.areaWidth = header[6];
  m.areaHeight = header[7];
  if (m.width < 0 || m.height < 0) return Refuse(e);
  // Signs are checked first because two negative sizes would multiply to a positive count. The
  // 64-bit product keeps 65536 x 65536 at 4294967296, which the cap refuses, where 32 bits would
  // wrap.
  const int64_t cells = int64_t{m.width} * m.height;
  // The cells are checked against the file before they are allocated.
  const int64_t remaining = RemainingBytes(f.get());
  // A negative remaining count skips only the comparison with the file; the cap still bounds the
  // allocation.
  if (cells > kMaxMapCells || (remaining >= 0 && cells > remaining)) return Refuse(e);
  m.cells.assign(static_cast<size_t>(cells), 0);
  if (!ReadBytes(f.get(), m.cells.data(), m.cells.size())) return Refuse(e);

  int32_t flag = 0;
  if (!ReadInt32(f.get(), flag)) return m;
  m.attributeFlag = flag;
  if (flag != 1) return m;
  for (MapAttribute& a : m.attributes) {
    int32_t words[4];
    for (int32_t& word : words) {
      if (!ReadInt32(f.get(), word)) {
        // Records read before the cut are cleared too, so no partial table stays behind.
        m.attributeFlag = 0;
        m.attributes = {};
        return m;
      }
    }
    a.kind = words[0];
    a.numerator = words[1];
    a.denominator = words[2];
    std::memcpy(&a.offset, &words[3], sizeof a.offset);
  }
  return m;
}

}  // namespace tsl
