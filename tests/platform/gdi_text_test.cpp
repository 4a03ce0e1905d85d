/*
 * Checks font creation, glyph rendering and text drawing on surface pixels. The fixture owns a
 * Fonts object; tests describe a font with Face, turn it into a handle with Make and pass that
 * handle to the metric, glyph and drawing calls. Drawing is judged against a slow pixel-by-pixel
 * reference that uses the same glyph bitmaps and metrics, so the earlier tests of those bitmaps
 * support the later comparisons. Expected families and sizes depend on the fonts installed on the
 * host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/font_faces.h"
#include "platform/gdi_fonts.h"
#include "platform/gdi_text_out.h"
#include "platform/sjis.h"

namespace plat {
namespace {

// "メイリオ", "標準ゴシック", "ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ 明朝",
// "標準明朝"
constexpr char kMeiryo[] = "\x83\x81\x83\x43\x83\x8a\x83\x49";
// Both bytes of each character are written as escapes. A hex escape has no fixed length, so a
// plain letter from a to f directly after one would be absorbed into it.
constexpr char kStandardGothic[] = "\x95\x57\x8f\x80\x83\x53\x83\x56\x83\x62\x83\x4e";
constexpr char kPGothic[] = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";
constexpr char kPMincho[] = "\x82\x6c\x82\x72\x20\x82\x6f\x96\xbe\x92\xa9";
constexpr char kGothic[] = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
constexpr char kMincho[] = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";
constexpr char kStandardMincho[] = "\x95\x57\x8f\x80\x96\xbe\x92\xa9";
constexpr char kHiraganaA[] = "\x82\xa0";  // "あ"

LogFont Face(std::string face, int height, int weight = 400) {
  LogFont lf;
  lf.face = std::move(face);
  lf.height = height;
  lf.weight = weight;
  lf.charset = kShiftJisCharset;
  return lf;
}

class GdiTextTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs on fonts that are not
  // ready.
  void SetUp() override { ASSERT_TRUE(fonts.Ready()); }

  int Make(const LogFont& lf) {
    // Zero means that no font was made. The check is not fatal, so a failed Make still returns 0
    // and the caller's next check fails too. Handles may be left undeleted, since each test has
    // its own Fonts.
    int h = fonts.CreateFontIndirect(lf);
    EXPECT_NE(h, 0) << SjisToUtf8(lf.face) << " height " << lf.height;
    return h;
  }

  Fonts fonts;
};

TEST_F(GdiTextTest, FaceNamesResolveThroughTheAliasTable) {
  struct Case {
    const char* face;
    const char* family;
  } cases[] = {
      {kStandardMincho, "IPAMincho"},
      {kStandardGothic, "IPAGothic"},
      {kPMincho, "IPAPMincho"},
      {kPGothic, "IPAPGothic"},
      {kMincho, "IPAMincho"},
      {kGothic, "IPAGothic"},
      {"MS UI Gothic", "IPAGothic"},
      {kMeiryo, "IPAGothic"},
      // Installed families by their own names, and the fallback for anything else.
      {"IPAPMincho", "IPAPMincho"},
      {"No Such Face", "IPAGothic"},
      {"ms ui gothic", "IPAGothic"},  // not the alias, so the fallback
      {"", "IPAGothic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SjisToUtf8(c.face));
    int h = Make(Face(c.face, 12));
    EXPECT_EQ(fonts.ResolvedFamily(h), c.family);
    EXPECT_TRUE(fonts.DeleteFont(h));
  }
  // A family that is not Japanese at all, where installed, is drawn with itself.
  std::string sans = fonts.ResolvedFamily(Make(Face("DejaVu Sans", 12)));
  // Both answers are accepted because the host may lack this family, in which case the fallback is
  // used.
  EXPECT_TRUE(sans == "DejaVu Sans" || sans == "IPAGothic") << sans;
}

TEST_F(GdiTextTest, AliasTableMapsEveryJapaneseFace) {
  // The table alone, independent of what is installed.
  EXPECT_EQ(FamilyForFace(kMeiryo), "IPAGothic");
  EXPECT_EQ(FamilyForFace(kStandardGothic), "IPAGothic");
  EXPECT_EQ(FamilyForFace(kStandardMincho), "IPAMincho");
  EXPECT_EQ(FamilyForFace(kPGothic), "IPAPGothic");
  EXPECT_EQ(FamilyForFace(kPMincho), "IPAPMincho");
  EXPECT_EQ(FamilyForFace(kGothic), "IPAGothic");
  EXPECT_EQ(FamilyForFace(kMincho), "IPAMincho");
  EXPECT_EQ(FamilyForFace("MS UI Gothic"), "IPAGothic");
  // Byte for byte: a lower-case name is no alias.
  EXPECT_EQ(FamilyForFace("ms ui gothic"), "ms ui gothic");
  for (const FaceAlias& a : FaceAliases()) {
    EXPECT_TRUE(a.family.starts_with("IPA")) << SjisToUtf8(a.sjisFace);
  }
}

TEST_F(GdiTextTest, FaceNameEndsAtItsNul) {
  // The face arrives as a fixed char array; what follows the terminator is not part of it.
  std::string withNul = std::string(kPMincho) + std::string("\0junk", 5);
  EXPECT_EQ(fonts.ResolvedFamily(Make(Face(withNul, 12))), "IPAPMincho");
}

TEST_F(GdiTextTest, PositiveHeightIsTheCellHeight) {
  // The requested height must be met exactly, including small and odd sizes where rounding ascent
  // and descent separately could lose or gain a row.
  for (int height : {6, 8, 11, 12, 13, 16, 20, 24, 31, 48, 100}) {
    for (const char* face : {kMeiryo, kPMincho}) {
      SCOPED_TRACE(testing::Message() << SjisToUtf8(face) << " height " << height);
      int h = Make(Face(face, height));
      TextMetrics m;
      ASSERT_TRUE(fonts.Metrics(h, &m));
      EXPECT_EQ(m.height, height);
      EXPECT_EQ(m.ascent + m.descent, height);
      EXPECT_GT(m.ascent, m.descent);
      EXPECT_GE(m.descent, 0);
      EXPECT_GT(m.aveCharWidth, 0);
      EXPECT_GE(m.maxCharWidth, m.aveCharWidth);
    }
  }
}

TEST_F(GdiTextTest, NegativeHeightIsTheEmAndZeroADefault) {
  TextMetrics em;
  ASSERT_TRUE(fonts.Metrics(Make(Face(kMeiryo, -16)), &em));
  EXPECT_GE(em.height, 16);  // the cell holds the em and the font's leading
  EXPECT_EQ(em.ascent + em.descent, em.height);
  TextMetrics cell;
  ASSERT_TRUE(fonts.Metrics(Make(Face(kMeiryo, 16)), &cell));
  // The same number gives at least as tall a cell when it is read as the em, because the positive
  // form has to fit the leading inside it.
  EXPECT_GE(em.height, cell.height);
  TextMetrics byDefault;
  ASSERT_TRUE(fonts.Metrics(Make(Face(kMeiryo, 0)), &byDefault));
  // Height 0 picks the default size, a cell of 16 pixels.
  EXPECT_EQ(byDefault.height, 16);
}

TEST_F(GdiTextTest, WeightsAndOutOfRangeHeights) {
  TextMetrics m;
  // Weight 0 means no preference and is reported as the normal 400.
  ASSERT_TRUE(fonts.Metrics(Make(Face(kMeiryo, 12, 0)), &m));
  EXPECT_EQ(m.weight, 400);
  ASSERT_TRUE(fonts.Metrics(Make(Face(kMeiryo, 12, 700)), &m));
  EXPECT_EQ(m.weight, 700);
  // The limit applies to the size without its sign and is inclusive: kMaxFontHeight itself is
  // accepted, one beyond it in either direction is not.
  EXPECT_EQ(fonts.CreateFontIndirect(Face(kMeiryo, kMaxFontHeight + 1)), 0);
  EXPECT_EQ(fonts.CreateFontIndirect(Face(kMeiryo, -kMaxFontHeight - 1)), 0);
  EXPECT_NE(fonts.CreateFontIndirect(Face(kMeiryo, kMaxFontHeight)), 0);
}

TEST_F(GdiTextTest, HandlesAreDistinctAndDieWithDeleteFont) {
  int a = Make(Face(kMeiryo, 12));
  int b = Make(Face(kMeiryo, 24));
  ASSERT_NE(a, b);
  // Two fonts of one file keep their own sizes.
  TextMetrics ma, mb;
  ASSERT_TRUE(fonts.Metrics(a, &ma));
  ASSERT_TRUE(fonts.Metrics(b, &mb));
  EXPECT_EQ(ma.height, 12);
  EXPECT_EQ(mb.height, 24);
  GlyphBitmap ga, gb;
  ASSERT_TRUE(fonts.GlyphGray8(a, 'W', ga));
  ASSERT_TRUE(fonts.GlyphGray8(b, 'W', gb));
  // Renders with a again after b was used, into the buffer that held b's larger glyph. The result
  // must equal the first one, so neither b's size nor its old pixels may linger.
  ASSERT_TRUE(fonts.GlyphGray8(a, 'W', gb));
  EXPECT_EQ(gb.height, ga.height);
  EXPECT_EQ(gb.levels, ga.levels);

  EXPECT_TRUE(fonts.DeleteFont(a));
  EXPECT_FALSE(fonts.DeleteFont(a));
  EXPECT_FALSE(fonts.Metrics(a, &ma));
  EXPECT_FALSE(fonts.GlyphGray8(a, 'W', ga));
  EXPECT_EQ(fonts.ResolvedFamily(a), "");
  int c = Make(Face(kMeiryo, 12));
  // A deleted handle's number is not given to the next font, so a stale handle cannot silently
  // draw with a different one.
  EXPECT_NE(c, a);
  // Zero is the failure value of CreateFontIndirect and does not name a font.
  EXPECT_FALSE(fonts.DeleteFont(0));
}

TEST_F(GdiTextTest, EnumFontsListsTheAliasesFirst) {
  std::vector<FontListing> list = fonts.EnumFonts();
  ASSERT_LE(list.size(), size_t{kMaxListedFonts});
  auto aliases = FaceAliases();
  ASSERT_GE(list.size(), aliases.size());
  for (size_t i = 0; i < aliases.size(); ++i) {
    EXPECT_EQ(list[i].face, aliases[i].sjisFace);
    EXPECT_EQ(list[i].charset, kShiftJisCharset);
  }
  std::set<std::string> seen;
  bool ipaGothic = false;
  for (const FontListing& f : list) {
    // A LOGFONT face field holds 32 bytes including the terminator, which leaves 31 for the name.
    EXPECT_LE(f.face.size(), 31u);
    EXPECT_FALSE(f.face.empty());
    // insert reports false in second when the name is already there, so this also rules out an
    // alias being listed again as an installed family.
    EXPECT_TRUE(seen.insert(f.face).second) << "twice: " << SjisToUtf8(f.face);
    if (f.face == "IPAGothic") {
      ipaGothic = true;
      EXPECT_EQ(f.charset, kShiftJisCharset);
    }
  }
  EXPECT_TRUE(ipaGothic);
  // The faces the engine names by number are all listed, byte for byte.
  for (const char* face : {kStandardMincho, kStandardGothic, kPMincho, kPGothic, kMeiryo}) {
    EXPECT_TRUE(seen.count(face)) << SjisToUtf8(face);
  }
  EXPECT_TRUE(seen.count("MS UI Gothic"));
}

// Levels, row padding and the box of a glyph, at several sizes and weights.
void ExpectWellFormed(const GlyphBitmap& g) {
  // In a helper, ASSERT returns from the helper alone and the calling test goes on. It still
  // guards the loops below against a wrong buffer size.
  ASSERT_GT(g.width, 0);
  ASSERT_GT(g.height, 0);
  // Rows are rounded up to a multiple of four bytes: width 5 gives pitch 8, and width 8 stays 8.
  EXPECT_EQ(g.pitch, (g.width + 3) & ~3);
  ASSERT_EQ(g.levels.size(), static_cast<size_t>(g.pitch) * g.height);
  for (int i = 0; i < g.height; ++i) {
    for (int j = 0; j < g.pitch; ++j) {
      uint8_t v = g.levels[static_cast<size_t>(i) * g.pitch + j];
      // Coverage runs from 0 to 64 inclusive, which is 65 levels, and not up to 255.
      EXPECT_LE(v, 64) << "at " << j << "," << i;
      if (j >= g.width) {
        EXPECT_EQ(v, 0) << "padding at " << j << "," << i;
      }
    }
  }
}

TEST_F(GdiTextTest, GlyphGray8GivesPaddedRowsOf65Levels) {
  struct Case {
    // One byte for single-byte characters, or the lead byte times 256 plus the trail byte: 82 A0
    // becomes 0x82A0.
    uint32_t code;
    int height;
    int weight;
  } cases[] = {
      {'A', 12, 400},    {'g', 12, 700},    {'W', 31, 400},
      {0x82A0, 12, 400}, {0x82A0, 48, 700}, {0xB1, 16, 400},  // half-width katakana, one byte
      {'i', 9, 400},  // narrow boxes show a missing pad fastest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.code << std::dec << " h" << c.height);
    int h = Make(Face(kMeiryo, c.height, c.weight));
    GlyphBitmap g;
    ASSERT_TRUE(fonts.GlyphGray8(h, c.code, g));
    ExpectWellFormed(g);
    EXPECT_GT(g.cellIncX, 0);
    bool anyInk = std::any_of(g.levels.begin(), g.levels.end(), [](uint8_t v) { return v > 0; });
    EXPECT_TRUE(anyInk);
  }
  // A large bold glyph has solid ink and an anti-aliased edge.
  GlyphBitmap big;
  ASSERT_TRUE(fonts.GlyphGray8(Make(Face(kMeiryo, 48, 700)), 0x82A0, big));
  EXPECT_NE(std::find(big.levels.begin(), big.levels.end(), 64), big.levels.end());
  EXPECT_TRUE(
      std::any_of(big.levels.begin(), big.levels.end(), [](uint8_t v) { return v > 0 && v < 64; }));
}

TEST_F(GdiTextTest, DoubleByteGlyphSitsOnTheBaseline) {
  int h = Make(Face(kMeiryo, 24));
  TextMetrics m;
  ASSERT_TRUE(fonts.Metrics(h, &m));
  GlyphBitmap g;
  ASSERT_TRUE(fonts.GlyphGray8(h, 0x82A0, g));
  // A full-width kana: about an em wide, within the cell, mostly above the baseline.
  EXPECT_GE(g.cellIncX, 18);
  EXPECT_LE(g.cellIncX, 26);
  // originY counts upwards from the baseline to the top row of the box, so height - originY is the
  // part that hangs below and must fit in the descent.
  EXPECT_GT(g.originY, 0);
  EXPECT_LE(g.originY, m.ascent);
  EXPECT_LE(g.height - g.originY, m.descent);
  EXPECT_GE(g.originX, 0);
  EXPECT_LE(g.originX + g.width, g.cellIncX + 1);

  // As text the two bytes are one character: its ink alone, inside the cell.
  std::vector<uint8_t> px(64 * 32 * 4, 0);
  SurfaceView dc{px.data(), 64, 32, 64 * 4, SurfaceFormat::X8R8G8B8};
  ASSERT_TRUE(TextOut(fonts, h, dc, 0, 0, kHiraganaA, 0x00FFFFFF));
  int ink = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Looks at the first byte of the pixel, which is blue. White ink raises all three channels
      // equally, so one of them is enough.
      if (px[(y * 64 + x) * 4] == 0) continue;
      ++ink;
      // The cell is 24 rows high and starts at y = 0. Had the two bytes been drawn as separate
      // characters, ink could also pass the single advance checked next.
      EXPECT_LT(y, 24);
      EXPECT_LT(x, g.cellIncX + 1);
    }
  }
  EXPECT_GT(ink, 40);
}

TEST_F(GdiTextTest, SpacesAndUnrenderableCodes) {
  int h = Make(Face(kMeiryo, 12));
  GlyphBitmap g;
  // A blank glyph is a success with an empty box and a real advance, unlike a failure, which has
  // no advance. Text drawing needs the difference to leave a gap for a space.
  ASSERT_TRUE(fonts.GlyphGray8(h, ' ', g));
  EXPECT_EQ(g.width, 0);
  EXPECT_EQ(g.height, 0);
  EXPECT_TRUE(g.levels.empty());
  EXPECT_GT(g.cellIncX, 0);
  ASSERT_TRUE(fonts.GlyphGray8(h, 0x8140, g));  // the full-width space
  EXPECT_TRUE(g.levels.empty());
  EXPECT_GT(g.cellIncX, 0);

  struct Case {
    const char* what;
    uint32_t code;
  } cases[] = {
      {"a lead byte alone", 0x82},       {"no lead byte in the high byte", 0x4142},
      {"an invalid trail byte", 0x82FF}, {"beyond two bytes", 0x1828A0},
      {"a control code", 0x01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fills g with a real glyph first, so the checks below show that a refused code clears the old
    // contents.
    ASSERT_TRUE(fonts.GlyphGray8(h, 'A', g));
    EXPECT_FALSE(fonts.GlyphGray8(h, c.code, g));
    EXPECT_EQ(g.cellIncX, 0);
    EXPECT_TRUE(g.levels.empty());
  }
}

TEST_F(GdiTextTest, BoldWidensAndItalicLeans) {
  int regular = Make(Face(kMeiryo, 12, 400));
  int bold = Make(Face(kMeiryo, 12, 700));
  GlyphBitmap r, b;
  ASSERT_TRUE(fonts.GlyphGray8(regular, 'H', r));
  ASSERT_TRUE(fonts.GlyphGray8(bold, 'H', b));
  // At this size bold adds one pixel to the advance as well as to the ink, so bold text takes up
  // more room than regular text.
  EXPECT_EQ(b.cellIncX, r.cellIncX + 1);
  EXPECT_GE(b.width, r.width + 1);
  EXPECT_EQ(b.originY, r.originY);  // widened sideways only: the baseline stays
  EXPECT_EQ(b.height, r.height);
  TextMetrics mr, mb;
  ASSERT_TRUE(fonts.Metrics(regular, &mr));
  ASSERT_TRUE(fonts.Metrics(bold, &mb));
  EXPECT_EQ(mb.aveCharWidth, mr.aveCharWidth + 1);

  LogFont lf = Face(kMeiryo, 24);
  lf.italic = 1;
  int italic = Make(lf);
  int upright = Make(Face(kMeiryo, 24));
  GlyphBitmap i, u;
  // An upright bar is a plain vertical stroke, so extra width in the slanted version can be put
  // down to the lean.
  ASSERT_TRUE(fonts.GlyphGray8(italic, '|', i));
  ASSERT_TRUE(fonts.GlyphGray8(upright, '|', u));
  EXPECT_EQ(i.cellIncX, u.cellIncX);
  EXPECT_GT(i.width, u.width + 2);
  // Weighted column of the ink in the top and bottom rows: the top lies further right.
  auto centre = [](const GlyphBitmap& g, int row) {
    long sum = 0, weight = 0;
    for (int j = 0; j < g.width; ++j) {
      sum += static_cast<long>(j) * g.levels[static_cast<size_t>(row) * g.pitch + j];
      weight += g.levels[static_cast<size_t>(row) * g.pitch + j];
    }
    // A row without ink gives 0 instead of dividing by zero.
    return weight ? static_cast<double>(sum) / weight : 0.0;
  };
  // Row 0 is the top of the glyph, so a lean to the right puts its centre of ink more than two
  // pixels beyond that of the last row.
  EXPECT_GT(centre(i, 0), centre(i, i.height - 1) + 2);
}

// ---- TextOut against a naive reference ------------------------------------------------------

// A device context over a buffer whose rows are padded, the padding filled with a marker.
struct Canvas {
  SurfaceFormat format;
  int width;
  int height;
  // Must stay declared before pitch: members are initialised in declaration order, and pitch is
  // worked out from this value.
  int bytes;
  int pitch;
  std::vector<uint8_t> mem;

  Canvas(SurfaceFormat f, int w, int h)
      : format(f), width(w), height(h), bytes(BytesPerPixel(f)), pitch(w * bytes + 12) {
    mem.assign(static_cast<size_t>(pitch) * h, 0xA5);
  }
  // The view is made afresh from mem on each call, so a copied Canvas hands out its own buffer. A
  // view already taken goes stale if mem is reallocated.
  SurfaceView View() { return {mem.data(), width, height, pitch, format}; }
  uint32_t Get(int x, int y) const {
    uint32_t v = 0;
    std::memcpy(&v, mem.data() + static_cast<size_t>(y) * pitch + x * bytes, bytes);
    return v;
  }
  void Set(int x, int y, uint32_t v) {
    std::memcpy(mem.data() + static_cast<size_t>(y) * pitch + x * bytes, &v, bytes);
  }
};

// GetPixel and SetPixel as written down: bit replication in, truncation and a zero top byte out.
struct Rgb {
  int r, g, b;
};
Rgb Widen(SurfaceFormat f, uint32_t p) {
  // Low bits are filled from the channel's top bits: 0x4208 has red 8, green 16 and blue 8, which
  // widen to 66, 65 and 66. Formats other than R5G6B5 are read as eight bits per channel, which
  // suits the two formats in this suite.
  if (f == SurfaceFormat::R5G6B5) {
    int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
  }
  return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
          static_cast<int>(p & 255)};
}
uint32_t Narrow(SurfaceFormat f, Rgb c) {
  if (f == SurfaceFormat::R5G6B5) {
    return static_cast<uint32_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
  }
  return static_cast<uint32_t>((c.r << 16) | (c.g << 8) | c.b);
}

// Draws the text one glyph at a time with per-pixel Get/Set; returns the pen's end.
int64_t ReferenceTextOut(Fonts& fonts, int font, Canvas& c, int64_t x, int64_t y,
                         const std::string& s, uint32_t colorref) {
  TextMetrics m;
  EXPECT_TRUE(fonts.Metrics(font, &m));
  Rgb colour{static_cast<int>(colorref & 255), static_cast<int>((colorref >> 8) & 255),
             static_cast<int>((colorref >> 16) & 255)};
  // Kept in 64 bits because some cases start within a few pixels of INT_MAX, where adding an
  // advance would overflow an int.
  int64_t pen = x;
  for (size_t i = 0; i < s.size();) {
    uint32_t code = static_cast<uint8_t>(s[i]);
    // A lead byte needs a following byte to form a pair. As the last byte of the text it is tried
    // alone, gets no glyph, and is passed over without moving the pen.
    if (IsSjisLeadByte(static_cast<uint8_t>(code)) && i + 1 < s.size()) {
      code = code * 256 + static_cast<uint8_t>(s[i + 1]);
      i += 2;
    } else {
      ++i;
    }
    GlyphBitmap g;
    if (!fonts.GlyphGray8(font, code, g)) continue;
    for (int row = 0; row < g.height; ++row) {
      for (int col = 0; col < g.width; ++col) {
        int level = g.levels[static_cast<size_t>(row) * g.pitch + col];
        int64_t px = pen + g.originX + col;
        // y is the top of the cell, so the baseline lies at y + ascent and the box starts originY
        // rows above it.
        int64_t py = y + m.ascent - g.originY + row;
        // Level 0 must be skipped and clipping done pixel by pixel, so Get and Set stay inside the
        // buffer.
        if (level == 0 || px < 0 || py < 0 || px >= c.width || py >= c.height) continue;
        Rgb d = Widen(c.format, c.Get(static_cast<int>(px), static_cast<int>(py)));
        // Mixes in 64ths and rounds down. Level 32 of 0x40 over black gives 64 * 32 / 64 = 32;
        // level 1 of black over 255 gives 255 * 63 / 64 = 251. Level 64 gives exactly the text
        // colour. Where glyphs overlap, the later one blends over pixels already narrowed, so
        // drawing order counts.
        Rgb out{(colour.r * level + d.r * (64 - level)) / 64,
                (colour.g * level + d.g * (64 - level)) / 64,
                (colour.b * level + d.b * (64 - level)) / 64};
        c.Set(static_cast<int>(px), static_cast<int>(py), Narrow(c.format, out));
      }
    }
    pen += g.cellIncX;
  }
  return pen;
}

// Paints the pixels (not the padding) with a pattern that uses every channel bit.
void PaintBackground(Canvas& c, bool black) {
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      // The unsigned multiplications wrap by definition, which gives the same scattered pattern on
      // every run.
      uint32_t v = black ? 0 : static_cast<uint32_t>(x * 2654435761u ^ y * 40503u);
      c.Set(x, y, c.format == SurfaceFormat::R5G6B5 ? v & 0xFFFF : v & 0xFFFFFF);
    }
  }
}

constexpr char kProgress[] = "Initializing... OK";

// Takes the fonts from the text fixture and the surface format from the parameter, so each TEST_P
// below runs once per listed format.
class TextOutTest : public GdiTextTest, public ::testing::WithParamInterface<SurfaceFormat> {};

// The start-up progress line: dark grey bold text on black at (4, H - 13).
TEST_P(TextOutTest, ProgressLineInkStaysInItsCell) {
  const SurfaceFormat format = GetParam();
  Canvas canvas(format, 640, 480);
  PaintBackground(canvas, true);
  // Holds the black pixels together with the marked padding, and later gives the reference canvas
  // the same start.
  const std::vector<uint8_t> before = canvas.mem;
  int font = Make(Face(kMeiryo, 12, 700));
  SurfaceView dc = canvas.View();
  const int H = canvas.height;
  ASSERT_TRUE(TextOut(fonts, font, dc, 4, H - 13, kProgress, 0x404040));

  // In R5G6B5 the grey 0x404040 becomes 8 << 11 | 16 << 5 | 8 = 0x4208, the value of a fully
  // covered pixel.
  const uint32_t full = format == SurfaceFormat::R5G6B5 ? 0x4208 : 0x404040;
  int ink = 0;
  int solid = 0;
  int right = 0;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      uint32_t p = canvas.Get(x, y);
      if (p == 0) continue;
      ++ink;
      right = std::max(right, x);
      // The cell is 12 rows high and starts at row 467, so it ends at row 478 = H - 2 and leaves
      // the last row blank.
      EXPECT_TRUE(y >= H - 13 && y <= H - 2 && x >= 4) << "ink at " << x << "," << y;
      if (p == full) ++solid;
      // Never brighter than the colour on black, never a stray top byte.
      Rgb c = Widen(format, p);
      Rgb top = Widen(format, full);
      EXPECT_TRUE(c.r <= top.r && c.g <= top.g && c.b <= top.b) << std::hex << p;
      if (format == SurfaceFormat::X8R8G8B8) {
        EXPECT_EQ(p >> 24, 0u);
      }
    }
  }
  EXPECT_GT(ink, 60);
  EXPECT_GT(solid, 20);
  EXPECT_GT(right, 60);  // a line of 18 characters, not one glyph
  // Eighteen characters of at most one 12-pixel cell each, starting at x = 4, end before 220.
  EXPECT_LT(right, 4 + 18 * 12);
  for (int y = 0; y < H; ++y) {
    for (int b = canvas.width * canvas.bytes; b < canvas.pitch; ++b) {
      ASSERT_EQ(canvas.mem[static_cast<size_t>(y) * canvas.pitch + b], 0xA5) << "row " << y;
    }
  }

  // Every pixel, solid or edge, as the naive reference has it.
  Canvas expected(format, 640, 480);
  expected.mem = before;
  ReferenceTextOut(fonts, font, expected, 4, H - 13, kProgress, 0x404040);
  // Compares the raw buffers, so padding and the top bytes of 32-bit pixels have to agree as well.
  EXPECT_TRUE(expected.mem == canvas.mem);
}

// Blending over a busy background, clipping at every edge, double-byte characters.
TEST_P(TextOutTest, MatchesTheNaiveReference) {
  const SurfaceFormat format = GetParam();
  struct Case {
    const char* what;
    int x, y;
    std::string text;
    int height, weight;
    uint32_t colour;
    // Whether anything should be drawn. Without this, a TextOut and a reference that both drew
    // nothing would count as a match.
    bool ink;
  } cases[] = {
      // "Agあい ｱｲ!"
      {"inside", 10, 20, "Ag\x82\xa0\x82\xa2 \xb1\xb2!", 16, 400, 0x00C08040, true},
      {"bold white", 30, 40, "Initializing... OK", 12, 700, 0x00FFFFFF, true},
      {"cut at the left and top", -7, -9, "Wg\x82\xa0", 24, 700, 0x000000FF, true},
      {"cut at the right and bottom", 88, 52, "MMMM\x82\xa0", 20, 400, 0x0033CC99, true},
      {"wholly outside", 200, 200, "ABC", 12, 400, 0x00FFFFFF, false},
      {"wholly above", 10, -40, "ABC", 12, 400, 0x00FFFFFF, false},
      {"at the end of the int range", INT_MAX - 3, INT_MAX - 5, "ABC", 12, 400, 0xFFFFFF, false},
      {"at the start of the int range", INT_MIN + 2, INT_MIN, "ABC", 12, 400, 0xFFFFFF, false},
      {"a trailing lead byte is skipped", 4, 4, "AB\x82", 12, 400, 0x00808080, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas(format, 100, 60);
    PaintBackground(canvas, false);
    // Copied after painting, so both drawings blend over identical pixels.
    Canvas expected = canvas;
    const std::vector<uint8_t> before = canvas.mem;
    int font = Make(Face(kMeiryo, c.height, c.weight));
    SurfaceView dc = canvas.View();
    ASSERT_TRUE(TextOut(fonts, font, dc, c.x, c.y, c.text, c.colour));
    ReferenceTextOut(fonts, font, expected, c.x, c.y, c.text, c.colour);
    int differing = 0;
    // Adds up differing bytes and checks once, so a mismatch prints a single number instead of
    // thousands of lines.
    for (size_t i = 0; i < canvas.mem.size(); ++i) differing += canvas.mem[i] != expected.mem[i];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(canvas.mem != before, c.ink);
  }
}

TEST_P(TextOutTest, UnderlineSpansTheAdvance) {
  const SurfaceFormat format = GetParam();
  Canvas canvas(format, 120, 40);
  PaintBackground(canvas, true);
  LogFont lf = Face(kMeiryo, 16);
  lf.underline = 1;
  int font = Make(lf);
  int top = 0, rows = 0;
  // top is counted in rows down from the baseline, and rows is the thickness of the line.
  ASSERT_TRUE(fonts.UnderlineRows(font, &top, &rows));
  TextMetrics m;
  ASSERT_TRUE(fonts.Metrics(font, &m));
  EXPECT_GE(rows, 1);
  // The line has to end within the descent, so that it stays inside the text cell.
  EXPECT_LE(top + rows, m.descent);
  SurfaceView dc = canvas.View();
  ASSERT_TRUE(TextOut(fonts, font, dc, 5, 3, "a b", 0x00FFFFFF));

  Canvas plain(format, 120, 40);
  PaintBackground(plain, true);
  // The reference draws glyphs without a line, and its returned pen position tells how far the
  // line should reach.
  const int64_t end = ReferenceTextOut(fonts, font, plain, 5, 3, "a b", 0x00FFFFFF);
  const uint32_t white = format == SurfaceFormat::R5G6B5 ? 0xFFFF : 0xFFFFFF;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      // The line runs without a break from the starting x to the final pen position, under the
      // space too, and covers any glyph ink it crosses with the full text colour.
      bool onLine = y >= 3 + m.ascent + top && y < 3 + m.ascent + top + rows && x >= 5 && x < end;
      EXPECT_EQ(canvas.Get(x, y), onLine ? white : plain.Get(x, y)) << x << "," << y;
    }
  }
  int regular = Make(Face(kMeiryo, 16));
  // A font made without the underline flag reports no rows, which tells the drawing code to leave
  // the line out.
  EXPECT_FALSE(fonts.UnderlineRows(regular, &top, &rows));
}

TEST_P(TextOutTest, RefusesUnknownFonts) {
  Canvas canvas(GetParam(), 16, 16);
  const std::vector<uint8_t> before = canvas.mem;
  SurfaceView dc = canvas.View();
  // No font is created in this test, so the number cannot belong to a live handle.
  EXPECT_FALSE(TextOut(fonts, 12345, dc, 0, 0, "A", 0));
  EXPECT_TRUE(canvas.mem == before);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextOutTest,
                         ::testing::Values(SurfaceFormat::X8R8G8B8, SurfaceFormat::R5G6B5),
                         [](const auto& info) {
                           // The suffix becomes part of the test name, which gtest requires to be
                           // unique and free of punctuation.
                           return info.param == SurfaceFormat::R5G6B5 ? "R5G6B5" : "X8R8G8B8";
                         });

}  // namespace
}  // namespace plat
