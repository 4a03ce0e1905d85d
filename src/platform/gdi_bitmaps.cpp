/*
 * Moves pixels between DIBs, software surfaces and single COLORREF values. The DIB copy reads one
 * source row at a time into 32-bit values, converts that row to the view's format and then spreads
 * it over the destination columns. The surface copy moves raw pixels when the formats match and
 * otherwise goes through GetPixel and SetPixel. No state is kept between calls, and the views are
 * only borrowed, so their pixels must stay valid for the length of a call.
 */
#include "platform/gdi_bitmaps.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat {

namespace {

// A pixel as 8-bit channels in the X8R8G8B8 layout; byte 3 is the DIB's own byte 3 (32-bit DIBs)
// or 0.
uint32_t Argb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0) {
  return uint32_t{a} << 24 | uint32_t{r} << 16 | uint32_t{g} << 8 | b;
}

uint32_t PaletteArgb(const tsl::DibImage& dib, uint32_t index) {
  // A palette may hold fewer entries than the depth can address; an index past its end reads as
  // black, so with 16 entries index 20 gives 0.
  if (index >= dib.palette.size()) return 0;
  const tsl::RgbQuad& q = dib.palette[index];
  return Argb(q.red, q.green, q.blue);
}

// Columns sx to sx + count - 1 of the bitmap's row y (from the top) as Argb values.
void ReadRow(const tsl::DibImage& dib, int y, int sx, int count, uint32_t* out) {
  const uint8_t* row = dib.TopRow(y);
  for (int i = 0; i < count; ++i) {
    const int x = sx + i;
    switch (dib.bitsPerPixel) {
      case 1:
        // The leftmost pixel is the top bit: x = 10 reads byte 1 and shifts it right by 7 - 2 = 5.
        out[i] = PaletteArgb(dib, (row[x >> 3] >> (7 - (x & 7))) & 1);
        break;
      case 4:
        // Even columns sit in the high nibble: x = 4 reads byte 2 shifted by 4, x = 5 the same
        // byte unshifted.
        out[i] = PaletteArgb(dib, (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF);
        break;
      case 8:
        out[i] = PaletteArgb(dib, row[x]);
        break;
      case 24: {
        const uint8_t* p = row + 3 * x;
        out[i] = Argb(p[2], p[1], p[0]);
        break;
      }
      // Taken as 32 bits per pixel; StretchBlt turns away other depths before it calls.
      default: {
        const uint8_t* p = row + 4 * x;
        out[i] = Argb(p[2], p[1], p[0], p[3]);
        break;
      }
    }
  }
}

// An Argb value as a view pixel: 32-bit views take it whole (byte 3 included), 16-bit views get
// the channels truncated and the alpha bits 0.
uint32_t ArgbToPixel(SurfaceFormat format, uint32_t argb) {
  const uint32_t r = (argb >> 16) & 0xFF;
  const uint32_t g = (argb >> 8) & 0xFF;
  const uint32_t b = argb & 0xFF;
  switch (format) {
    case SurfaceFormat::R5G6B5:
      // 0xFF8040 becomes 31 << 11 | 32 << 5 | 8 = 0xFC08.
      return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
    case SurfaceFormat::A1R5G5B5:
      return (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
    case SurfaceFormat::A4R4G4B4:
      return (r >> 4) << 8 | (g >> 4) << 4 | b >> 4;
    case SurfaceFormat::X8R8G8B8:
    case SurfaceFormat::A8R8G8B8:
      return argb;
  }
  return 0;
}

// PixelAddress and the 2- or 4-byte copies rely on this check, so it must come before them.
bool KnownView(const SurfaceView& dc) {
  const int bpp = BytesPerPixel(dc.format);
  return dc.pixels != nullptr && (bpp == 2 || bpp == 4);
}

uint8_t* PixelAddress(const SurfaceView& dc, int x, int y) {
  // Widened before the multiplication, so that a large view's offset is not computed in int.
  return dc.pixels + static_cast<ptrdiff_t>(y) * dc.pitch +
         static_cast<ptrdiff_t>(x) * BytesPerPixel(dc.format);
}

}  // namespace

BitmapHandle MakeBitmap(tsl::DibImage dib) {
  auto b = std::make_unique<Bitmap>();
  b->dib = std::move(dib);
  return b;
}

BitmapInfo GetBitmapInfo(const Bitmap& bitmap) {
  return {bitmap.dib.width, bitmap.dib.height, bitmap.dib.bitsPerPixel};
}

uint32_t ColorRefToPixel(SurfaceFormat format, ColorRef colour) {
  // A COLORREF has red in its lowest byte, the reverse of Argb: 0x000000FF is pure red and becomes
  // 0xF800 in R5G6B5.
  const uint8_t r = colour & 0xFF;
  const uint8_t g = (colour >> 8) & 0xFF;
  const uint8_t b = (colour >> 16) & 0xFF;
  return ArgbToPixel(format, Argb(r, g, b));
}

ColorRef PixelToColorRef(SurfaceFormat format, uint32_t pixel) {
  uint32_t r = 0, g = 0, b = 0;
  switch (format) {
    case SurfaceFormat::R5G6B5: {
      const uint32_t r5 = (pixel >> 11) & 31, g6 = (pixel >> 5) & 63, b5 = pixel & 31;
      // Repeating the top bits maps 31 to 255 rather than 248. r5 = 16 gives 128 | 4 = 132, and
      // storing 132 shifts it back to 16.
      r = r5 << 3 | r5 >> 2, g = g6 << 2 | g6 >> 4, b = b5 << 3 | b5 >> 2;
      break;
    }
    case SurfaceFormat::A1R5G5B5: {
      const uint32_t r5 = (pixel >> 10) & 31, g5 = (pixel >> 5) & 31, b5 = pixel & 31;
      r = r5 << 3 | r5 >> 2, g = g5 << 3 | g5 >> 2, b = b5 << 3 | b5 >> 2;
      break;
    }
    case SurfaceFormat::A4R4G4B4: {
      const uint32_t r4 = (pixel >> 8) & 15, g4 = (pixel >> 4) & 15, b4 = pixel & 15;
      r = r4 << 4 | r4, g = g4 << 4 | g4, b = b4 << 4 | b4;
      break;
    }
    case SurfaceFormat::X8R8G8B8:
    case SurfaceFormat::A8R8G8B8:
      r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
      break;
  }
  return r | g << 8 | b << 16;
}

ColorRef GetPixel(const SurfaceView& dc, int x, int y) {
  if (!KnownView(dc) || x < 0 || y < 0 || x >= dc.width || y >= dc.height) return kInvalidColor;
  const uint8_t* p = PixelAddress(dc, x, y);
  uint32_t v = 0;
  if (BytesPerPixel(dc.format) == 2) {
    uint16_t h;
    std::memcpy(&h, p, 2);
    v = h;
  } else {
    std::memcpy(&v, p, 4);
  }
  return PixelToColorRef(dc.format, v);
}

ColorRef SetPixel(SurfaceView& dc, int x, int y, ColorRef colour) {
  if (!KnownView(dc) || x < 0 || y < 0 || x >= dc.width || y >= dc.height) return kInvalidColor;
  const uint32_t v = ColorRefToPixel(dc.format, colour);
  uint8_t* p = PixelAddress(dc, x, y);
  if (BytesPerPixel(dc.format) == 2) {
    const uint16_t h = static_cast<uint16_t>(v);
    std::memcpy(p, &h, 2);
  } else {
    std::memcpy(p, &v, 4);
  }
  // Converted back from the stored value, so a 16-bit view can return another colour than it was
  // given: red 100 in R5G6B5 is stored as 12 and comes back as 99.
  return PixelToColorRef(dc.format, v);
}

bool StretchBlt(SurfaceView& dc, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy,
                int sw, int sh) {
  const tsl::DibImage& dib = src.dib;
  if (!KnownView(dc) || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return false;
  // The sums are 64-bit because sx + sw could overflow int and pass the test.
  if (sx < 0 || sy < 0 || int64_t{sx} + sw > dib.width || int64_t{sy} + sh > dib.height) {
    return false;
  }
  const int bpp = dib.bitsPerPixel;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  // The destination columns inside the view and the source column of each.
  const int64_t firstCol = std::max<int64_t>(0, -int64_t{dx});
  // With dx = -3, dw = 10 and a view 5 wide, the range is 3 to 8 (exclusive), so columns 3 to 7
  // land on x = 0 to 4.
  const int64_t endCol = std::min<int64_t>(dw, int64_t{dc.width} - dx);
  const int64_t firstRow = std::max<int64_t>(0, -int64_t{dy});
  const int64_t endRow = std::min<int64_t>(dh, int64_t{dc.height} - dy);
  // A destination wholly outside the view counts as success. Leaving here also keeps the vector
  // size below from being negative.
  if (firstCol >= endCol || firstRow >= endRow) return true;
  // The column mapping is the same for each row, so it is worked out once. Entries count from sx,
  // as ReadRow puts column sx at row[0]; sw = 2 and dw = 5 give 0, 0, 0, 1, 1.
  std::vector<int> column(static_cast<size_t>(endCol - firstCol));
  for (int64_t i = firstCol; i < endCol; ++i) {
    column[static_cast<size_t>(i - firstCol)] = static_cast<int>(i * sw / dw);
  }
  std::vector<uint32_t> row(static_cast<size_t>(sw));
  const bool wide = BytesPerPixel(dc.format) == 4;
  // The source row now held in `row`. Enlarging repeats source rows, which are then converted only
  // once; -1 matches none, since sy is not negative.
  int loaded = -1;
  for (int64_t j = firstRow; j < endRow; ++j) {
    const int srcRow = sy + static_cast<int>(j * sh / dh);
    if (srcRow != loaded) {
      ReadRow(dib, srcRow, sx, sw, row.data());
      // 32-bit views keep byte 3 of a 32-bit DIB only; ReadRow leaves it 0 for the others.
      for (uint32_t& v : row) v = ArgbToPixel(dc.format, v);
      loaded = srcRow;
    }
    uint8_t* out = PixelAddress(dc, static_cast<int>(dx + firstCol), static_cast<int>(dy + j));
    if (wide) {
      for (size_t i = 0; i < column.size(); ++i) std::memcpy(out + 4 * i, &row[column[i]], 4);
    } else {
      for (size_t i = 0; i < column.size(); ++i) {
        const uint16_t h = static_cast<uint16_t>(row[column[i]]);
        std::memcpy(out + 2 * i, &h, 2);
      }
    }
  }
  return true;
}

bool StretchBlt(SurfaceView& dc, int dx, int dy, int dw, int dh, const SurfaceView& src, int sx,
                int sy, int sw, int sh) {
  if (!KnownView(dc) || !KnownView(src) || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return false;
  if (sx < 0 || sy < 0 || int64_t{sx} + sw > src.width || int64_t{sy} + sh > src.height) {
    return false;
  }
  const bool same = dc.format == src.format;
  const int bytes = BytesPerPixel(dc.format);
  const int64_t firstCol = std::max<int64_t>(0, -int64_t{dx});
  const int64_t endCol = std::min<int64_t>(dw, int64_t{dc.width} - dx);
  const int64_t firstRow = std::max<int64_t>(0, -int64_t{dy});
  const int64_t endRow = std::min<int64_t>(dh, int64_t{dc.height} - dy);
  // When clipping leaves either range empty the loops do nothing and the result is still true.
  for (int64_t j = firstRow; j < endRow; ++j) {
    const int srcRow = sy + static_cast<int>(j * sh / dh);
    const int y = static_cast<int>(dy + j);
    for (int64_t i = firstCol; i < endCol; ++i) {
      const int srcCol = sx + static_cast<int>(i * sw / dw);
      const int x = static_cast<int>(dx + i);
      if (same) {
        std::memcpy(PixelAddress(dc, x, y), PixelAddress(src, srcCol, srcRow), bytes);
      } else {
        // A COLORREF carries no alpha, so alpha bits and byte 3 become 0 here, even from A8R8G8B8
        // to X8R8G8B8.
        SetPixel(dc, x, y, GetPixel(src, srcCol, srcRow));
      }
    }
  }
  return true;
}

}  // namespace plat
