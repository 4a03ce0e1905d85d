// TextOutA as the engine uses it: text alignment TA_TOP (the cell's top at y, the baseline at
// y + the font's ascent), left-aligned at x, transparent background.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gdi_fonts.h"
#include "platform/surfaces.h"

namespace plat {

// Draws Shift-JIS text into a device context's pixels (Surfaces::GetDC) with a font of `fonts`.
// A lead byte and the byte after it make one character; the pen moves by each glyph's cell
// increment, and characters the font has no glyph for are skipped without moving it. The colour
// is a COLORREF (0x00BBGGRR). Each pixel mixes colour and destination by the glyph's coverage L
// (0 to 64) as c = (colour * L + dest * (64 - L)) / 64 per 8-bit channel (a 16-bit destination
// widened by bit replication first), then is stored truncated to the surface's channels with
// every other bit 0, as SetPixel stores. Pixels outside the view are skipped. An underlined font
// also gets its underline across the advance of the text. False for an unknown font or a view
// of neither 16 nor 32 bits.
bool TextOut(Fonts& fonts, int font, SurfaceView& dc, int x, int y, std::string_view sjis,
             uint32_t colorref);

}  // namespace plat
