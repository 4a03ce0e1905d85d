/*
 * Draws a Shift-JIS string in one colour by blending glyph coverage into a surface view. TextOut
 * checks the font and the view, then builds a Painter, which works out the format's channels and
 * the packed text colour once for the whole string. Each character's box comes from Fonts, is
 * clipped and mixed in by the Painter, and moves the pen by its advance. The underline comes last,
 * because its length is the distance the pen has covered.
 */
#include "platform/gdi_text_out.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/sjis.h"

namespace plat {
namespace {

struct Channel {
  int shift = 0;
  int bits = 0;
  uint8_t widen[256] = {};  // channel value -> 8 bits by replication
};

// The destination format as three channels and the text colour in it.
struct Painter {
  // A reference to the caller's view, so a Painter must not outlive it.
  SurfaceView& dc;
  int bytes = 0;
  Channel ch[3];  // red, green, blue
  int colour[3] = {};
  uint32_t solid = 0;  // the colour stored at full coverage

  Painter(SurfaceView& view, uint32_t colorref) : dc(view) {
    FormatInfo info = DescribeFormat(view.format);
    bytes = info.bitsPerPixel / 8;
    const uint32_t masks[3] = {info.redMask, info.greenMask, info.blueMask};
    for (int c = 0; c < 3; ++c) {
      Channel& k = ch[c];
      k.shift = masks[c] != 0 ? std::countr_zero(masks[c]) : 0;
      // A channel without a mask gets 0 bits: its table stays 0 and Pack shifts its value away.
      k.bits = std::min(8, std::popcount(masks[c]));
      for (int v = 0; k.bits > 0 && v < (1 << k.bits); ++v) {
        int wide = 0;
        int filled = 0;
        // Repeats the value until 8 bits or more are filled, then the top 8 are kept: 5-bit 19
        // becomes 627 in 10 bits, and 627 >> 2 = 156.
        while (filled < 8) {
          wide = (wide << k.bits) | v;
          filled += k.bits;
        }
        k.widen[v] = static_cast<uint8_t>(wide >> (filled - 8));
      }
      colour[c] = static_cast<int>((colorref >> (8 * c)) & 0xFF);
    }
    // Pack reads the shifts and bit counts, so this has to follow the loop.
    solid = Pack(colour[0], colour[1], colour[2]);
  }

  uint32_t Pack(int r, int g, int b) const {
    const int v[3] = {r, g, b};
    uint32_t p = 0;
    for (int c = 0; c < 3; ++c) {
      // Values must lie in 0 to 255, or they would spill into the neighbouring channel.
      p |= static_cast<uint32_t>(v[c] >> (8 - ch[c].bits)) << ch[c].shift;
    }
    return p;
  }

  uint32_t Load(const uint8_t* at) const {
    if (bytes == 2) {
      uint16_t v;
      std::memcpy(&v, at, 2);
      return v;
    }
    uint32_t v;
    std::memcpy(&v, at, 4);
    return v;
  }

  void Store(uint8_t* at, uint32_t p) const {
    if (bytes == 2) {
      uint16_t v = static_cast<uint16_t>(p);
      std::memcpy(at, &v, 2);
    } else {
      std::memcpy(at, &p, 4);
    }
  }

  void Mix(uint8_t* at, int level) const {
    // Full coverage needs no read of the destination.
    if (level >= 64) {
      Store(at, solid);
      return;
    }
    const uint32_t dest = Load(at);
    int out[3];
    for (int c = 0; c < 3; ++c) {
      const Channel& k = ch[c];
      const int d = k.widen[(dest >> k.shift) & ((1u << k.bits) - 1)];
      // A mean in 64ths, rounded down: 255 over 100 at level 16 gives (4080 + 4800) / 64 = 138.
      out[c] = (colour[c] * level + d * (64 - level)) / 64;
    }
    Store(at, Pack(out[0], out[1], out[2]));
  }

  uint8_t* At(int x, int y) const {
    return dc.pixels + static_cast<ptrdiff_t>(y) * dc.pitch + static_cast<ptrdiff_t>(x) * bytes;
  }

  // The glyph's box with its top left at (left, top), clipped to the view. Positions are 64-bit
  // so that text placed near the ends of the int range clips instead of wrapping around.
  void Glyph(const GlyphBitmap& g, int64_t left, int64_t top) const {
    // With top = -3 drawing starts at glyph row 3, which lands on view row 0. A box wholly outside
    // leaves an empty range.
    const int64_t i0 = std::max<int64_t>(0, -top);
    const int64_t i1 = std::min<int64_t>(g.height, dc.height - top);
    const int64_t j0 = std::max<int64_t>(0, -left);
    const int64_t j1 = std::min<int64_t>(g.width, dc.width - left);
    for (int64_t i = i0; i < i1; ++i) {
      const uint8_t* levels = g.levels.data() + i * g.pitch;
      uint8_t* row = At(0, static_cast<int>(top + i));
      for (int64_t j = j0; j < j1; ++j) {
        // Uncovered pixels are skipped, which also preserves their alpha bits; Mix would store
        // those as 0.
        if (levels[j] != 0) Mix(row + (left + j) * bytes, levels[j]);
      }
    }
  }

  // Right and bottom are exclusive, so the underline stops just before the pen's column.
  void Fill(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
    const int x0 = static_cast<int>(std::max<int64_t>(0, left));
    const int y0 = static_cast<int>(std::max<int64_t>(0, top));
    const int x1 = static_cast<int>(std::min<int64_t>(dc.width, right));
    const int y1 = static_cast<int>(std::min<int64_t>(dc.height, bottom));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) Store(At(x, y), solid);
    }
  }
};

}  // namespace

bool TextOut(Fonts& fonts, int font, SurfaceView& dc, int x, int y, std::string_view sjis,
             uint32_t colorref) {
  TextMetrics metrics;
  if (!fonts.Metrics(font, &metrics)) return false;
  // Load and Store know only 2- and 4-byte pixels.
  const int bits = DescribeFormat(dc.format).bitsPerPixel;
  if ((bits != 16 && bits != 32) || dc.pixels == nullptr) return false;

  const Painter painter(dc, colorref);
  // y is the top of the cell, while glyph boxes are placed from the baseline. For y = 10, ascent
  // 18 and originY 14, the box starts at row 28 - 14 = 14.
  const int64_t baseline = int64_t{y} + metrics.ascent;
  int64_t pen = x;
  GlyphBitmap glyph;
  for (size_t i = 0; i < sjis.size();) {
    uint32_t code = static_cast<uint8_t>(sjis[i]);
    // A lead byte at the very end has no trail byte and is looked up alone.
    if (IsSjisLeadByte(static_cast<uint8_t>(code)) && i + 1 < sjis.size()) {
      code = code << 8 | static_cast<uint8_t>(sjis[i + 1]);
      i += 2;
    } else {
      i += 1;
    }
    // A character without a glyph draws nothing and leaves the pen where it is.
    if (!fonts.GlyphGray8(font, code, glyph)) continue;
    if (glyph.width > 0) painter.Glyph(glyph, pen + glyph.originX, baseline - glyph.originY);
    pen += glyph.cellIncX;
  }

  int top = 0;
  int rows = 0;
  // Spaces move the pen and so are underlined too; a string that never advanced gets no line.
  if (pen > x && fonts.UnderlineRows(font, &top, &rows)) {
    painter.Fill(x, baseline + top, pen, baseline + top + rows);
  }
  return true;
}

}  // namespace plat
