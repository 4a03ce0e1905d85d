// The system-font line: a lead glyph 0x7F, then each byte as the 8 x 8 cell of the font, copied
// with black and all, 8 pixels apart; bytes without a cell draw nothing but take their place.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/screen_fixture.h"
#include "draw2d/text/sys_text.h"
#include "engine.h"
#include "resources/resources.h"
#include "runtime/test_host.h"

namespace tsl::test {
namespace {

constexpr int kFont = 4;
constexpr uint32_t kBackground = 0x00102030;

struct SysTextFixture {
  TestHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
  Engine& e = *engine;
  plat::Surface* back = nullptr;
  int width = 0, height = 0;
  std::vector<uint32_t> font;  // 128 x 48 pixels of the font object

  SysTextFixture(plat::SurfaceFormat format, int w, int h) : width(w), height(h) {
    MakeTestScreen(e, format, w, h);
    back = e.draw2d.display.backBuffer;
    FillPixels(e, *back, format == plat::SurfaceFormat::R5G6B5 ? 0x1234 : kBackground);
  }
  uint32_t Background() const {
    return back->Format() == plat::SurfaceFormat::R5G6B5 ? 0x1234 : kBackground;
  }

  // The program's SYSFONT bitmap as the font object: black and white in the screen's format.
  void ResourceFont() {
    const DibImage dib = resources::SysFontBitmap();
    ASSERT_EQ(dib.width, 128);
    ASSERT_EQ(dib.height, 48);
    const bool deep = back->Format() != plat::SurfaceFormat::R5G6B5;
    font.clear();
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 128; ++x) {
        const RgbQuad q = dib.palette[dib.TopRow(y)[x]];
        const uint32_t v =
            deep ? uint32_t(q.red) << 16 | uint32_t(q.green) << 8 | q.blue
                 : uint32_t(q.red >> 3) << 11 | uint32_t(q.green >> 2) << 5 | uint32_t(q.blue >> 3);
        font.push_back(v);
      }
    Install();
  }
  // A font whose every pixel names its cell and its place in the cell.
  void NumberedFont() {
    font.clear();
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 128; ++x)
        font.push_back(0x00010000u * uint32_t((y / 8) * 16 + x / 8 + 1) + uint32_t(y % 8) * 8 +
                       uint32_t(x % 8) + 1);
    Install();
  }
  void Install() {
    plat::Surface& s = MakeTestObject(e, kFont, 128, 48, "SYSFONT");
    s.SetColorKey(0, 0);  // a key the plain copy must ignore
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 128; ++x) PokePixel(e, s, x, y, font[size_t(y * 128 + x)]);
    e.draw2d.objects.sysFontObject = kFont;
  }

  // The expected screen: the background, and the cell of each glyph (-1: none) at (x + 8k, y).
  std::vector<uint32_t> Expected(int x, int y, const std::vector<int>& glyphs) const {
    std::vector<uint32_t> v(size_t(width * height), Background());
    for (size_t k = 0; k < glyphs.size(); ++k) {
      const int g = glyphs[k];
      if (g < 0) continue;
      for (int cy = 0; cy < 8; ++cy)
        for (int cx = 0; cx < 8; ++cx) {
          const int px = x + 8 * int(k) + cx, py = y + cy;
          if (px < 0 || px >= width || py < 0 || py >= height) continue;
          v[size_t(py * width + px)] = font[size_t((g / 16 * 8 + cy) * 128 + g % 16 * 8 + cx)];
        }
    }
    return v;
  }
  std::vector<uint32_t> Screen() const {
    std::vector<uint32_t> v;
    for (int py = 0; py < height; ++py)
      for (int px = 0; px < width; ++px) v.push_back(back->PixelAt(px, py));
    return v;
  }
};

// The glyphs of a line: the lead cell 95, then byte - 32 for bytes 0x20 to 0x7F, none otherwise.
std::vector<int> GlyphsOf(const std::string& text) {
  std::vector<int> g{0x7F - 32};
  for (const char c : text) {
    const int b = static_cast<unsigned char>(c);
    g.push_back(b >= 0x20 && b <= 0x7F ? b - 32 : -1);
  }
  return g;
}

