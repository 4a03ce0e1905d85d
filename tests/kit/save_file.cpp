/*
 * Serialises save files through ByteWriter. The section functions return finished blocks, tag
 * included, which a caller puts in SaveFile::sections; bytes() appends them unchanged after the
 * trailer.
 */
#include "kit/save_file.h"

namespace kit {

Bytes SaveFile::bytes() const {
  ByteWriter w;
  w.i32(scene);
  for (int32_t g : globals) w.i32(g);
  for (int32_t v : header.words(events.size())) w.i32(v);
  for (const Event& e : events) w.bytes(e.record());
  for (int32_t v : trailer.words()) w.i32(v);
  for (const Bytes& s : sections) w.bytes(s);
  return w.take();
}

Bytes SaveSection(char letter, std::span<const uint8_t> payload) {
  ByteWriter w;
  w.u8('S').u8(static_cast<uint8_t>(letter)).bytes(payload);
  return w.take();
}

// count is written as passed and not compared with the particle bytes.
Bytes SaveSectionSP(int32_t event, int32_t count, std::span<const uint8_t> particles) {
  ByteWriter w;
  w.i32(event).i32(count).bytes(particles);
  return SaveSection('P', w.data());
}

Bytes SaveSectionSN(const std::vector<MapFile>& maps) {
  ByteWriter w;
  // Cells have no length field, so a map whose cells differ from width * height shifts everything
  // after it.
  for (const MapFile& m : maps)
    w.bytes(m.header()).bytes(m.cells).i32(m.flag.value_or(0)).bytes(m.attributeTable());
  return SaveSection('N', w.data());
}

Bytes SaveSectionSM(const std::vector<MapFile>& maps) {
  ByteWriter w;
  for (const MapFile& m : maps) w.bytes(m.header()).bytes(m.cells);
  return SaveSection('M', w.data());
}

Bytes SaveSectionSJ(std::span<const uint8_t> pads) {
  return SaveSection('J', pads);
}

Bytes StartupPadTable() {
  ByteWriter w;
  for (int r = 0; r < kPadRecords; ++r) {
    // 136 zero bytes and twelve 4-byte masks, 1 to 2048, make one 184-byte record; seven make 1288
    // bytes.
    w.zeros(136);
    for (int i = 0; i < 12; ++i) w.u32(1u << i);
  }
  return w.take();
}

}  // namespace kit
