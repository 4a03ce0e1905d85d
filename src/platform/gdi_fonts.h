// The GDI font calls on FreeType and fontconfig: creating a font from a LOGFONT, its text metrics,
// the installed-font list and anti-aliased glyph bitmaps in GDI's 65-level grey form.
//
// Heights follow GDI: a positive height is the cell height (ascent + descent, so the metrics'
// height equals it), a negative one the em size, 0 a default cell height of 16. Weights of 600 and
// more are drawn bold by widening the outlines (about 1 pixel in 24 of the em, at least 1), which
// also widens each advance; italic shears the outlines. Escapement and width are kept but drawn
// as 0 (upright text of the font's own widths). Face names are Shift-JIS bytes as the games write
// them; the Japanese Windows faces are drawn with the IPA families (see font_faces.h).
//
// One object per engine, not thread-safe. Each font shares the FreeType face of its file with the
// other fonts of that file and keeps its own size, so creating and deleting fonts per text run is
// cheap; font files are looked up once per family.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The LOGFONTA fields the engine sets.
struct LogFont {
  int32_t height = 0;
  int32_t width = 0;
  int32_t escapement = 0;  // tenths of a degree
  int32_t weight = 0;      // 0 = the default (400)
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t charset = 0;
  std::string face;  // Shift-JIS; bytes past the first 31 are ignored
};

// GetTextMetrics' answer, in pixels.
struct TextMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  int weight = 0;
};

// GetGlyphOutline(GGO_GRAY8_BITMAP): the glyph's black box as coverage levels 0 to 64, rows of
// `pitch` bytes (the width rounded up to 4), top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int originX = 0;  // left of the box, right of the pen
  int originY = 0;  // top of the box above the baseline
  int cellIncX = 0;
  int pitch = 0;
  std::vector<uint8_t> levels;  // pitch * height bytes
};

struct FontListing {
  std::string face;  // Shift-JIS, at most 31 bytes
  uint8_t charset = 0;
};

inline constexpr int kMaxListedFonts = 200;
// Heights beyond this (either sign) are refused, so a script's number cannot ask for glyph
// bitmaps of gigabytes.
inline constexpr int kMaxFontHeight = 2048;

class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // False when FreeType or fontconfig could not start; every font creation then fails.
  bool Ready() const;

  // A font handle (never 0, never reused), or 0 when no font file can be opened or the height is
  // out of range.
  int CreateFontIndirect(const LogFont& lf);
  bool DeleteFont(int font);

  // The family of the file drawing the font (e.g. "IPAGothic"); empty for an unknown handle.
  std::string ResolvedFamily(int font) const;
  // False for an unknown handle.
  bool Metrics(int font, TextMetrics* out) const;

  // EnumFonts: the alias faces first, then the installed families; at most kMaxListedFonts.
  std::vector<FontListing> EnumFonts() const;

  // The glyph of one character: a single byte, or lead * 256 + trail for a double-byte one (code
  // page 932). False, with `out` emptied, when the font has no glyph for it; a glyph without ink
  // (a space) gives an empty box and its advance. `out` keeps its storage between calls.
  bool GlyphGray8(int font, uint32_t code, GlyphBitmap& out);

  // The rows TextOut underlines with: the first at `top` rows below the baseline (0 = the row
  // just under it), `rows` of them. False when the font is not underlined or unknown.
  bool UnderlineRows(int font, int* top, int* rows) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