TEST(SysText, LoadingLineIsTheFontsCellsLedByGlyph7F) {
  for (const auto format : {plat::SurfaceFormat::X8R8G8B8, plat::SurfaceFormat::R5G6B5}) {
    SysTextFixture f(format, 200, 24);
    f.ResourceFont();
    const std::string text = "NowLoading...[3/12]";
    DrawSysText(f.e, 4, 10, text);
    EXPECT_EQ(f.Screen(), f.Expected(4, 10, GlyphsOf(text)));
    // The lead cell (blank in the program's font) covers the 8 pixels left of 'N'.
    for (int x = 4; x < 12; ++x) EXPECT_EQ(f.back->PixelAt(x, 10), 0u) << x;
    EXPECT_NE(f.Screen(), f.Expected(4, 10, {}));
  }
}

TEST(SysText, EveryByteFromTheSpaceOnTakesItsCell) {
  SysTextFixture f(plat::SurfaceFormat::X8R8G8B8, 800, 8);
  f.NumberedFont();
  std::string text;
  for (int b = 0x20; b <= 0x7F; ++b) text += static_cast<char>(b);
  DrawSysText(f.e, 0, 0, text);
  EXPECT_EQ(f.Screen(), f.Expected(0, 0, GlyphsOf(text)));
  EXPECT_EQ(f.back->PixelAt(0, 0), 0x00010000u * 96 + 1);  // lead: the last cell of row six
  EXPECT_EQ(f.back->PixelAt(8 + 8 * 0x21, 0), 0x00010000u * (0x21 + 1) + 1);  // 'A'
}

TEST(SysText, BytesWithoutACellDrawNothingAndTheirPlaceStaysEmpty) {
  {
    SysTextFixture f(plat::SurfaceFormat::X8R8G8B8, 120, 12);
    f.NumberedFont();
    const std::string text =
        "A\x01\x1F\x10"
        "B\x80\xFF"
        "C";
    DrawSysText(f.e, 2, 3, text);
    EXPECT_EQ(f.Screen(), f.Expected(2, 3, GlyphsOf(text)));
  }
  {
    SysTextFixture f(plat::SurfaceFormat::X8R8G8B8, 40, 8);  // left of the clip
    f.NumberedFont();
    DrawSysText(f.e, -10, 0,
                "\x1F"
                "A");
    EXPECT_EQ(f.Screen(), f.Expected(-10, 0, {95, -1, 0x21}));
  }
}

TEST(SysText, LinesStopAfter255Characters) {
  SysTextFixture f(plat::SurfaceFormat::X8R8G8B8, 32, 8);
  f.NumberedFont();
  const std::string text = std::string(254, 'A') + "BC";
  DrawSysText(f.e, -8 * 255, 0, text);  // the 255th character at x 0, the 256th would follow
  std::vector<int> glyphs(256, -1);
  glyphs[255] = 'B' - 32;
  EXPECT_EQ(f.Screen(), f.Expected(-8 * 255, 0, glyphs));
}

TEST(SysText, WildPositionsAndNoFontDrawNothing) {
  SysTextFixture f(plat::SurfaceFormat::X8R8G8B8, 32, 8);
  f.NumberedFont();
  const std::vector<uint32_t> blank = f.Screen();
  for (const int p : {INT32_MIN, INT32_MAX, INT32_MAX - 100}) {
    DrawSysText(f.e, p, 0, "NowLoading...");
    DrawSysText(f.e, 0, p, "NowLoading...");
  }
  EXPECT_EQ(f.Screen(), blank);
  f.e.draw2d.objects.sysFontObject = 0;  // not loaded
  DrawSysText(f.e, 0, 0, "A");
  EXPECT_EQ(f.Screen(), blank);
}

}  // namespace
}  // namespace tsl::test
