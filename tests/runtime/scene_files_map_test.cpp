/*
 * Checks the map reader against files built in memory: eight header words, one byte per cell, then
 * an optional flag word and attribute table. Damage is treated at two levels. A missing or short
 * flag or table still gives a usable map without any warning, while a bad header or too few cells
 * gives a warning, the quit flag and the empty map.
 */
#include <gtest/gtest.h>

#include "runtime/scene_files/map_file.h"
#include "runtime/scene_files_fixture.h"

namespace tsl::test {
namespace {

// A 3 x 2 map with header words 16, 4, 8, 255, 5, 6, then an optional flag and table.
Bytes MapBytes(int32_t w = 3, int32_t h = 2) {
  // Six cells are written whatever the size arguments say, so other sizes produce a header that
  // disagrees with the data.
  Bytes b;
  for (int32_t v : {w, h, 16, 4, 8, 255, 5, 6}) Put32(b, v);
  for (int k = 0; k < 6; ++k) b.push_back(static_cast<uint8_t>(10 + k));
  return b;
}

// 256 attribute records; record v is {v, v + 1, v + 2, v * 0.5f}.
Bytes AttributeTable() {
  Bytes b;
  for (int v = 0; v < 256; ++v) {
    Put32(b, v);
    Put32(b, v + 1);
    Put32(b, v + 2);
    // The float is stored by its bit pattern, since Put32 takes an integer. Halves of 0 to 255 are
    // exact in a float, so the test can compare with ==; record 200 is {200, 201, 202, 100.0f}.
    const float f = v * 0.5f;
    int32_t bits;
    std::memcpy(&bits, &f, 4);
    Put32(b, bits);
  }
  return b;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes WithFlag(int32_t flag) {
  Bytes b = MapBytes();
  Put32(b, flag);
  return b;
}

using MapFileTest = SceneFilesTest;

TEST_F(MapFileTest, ReadsHeaderCellsAndTable) {
  Write("a.map", Concat(WithFlag(1), AttributeTable()));
  const MapObject m = LoadMapFile(E(), Name("a.map"));
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ((std::vector<int32_t>{m.width, m.height, m.cellSize, m.tileSetImage, m.tilesPerRow,
                                  m.outsideValue, m.areaWidth, m.areaHeight, m.attributeFlag}),
            (std::vector<int32_t>{3, 2, 16, 4, 8, 255, 5, 6, 1}));
  EXPECT_EQ(m.cells, (Bytes{10, 11, 12, 13, 14, 15}));
  for (int v : {0, 1, 200, 255}) {
    const MapAttribute& a = m.attributes[static_cast<size_t>(v)];
    EXPECT_EQ(a.kind, v);
    EXPECT_EQ(a.numerator, v + 1);
    EXPECT_EQ(a.denominator, v + 2);
    EXPECT_EQ(a.offset, v * 0.5f);
  }
}

TEST_F(MapFileTest, MapsWithoutATableKeepTheirCells) {
  // One byte short of the 4096-byte table is enough to drop all of it. The flag then reads 0
  // although the file says 1, so it does not announce a table that was not loaded.
  Bytes cutTable = Concat(WithFlag(1), AttributeTable());
  cutTable.pop_back();
  Bytes cutFlag = MapBytes();
  cutFlag.insert(cutFlag.end(), {1, 0});
  struct Case {
    const char* what;
    Bytes file;
    int32_t flag;
  };
  // Only flag 1 brings in the table. With flag 2 the value is kept, but the table bytes that
  // follow are ignored.
  const Case cases[] = {
      {"ends before the flag", MapBytes(), 0},
      {"ends inside the flag", cutFlag, 0},
      {"flag 2", Concat(WithFlag(2), AttributeTable()), 2},
      {"flag 0", WithFlag(0), 0},
      {"table cut short", cutTable, 0},
  };
  for (const Case& c : cases) {
    Reset();
    Write("a.map", c.file);
    const MapObject m = LoadMapFile(E(), Name("a.map"));
    EXPECT_TRUE(Warnings().empty()) << c.what;
    EXPECT_EQ(m.attributeFlag, c.flag) << c.what;
    EXPECT_EQ(m.cells, (Bytes{10, 11, 12, 13, 14, 15})) << c.what;
    for (const MapAttribute& a : m.attributes) {
      // The OR is 0 only when all three fields are 0.
      ASSERT_EQ(a.kind | a.numerator | a.denominator, 0) << c.what;
      ASSERT_EQ(a.offset, 0.0f) << c.what;
    }
  }
}

TEST_F(MapFileTest, RefusedMapsBecomeTheEmptyMap) {
  Bytes cutCells = MapBytes();
  cutCells.pop_back();
  Bytes cutHeader = MapBytes();
  // The header takes 32 bytes, so 30 cuts into its last word.
  cutHeader.resize(30);
  struct Case {
    const char* what;
    bool present;
    Bytes file;
  };
  // 0x10000 x 0x10000 is 2^32, which becomes 0 in 32 bits and would look like a map without cells;
  // the product needs a wider type.
  const Case cases[] = {
      {"no file", false, {}},
      {"header cut short", true, cutHeader},
      {"cells cut short", true, cutCells},
      {"negative width", true, MapBytes(-3, 2)},
      {"negative height", true, MapBytes(3, -2)},
      {"more cells than the file holds", true, MapBytes(100, 100)},
      {"width x height past int32", true, MapBytes(0x10000, 0x10000)},
  };
  for (const Case& c : cases) {
    Reset();
    // Reset() leaves files alone, so the map of the previous case has to be removed here.
    std::filesystem::remove(std::string(Host().ProgramDir()) + "/a.map");
    if (c.present) Write("a.map", c.file);
    const MapObject m = LoadMapFile(E(), Name("a.map"));
    EXPECT_EQ(Warnings(), std::vector<std::string>{kMapMessage}) << c.what;
    EXPECT_EQ(E().shell.quitFlag, 1) << c.what;
    EXPECT_EQ((std::vector<int32_t>{m.width, m.height, m.cellSize, m.tileSetImage, m.tilesPerRow,
                                    m.outsideValue, m.areaWidth, m.areaHeight, m.attributeFlag}),
              std::vector<int32_t>(9, 0))
        << c.what;
    // The empty map still has one zero cell, not an empty cell array.
    EXPECT_EQ(m.cells, Bytes{0}) << c.what;
  }
}

}  // namespace
}  // namespace tsl::test
