/*
 * Checks the bytes of map, text and save files at fixed offsets. Each test fills a kit structure,
 * serialises it and compares the total size before reading single fields, so a layout shift shows
 * up first as a wrong size. The save sections reuse MapFile, but they write the flag and table by
 * their own rules, which the last test pins down.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "kit/map_file.h"
#include "kit/save_file.h"
#include "kit/text_file.h"

namespace {

using kit::Bytes;

// Reads a little-endian word. at() throws on a short buffer instead of reading past it, and the
// top byte is shifted as unsigned to keep the shift out of the sign bit.
int32_t I32(const Bytes& b, size_t at) {
  return static_cast<int32_t>(b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 |
                              static_cast<uint32_t>(b.at(at + 3)) << 24);
}

TEST(KitMapFile, WritesHeaderCellsFlagAndTable) {
  kit::MapFile m = kit::MapFile::Filled(3, 2, 1);
  m.cellSize = 16;
  m.tileSet = 4;
  m.tilesPerRow = 8;
  m.outside = 9;
  m.areaWidth = 5;
  m.areaHeight = 6;
  // Cells are stored row by row, so column 2 of row 1 is index 1 * 3 + 2 = 5, the last of the six.
  m.cell(2, 1, 7);
  std::array<kit::MapAttribute, 256> table{};
  table[255] = {2, 3, 4, 0.5f};
  m.withAttributes(table);
  const Bytes b = m.bytes();
  // Eight header words, six one-byte cells, the flag, and 256 attributes of 16 bytes.
  ASSERT_EQ(b.size(), 32u + 6 + 4 + 4096);
  const int32_t header[] = {3, 2, 16, 4, 8, 9, 5, 6};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(I32(b, 4 * k), header[k]) << "header word " << k;
  EXPECT_EQ(Bytes(b.begin() + 32, b.begin() + 38), (Bytes{1, 1, 1, 1, 1, 7}));
  // The flag was not set by hand: withAttributes() makes it 1.
  EXPECT_EQ(I32(b, 38), 1);
  // The table starts at 32 + 6 + 4 = 42, and entry 255 is its last.
  const size_t last = 42 + 255 * 16;
  EXPECT_EQ(I32(b, last), 2);
  EXPECT_EQ(I32(b, last + 4), 3);
  EXPECT_EQ(I32(b, last + 8), 4);
  EXPECT_EQ(I32(b, last + 12), 0x3F000000);  // 0.5f
  EXPECT_THROW(m.cell(3, 0, 0), std::out_of_range);
}

TEST(KitMapFile, CanEndAfterTheFlagOrBeforeIt) {
  kit::MapFile m = kit::MapFile::Filled(2, 2, 0);
  EXPECT_EQ(m.bytes().size(), 32u + 4 + 4) << "flag 0 and no table by default";
  EXPECT_EQ(I32(m.bytes(), 36), 0);
  m.flag = 3;
  EXPECT_EQ(I32(m.bytes(), 36), 3);
  // An empty flag leaves out the whole word, so the file ends right after the cells.
  m.flag.reset();
  EXPECT_EQ(m.bytes().size(), 32u + 4);
}

TEST(KitTextFile, JoinsStringsWithPercentPairsAndStoresPlainOrInverted) {
  EXPECT_EQ(kit::JoinTextStrings({"A", "B"}, "C"), "A%%B%%C");
  EXPECT_EQ(kit::JoinTextStrings({"", ""}), "%%%%");

  // 0x82 0xA0 is one two-byte Shift-JIS character; both bytes are above 0x7F, so they show whether
  // sign extension spoils the stored values.
  const std::string text = "A%%\x82\xA0";
  EXPECT_EQ(kit::TextFileBytes(text), (Bytes{'A', '%', '%', 0x82, 0xA0}));
  const Bytes inverted = kit::TextFileBytes(text, true);
  ASSERT_EQ(inverted.size(), text.size() + 1);
  EXPECT_EQ(inverted[0], 0xFF);
  for (size_t k = 0; k < text.size(); ++k)
    EXPECT_EQ(inverted[k + 1] ^ 0xFF, static_cast<uint8_t>(text[k])) << "byte " << k;
  EXPECT_EQ(inverted[1], 0xBE);  // ~'A'
  // The leading 0xFF is written even when there is no text.
  EXPECT_EQ(kit::TextFileBytes("", true), (Bytes{0xFF}));
}

TEST(KitSaveFile, FixedPartThenSectionsInTheGivenOrder) {
  kit::SaveFile s;
  s.scene = 3;
  s.globals[0] = 11;
  s.globals[99] = -5;
  s.events = {kit::Event(1, 400), kit::Event(15, 400)};
  s.trailer.colorKey = 1;
  s.sections = {kit::SaveSectionSN({}), kit::SaveSectionSJ(kit::StartupPadTable())};
  const Bytes b = s.bytes();
  // The 448 bytes are scene, 100 globals, event count and the rest of the fixed part up to 428,
  // plus the 20-byte trailer that follows the events. The SN section here is its tag alone, and SJ
  // is its tag and 7 * 184 = 1288 bytes.
  ASSERT_EQ(b.size(), 448u + 2 * 1032 + 2 + 2 + 1288);
  EXPECT_EQ(I32(b, 0), 3);
  EXPECT_EQ(I32(b, 4), 11);
  // Globals start at 4, so number 99 lies at 4 + 99 * 4 = 400.
  EXPECT_EQ(I32(b, 400), -5);
  EXPECT_EQ(I32(b, 404), 2);
  // The kind is the last word of a record, 1028 bytes into the second one.
  EXPECT_EQ(I32(b, 428 + 1032 + 1028), 15);
  const size_t trailer = 428 + 2 * 1032;
  EXPECT_EQ(I32(b, trailer + 8), 640);
  EXPECT_EQ(I32(b, trailer + 16), 1);
  EXPECT_EQ(b[trailer + 20], 'S');
  EXPECT_EQ(b[trailer + 21], 'N');
  EXPECT_EQ(b[trailer + 22], 'S');
  EXPECT_EQ(b[trailer + 23], 'J');
  const size_t pads = trailer + 24;
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(I32(b, pads + r * 184), 0);
    // Twelve masks of four bytes fill 136 to 184, the end of each pad's block; mask i is the
    // single bit i.
    for (int i = 0; i < 12; ++i)
      EXPECT_EQ(I32(b, pads + r * 184 + 136 + 4 * i), 1 << i) << "pad " << r << " mask " << i;
  }
}

TEST(KitSaveSections, CarryTheirTagsAndPayloads) {
  const Bytes particles(80, 0xAB);
  const Bytes sp = kit::SaveSectionSP(4, 2, particles);
  ASSERT_EQ(sp.size(), 2u + 8 + 80);
  EXPECT_EQ(sp[0], 'S');
  EXPECT_EQ(sp[1], 'P');
  EXPECT_EQ(I32(sp, 2), 4);
  EXPECT_EQ(I32(sp, 6), 2);
  EXPECT_EQ(sp[10], 0xAB);

  kit::MapFile m = kit::MapFile::Filled(2, 1, 3);
  m.flag.reset();  // the section writes the flag and the table whatever the map file holds
  const Bytes sn = kit::SaveSectionSN({m, m});
  // One map in the section: header, two cells, flag and attribute table.
  const size_t one = 32 + 2 + 4 + 4096;
  ASSERT_EQ(sn.size(), 2 + 2 * one);
  EXPECT_EQ(I32(sn, 2), 2);
  EXPECT_EQ(sn[2 + 32], 3);
  // The flag was reset above, yet its word is present and reads 0.
  EXPECT_EQ(I32(sn, 2 + 34), 0);
  EXPECT_EQ(I32(sn, 2 + one), 2);

  // Unlike SN, this section holds only the header and cells of a map, with no flag or table.
  const Bytes sm = kit::SaveSectionSM({m});
  EXPECT_EQ(sm.size(), 2u + 32 + 2);
  EXPECT_EQ(sm[1], 'M');
  EXPECT_EQ(kit::SaveSection('K', Bytes{1, 2}), (Bytes{'S', 'K', 1, 2}));
}

}  // namespace
