// The program's compiled-in resources: the system font bitmap found by name and the main icon.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resources/resources.h"

namespace tsl::resources {
namespace {

// The whole name must match, so a trailing blank, a missing letter or a path prefix fails. Bitmaps
// and icons are looked up apart: MAIN is no bitmap and SYSFONT is no icon.
TEST(ImageFilesResources, NamesMatchWithoutCaseAndNothingElseMatches) {
  const struct {
    const char* name;
    bool found;
  } cases[] = {{"SYSFONT", true}, {"sysfont", true},        {"SysFont", true}, {"SYSFONT ", false},
               {"SYSFON", false}, {"/game/SYSFONT", false}, {"MAIN", false},   {"", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(LoadBitmapResource(c.name).has_value(), c.found) << c.name;
  }
  EXPECT_TRUE(LoadIconResource("main").has_value());
  EXPECT_FALSE(LoadIconResource("SYSFONT").has_value());
}

TEST(ImageFilesResources, SysFontIsAGridOfDistinctGlyphsInsideTheirCells) {
  const std::optional<DibImage> font = LoadBitmapResource("SYSFONT");
  ASSERT_TRUE(font.has_value());
  // These checks come first because the loops below index the raw bits with the fixed numbers 47
  // and 128.
  ASSERT_EQ(font->width, 128);
  ASSERT_EQ(font->height, 48);
  ASSERT_EQ(font->bitsPerPixel, 8);
  ASSERT_EQ(font->stride, 128);
  ASSERT_EQ(font->palette.size(), 256u);
  EXPECT_EQ(font->palette[0], (RgbQuad{0, 0, 0, 0}));
  EXPECT_EQ(font->palette[1], (RgbQuad{255, 255, 255, 0}));

  std::set<std::string> shapes;
  for (int c = 0x20; c <= 0x7F; ++c) {
    // For 'A', 0x41, g is 33, so left is 8 and top is 16.
    const int g = c - 0x20;
    const int left = (g % 16) * 8;
    const int top = (g / 16) * 8;
    std::string shape;
    int ink = 0;
    for (int y = 0; y < 8; ++y) {
      // Rows are stored bottom-up, so the top row of 'A' is stored row 47 - 16 = 31.
      const uint8_t* row = font->bits.data() + static_cast<size_t>(47 - (top + y)) * 128;
      for (int x = 0; x < 8; ++x) {
        const uint8_t v = row[left + x];
        ASSERT_LE(v, 1) << "character " << c;
        // The outer columns stay background so neighbouring glyphs never touch.
        if (x == 0 || x == 7) {
          EXPECT_EQ(v, 0) << "character " << c << " column " << x;
        }
        ink += v;
        shape += static_cast<char>('0' + v);
      }
    }
    // Both blank cells give the same all-zero shape, so they stay out of the set of distinct
    // shapes.
    if (c == 0x20 || c == 0x7F) {
      EXPECT_EQ(ink, 0) << "character " << c;
    } else {
      EXPECT_GT(ink, 0) << "character " << c;
      EXPECT_TRUE(shapes.insert(shape).second) << "character " << c << " repeats another glyph";
    }
  }
}

TEST(ImageFilesResources, MainIconIsOpaqueInsideAndClearAtTheCorners) {
  const std::optional<DibImage> icon = LoadIconResource("MAIN");
  ASSERT_TRUE(icon.has_value());
  ASSERT_EQ(icon->width, 32);
  ASSERT_EQ(icon->height, 32);
  ASSERT_EQ(icon->bitsPerPixel, 32);
  // A row is 32 pixels of 4 bytes, stored bottom-up, with alpha as the fourth byte. For (31, 0)
  // the index is 31 * 128 + 124 + 3 = 4095, the last of 4096.
  auto alpha = [&](int x, int y) {
    return icon->bits[static_cast<size_t>(31 - y) * 128 + 4 * x + 3];
  };
  for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
    EXPECT_EQ(alpha(x, y), 0);
  for (const auto& [x, y] : {std::pair{16, 16}, {0, 16}, {16, 0}, {31, 16}})
    EXPECT_EQ(alpha(x, y), 255);
}

}  // namespace
}  // namespace tsl::resources
