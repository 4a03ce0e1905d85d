// GDI bitmaps on the software surfaces: bitmaps made from DIBs (what CreateDIBSection and
// CreateDIBitmap give), StretchBlt with SRCCOPY from such a bitmap into a device context,
// GetPixel and SetPixel, and the conversion between a COLORREF (0x00BBGGRR) and a surface value.
// A device context is the SurfaceView that Surfaces::GetDC hands out.
#pragma once

#include <cstdint>
#include <memory>

#include "draw2d/image_files/dib_image.h"
#include "platform/surfaces.h"

namespace plat {

using ColorRef = uint32_t;
inline constexpr ColorRef kInvalidColor = 0xFFFFFFFF;  // GetPixel/SetPixel outside the view

// A DIB section or a device bitmap; either keeps the pixels of the DIB it was made from.
struct Bitmap {
  tsl::DibImage dib;
};
using BitmapHandle = std::unique_ptr<Bitmap>;

BitmapHandle MakeBitmap(tsl::DibImage dib);

// What GetObject reports of a bitmap.
struct BitmapInfo {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
};
BitmapInfo GetBitmapInfo(const Bitmap& bitmap);

// The value SetPixel stores: each 8-bit channel truncated to the channel's bits, every other bit
// (byte 3, the alpha bits) 0. The byte 3 of the COLORREF is ignored.
uint32_t ColorRefToPixel(SurfaceFormat format, ColorRef colour);
// The COLORREF GetPixel reads: each channel widened to 8 bits by bit replication, so that a value
// read and stored again is unchanged.
ColorRef PixelToColorRef(SurfaceFormat format, uint32_t pixel);

ColorRef GetPixel(const SurfaceView& dc, int x, int y);
// Returns the colour actually stored, as GetPixel reads it back.
ColorRef SetPixel(SurfaceView& dc, int x, int y, ColorRef colour);

// Copies the bitmap's rectangle (sx, sy, sw, sh; rows counted from the top) onto (dx, dy, dw, dh)
// of the device context, nearest-neighbour: source x = sx + (i * sw) / dw for destination column
// i, likewise for rows, so shrinking drops rows and columns (colour-on-colour) and never mixes
// them. Palette, 24- and 32-bit DIBs become the view's format with channels truncated; a 32-bit
// DIB onto a 32-bit view keeps its byte 3, any other copy writes 0 there. Destination pixels
// outside the view are skipped. False (nothing drawn) when a size is not positive or the source
// rectangle does not lie inside the bitmap.
bool StretchBlt(SurfaceView& dc, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy,
                int sw, int sh);
// The same from another device context: pixels of the same format are copied as they are, others
// through their colour (GetPixel, then SetPixel).
bool StretchBlt(SurfaceView& dc, int dx, int dy, int dw, int dh, const SurfaceView& src, int sx,
                int sy, int sw, int sh);

}  // namespace plat
