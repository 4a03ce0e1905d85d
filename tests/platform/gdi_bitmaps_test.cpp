// GDI bitmaps on surface pixels: GetPixel widening, SetPixel truncation, and StretchBlt's format
// conversions, sampling and clipping, against values worked out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi_bitmaps.h"

namespace plat {
namespace {

// A device context over a pixel buffer with a padded pitch, every byte 0xEE at first.
struct TestDc {
  std::vector<uint8_t> bytes;
  SurfaceView view;
  TestDc(SurfaceFormat f, int w, int h) {
    view.width = w;
    view.height = h;
    view.format = f;
    // The eight extra bytes make a row longer than its pixels: three 16-bit pixels give a pitch of
    // 14. Code that takes width times pixel size for the pitch then lands on the wrong bytes.
    view.pitch = w * BytesPerPixel(f) + 8;
    bytes.assign(static_cast<size_t>(view.pitch) * h, 0xEE);
    // The view points into this object's own vector, so it is set after assign has allocated. A
    // copied TestDc would still point at the buffer of the original.
    view.pixels = bytes.data();
  }
  uint32_t At(int x, int y) const {
    // Starts at zero because 16-bit formats fill just two of the four bytes. The low bytes come
    // first, as on a little-endian host.
    uint32_t v = 0;
    std::memcpy(&v,
                bytes.data() + static_cast<size_t>(y) * view.pitch + x * BytesPerPixel(view.format),
                static_cast<size_t>(BytesPerPixel(view.format)));
    return v;
  }
  void Put(int x, int y, uint32_t v) {
    // Copies the low bytes of v, so 0xFFFFFFFF sets every bit of a pixel in either size.
    std::memcpy(bytes.data() + static_cast<size_t>(y) * view.pitch + x * BytesPerPixel(view.format),
                &v, static_cast<size_t>(BytesPerPixel(view.format)));
  }
};

const char* Name(SurfaceFormat f) {
  switch (f) {
    case SurfaceFormat::R5G6B5:
      return "R5G6B5";
    case SurfaceFormat::X8R8G8B8:
      return "X8R8G8B8";
    case SurfaceFormat::A8R8G8B8:
      return "A8R8G8B8";
    case SurfaceFormat::A1R5G5B5:
      return "A1R5G5B5";
    case SurfaceFormat::A4R4G4B4:
      return "A4R4G4B4";
  }
  // The switch has no default, which lets compilers warn when an enumerator is added. This line
  // serves values outside the enum.
  return "?";
}

constexpr SurfaceFormat kAllFormats[] = {SurfaceFormat::R5G6B5, SurfaceFormat::X8R8G8B8,
                                         SurfaceFormat::A8R8G8B8, SurfaceFormat::A1R5G5B5,
                                         SurfaceFormat::A4R4G4B4};

TEST(GdiBitmaps, SetPixelTruncatesChannelsAndClearsTheOtherBits) {
  struct Case {
    SurfaceFormat format;
    ColorRef colour;
    uint32_t stored;
  };
  // A COLORREF holds red in its low byte and blue in byte 2, the reverse of these pixel formats.
  // For 0x12345678 in R5G6B5, red 0x78 >> 3 = 15, green 0x56 >> 2 = 21 and blue 0x34 >> 3 = 6. The
  // final row holds the largest channel values that still truncate to zero: 7, 3 and 7.
  const Case cases[] = {
      {SurfaceFormat::R5G6B5, 0x00FF00FF, 0xF81F},
      {SurfaceFormat::X8R8G8B8, 0x00FF00FF, 0x00FF00FF},
      {SurfaceFormat::A8R8G8B8, 0x00FF00FF, 0x00FF00FF},
      {SurfaceFormat::A1R5G5B5, 0x00FF00FF, 0x7C1F},
      {SurfaceFormat::A4R4G4B4, 0x00FF00FF, 0x0F0F},
      // Red 0x78, green 0x56, blue 0x34; byte 3 of the COLORREF is ignored.
      {SurfaceFormat::R5G6B5, 0x12345678, 15u << 11 | 21u << 5 | 6u},
      {SurfaceFormat::X8R8G8B8, 0x12345678, 0x00785634},
      {SurfaceFormat::A8R8G8B8, 0x12345678, 0x00785634},
      {SurfaceFormat::A1R5G5B5, 0x12345678, 15u << 10 | 10u << 5 | 6u},
      {SurfaceFormat::A4R4G4B4, 0x12345678, 7u << 8 | 5u << 4 | 3u},
      {SurfaceFormat::R5G6B5, 0x00070307, 0},
  };
  for (const Case& c : cases) {
    TestDc dc(c.format, 3, 2);
    // All bits start as ones, so any bit that SetPixel fails to clear shows up in the comparison.
    dc.Put(1, 1, 0xFFFFFFFF);
    EXPECT_EQ(ColorRefToPixel(c.format, c.colour), c.stored) << Name(c.format);
    const ColorRef back = SetPixel(dc.view, 1, 1, c.colour);
    EXPECT_EQ(dc.At(1, 1), c.stored) << Name(c.format) << ": byte 3 and alpha bits become 0";
    // SetPixel returns the colour as stored, after truncation, which can differ from the one asked
    // for.
    EXPECT_EQ(back, PixelToColorRef(c.format, c.stored)) << Name(c.format);
    EXPECT_EQ(dc.At(0, 1) & 0xFF, 0xEEu) << Name(c.format) << ": the neighbour stays";
  }
}

TEST(GdiBitmaps, GetPixelWidensEveryChannelValueByBitReplication) {
  // 0 stays 0 and the channel maximum becomes 255.
  struct Channel {
    SurfaceFormat format;
    int shift;
    int bits;
    int colourShift;  // where the channel sits in the COLORREF
  };
  const Channel channels[] = {
      {SurfaceFormat::R5G6B5, 11, 5, 0},   {SurfaceFormat::R5G6B5, 5, 6, 8},
      {SurfaceFormat::R5G6B5, 0, 5, 16},   {SurfaceFormat::A1R5G5B5, 10, 5, 0},
      {SurfaceFormat::A1R5G5B5, 5, 5, 8},  {SurfaceFormat::A1R5G5B5, 0, 5, 16},
      {SurfaceFormat::A4R4G4B4, 8, 4, 0},  {SurfaceFormat::A4R4G4B4, 4, 4, 8},
      {SurfaceFormat::A4R4G4B4, 0, 4, 16}, {SurfaceFormat::X8R8G8B8, 16, 8, 0},
  };
  for (const Channel& ch : channels) {
    const int max = (1 << ch.bits) - 1;
    for (int v = 0; v <= max; ++v) {
      TestDc dc(ch.format, 2, 2);
      // The other channels are left at zero, so a bit that leaks between channels is caught by the
      // second check below.
      dc.Put(1, 0, static_cast<uint32_t>(v) << ch.shift);
      const ColorRef c = GetPixel(dc.view, 1, 0);
      const uint32_t wide = (c >> ch.colourShift) & 0xFF;
      // By hand: the value's bits repeated from the top of the byte down.
      uint32_t expected = 0;
      for (int bit = 7; bit >= 0; --bit) {
        // Counts down through the value's bits and starts again at its top one. With five bits,
        // byte bits 7 to 3 take source bits 4 to 0, and bits 2 to 0 take 4 to 2 again, so value 1
        // becomes 8. With four bits, value 1 becomes 0x11.
        const int source = ch.bits - 1 - ((7 - bit) % ch.bits);
        expected |= ((static_cast<uint32_t>(v) >> source) & 1u) << bit;
      }
      EXPECT_EQ(wide, expected) << Name(ch.format) << " value " << v;
      EXPECT_EQ(c & ~(0xFFu << ch.colourShift), 0u) << Name(ch.format) << " value " << v;
    }
  }
}

TEST(GdiBitmaps, PixelsReadAndStoredAgainAreUnchanged) {
  for (SurfaceFormat f :
       {SurfaceFormat::R5G6B5, SurfaceFormat::A1R5G5B5, SurfaceFormat::A4R4G4B4}) {
    const FormatInfo info = DescribeFormat(f);
    const uint32_t colourBits = info.redMask | info.greenMask | info.blueMask;
    for (uint32_t v = 0; v < 0x10000; ++v) {
      // Values with alpha or unused bits set cannot survive the trip, because a COLORREF does not
      // carry them and storing writes them as zero.
      if ((v & ~colourBits) != 0) continue;
      // Widening keeps the original bits at the top of each byte and truncation keeps exactly
      // those, so the pair loses nothing.
      ASSERT_EQ(ColorRefToPixel(f, PixelToColorRef(f, v)), v) << Name(f) << " " << v;
    }
  }
}

TEST(GdiBitmaps, PixelCallsOutsideTheViewDoNothing) {
  for (SurfaceFormat f : kAllFormats) {
    TestDc dc(f, 2, 2);
    const std::vector<uint8_t> before = dc.bytes;
    // For a 2 x 2 view these are the first positions past each edge, plus extreme coordinates for
    // which a byte offset worked out before the range check would overflow.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {INT32_MIN, INT32_MAX}}) {
      EXPECT_EQ(GetPixel(dc.view, x, y), kInvalidColor) << Name(f);
      EXPECT_EQ(SetPixel(dc.view, x, y, 0x00FFFFFF), kInvalidColor) << Name(f);
    }
    // The whole buffer is compared, padding included, so a stray write between rows is noticed as
    // well.
    EXPECT_EQ(dc.bytes, before) << Name(f);
  }
}

// A DIB whose top row comes first in `rows` (values: palette indexes, or 0xAARRGGBB).
tsl::DibImage Dib(int w, int h, int bpp, const std::vector<uint32_t>& pixels) {
  // The result is dereferenced unchecked, so the size and depth must be ones that MakeDibImage
  // accepts. The 1-bit and 4-bit cases below OR into the rows and rely on them starting at zero.
  tsl::DibImage d = *tsl::MakeDibImage(w, h, bpp);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = d.TopRow(y);
    for (int x = 0; x < w; ++x) {
      const uint32_t v = pixels[static_cast<size_t>(y * w + x)];
      switch (bpp) {
        case 1:
          // The leftmost pixel is the highest bit: x = 0 goes to bit 7 and x = 7 to bit 0.
          row[x / 8] |= static_cast<uint8_t>((v & 1) << (7 - x % 8));
          break;
        case 4:
          // Two pixels share a byte, with the even column in the high half.
          row[x / 2] |= static_cast<uint8_t>((v & 0xF) << (x % 2 == 0 ? 4 : 0));
          break;
        case 8:
          row[x] = static_cast<uint8_t>(v);
          break;
        case 24:
          // Bytes go blue, green, red, the order in which DIB rows hold them.
          row[3 * x] = v & 0xFF, row[3 * x + 1] = (v >> 8) & 0xFF,
                  row[3 * x + 2] = (v >> 16) & 0xFF;
          break;
        default:
          std::memcpy(row + 4 * x, &v, 4);  // blue, green, red, byte 3
      }
    }
  }
  return d;
}

TEST(GdiBitmaps, StretchBltConvertsEachDibDepthToTheViewFormat) {
  struct Case {
    const char* name;
    int bpp;
    SurfaceFormat view;
    uint32_t source;  // 0xAARRGGBB, or an index into the palette below
    // Worked from red 0xC8, green 0x64 and blue 0x10: R5G6B5 gives 200 >> 3 = 25, 100 >> 2 = 25
    // and 16 >> 3 = 2. A1R5G5B5 has one green bit fewer, 100 >> 3 = 12, and A4R4G4B4 gives 12, 6
    // and 1.
    uint32_t stored;
  };
  // Palette entry 1: red 0xC8, green 0x64, blue 0x10.
  const Case cases[] = {
      {"32 to 32 keeps byte 3", 32, SurfaceFormat::X8R8G8B8, 0x80C86410, 0x80C86410},
      {"32 to 32 alpha format keeps byte 3", 32, SurfaceFormat::A8R8G8B8, 0x80C86410, 0x80C86410},
      {"24 to 32 writes byte 3 = 0", 24, SurfaceFormat::X8R8G8B8, 0x00C86410, 0x00C86410},
      {"24 to 32 alpha format: byte 3 = 0", 24, SurfaceFormat::A8R8G8B8, 0x00C86410, 0x00C86410},
      {"24 to 565 truncates", 24, SurfaceFormat::R5G6B5, 0x00C86410, 25u << 11 | 25u << 5 | 2u},
      {"32 to 565 drops byte 3", 32, SurfaceFormat::R5G6B5, 0xFFC86410, 25u << 11 | 25u << 5 | 2u},
      {"32 to 1555: alpha bit 0", 32, SurfaceFormat::A1R5G5B5, 0xFFC86410,
       25u << 10 | 12u << 5 | 2u},
      {"24 to 4444: alpha 0", 24, SurfaceFormat::A4R4G4B4, 0x00C86410, 12u << 8 | 6u << 4 | 1u},
      {"1-bit palette", 1, SurfaceFormat::X8R8G8B8, 1, 0x00C86410},
      {"4-bit palette", 4, SurfaceFormat::R5G6B5, 1, 25u << 11 | 25u << 5 | 2u},
      {"8-bit palette", 8, SurfaceFormat::A8R8G8B8, 1, 0x00C86410},
  };
  for (const Case& c : cases) {
    tsl::DibImage d = Dib(3, 2, c.bpp, std::vector<uint32_t>(6, c.source));
    // Palette entries are blue, green, red and a spare byte. The entry has to be set here because
    // the image is moved into the bitmap on the next line.
    if (c.bpp <= 8) d.palette[1] = {0x10, 0x64, 0xC8, 0x77};  // byte 3 of an entry is not used
    const BitmapHandle b = MakeBitmap(std::move(d));
    TestDc dc(c.view, 3, 2);
    // One destination pixel starts with all bits set, so an alpha or top byte left over from
    // before would differ from its neighbours.
    dc.Put(2, 1, 0xFFFFFFFF);
    ASSERT_TRUE(StretchBlt(dc.view, 0, 0, 3, 2, *b, 0, 0, 3, 2)) << c.name;
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) EXPECT_EQ(dc.At(x, y), c.stored) << c.name << " at " << x;
    }
  }
}

TEST(GdiBitmaps, StretchBltTruncatesWithoutDither) {
  // A flat colour just below every channel step: each pixel alike, each channel rounded down.
  tsl::DibImage d = Dib(4, 4, 24, std::vector<uint32_t>(16, 0x000F0B0F));
  const BitmapHandle b = MakeBitmap(std::move(d));
  TestDc dc(SurfaceFormat::R5G6B5, 4, 4);
  ASSERT_TRUE(StretchBlt(dc.view, 0, 0, 4, 4, *b, 0, 0, 4, 4));
  for (int y = 0; y < 4; ++y) {
    // Red and blue 15 >> 3 = 1 and green 11 >> 2 = 2. One more in any channel would reach the next
    // step, so rounding or dithering would change some pixel.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dc.At(x, y), 1u << 11 | 2u << 5 | 1u) << x << "," << y;
  }
}

TEST(GdiBitmaps, StretchBltSamplesTheNearestSourcePixelByTheIntegerFormula) {
  // 4 x 3 source: pixel value 0x00YYXX10 names its column x and row y (rows from the top).
  std::vector<uint32_t> px;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) px.push_back(static_cast<uint32_t>(y << 16 | x << 8 | 0x10));
  }
  const BitmapHandle b = MakeBitmap(Dib(4, 3, 32, px));
  struct Case {
    int dw, dh;
  };
  // Covers equal size, shrinking, enlarging by uneven factors, and shrinking one axis while
  // stretching the other.
  for (const Case c : {Case{4, 3}, Case{2, 1}, Case{3, 2}, Case{9, 7}, Case{1, 5}}) {
    TestDc dc(SurfaceFormat::X8R8G8B8, c.dw, c.dh);
    ASSERT_TRUE(StretchBlt(dc.view, 0, 0, c.dw, c.dh, *b, 0, 0, 4, 3));
    for (int y = 0; y < c.dh; ++y) {
      for (int x = 0; x < c.dw; ++x) {
        // The division rounds down. At width 9, column 5 reads 5 * 4 / 9 = 2; at width 3, columns
        // 0 to 2 read 0, 1 and 2, so source column 3 is skipped.
        const uint32_t sx = static_cast<uint32_t>(x * 4 / c.dw);
        const uint32_t sy = static_cast<uint32_t>(y * 3 / c.dh);
        EXPECT_EQ(dc.At(x, y), sy << 16 | sx << 8 | 0x10u)
            << c.dw << "x" << c.dh << " at " << x << "," << y;
      }
    }
  }
}

TEST(GdiBitmaps, ShrinkingPicksPixelsInsteadOfCombiningThem) {
  // Black-on-white shrinking would AND neighbours; colour-on-colour keeps one of them.
  const BitmapHandle b = MakeBitmap(Dib(4, 2, 24,
                                        {0x00F0F0F0, 0x000F0F0F, 0x00F0F0F0, 0x000F0F0F, 0x000F0F0F,
                                         0x000F0F0F, 0x000F0F0F, 0x000F0F0F}));
  TestDc dc(SurfaceFormat::X8R8G8B8, 2, 1);
  ASSERT_TRUE(StretchBlt(dc.view, 0, 0, 2, 1, *b, 0, 0, 4, 2));
  // Both results come from row 0, columns 0 and 2, which are light. ANDing 0xF0 with a dark
  // neighbour's 0x0F would give 0, and averaging would give a mid grey.
  EXPECT_EQ(dc.At(0, 0), 0x00F0F0F0u);
  EXPECT_EQ(dc.At(1, 0), 0x00F0F0F0u);
}

TEST(GdiBitmaps, StretchBltClipsToTheViewAndRefusesSourcesOutsideTheBitmap) {
  std::vector<uint32_t> px;
  // Numbered row by row, so source pixel (x, y) holds 0x100 + 3y + x.
  for (int i = 0; i < 9; ++i) px.push_back(static_cast<uint32_t>(0x100 + i));
  const BitmapHandle b = MakeBitmap(Dib(3, 3, 32, px));
  {
    TestDc dc(SurfaceFormat::X8R8G8B8, 3, 3);
    // Placed one column off the left edge and on the last row, so just source row 0, columns 1 and
    // 2, lands in the view. Clipping must shift the source along with the destination; otherwise
    // column 0 would appear at x = 0.
    ASSERT_TRUE(StretchBlt(dc.view, -1, 2, 3, 3, *b, 0, 0, 3, 3));
    EXPECT_EQ(dc.At(0, 2), 0x101u);  // source (1, 0)
    EXPECT_EQ(dc.At(1, 2), 0x102u);
    EXPECT_EQ(dc.At(2, 2), 0xEEEEEEEEu);
    EXPECT_EQ(dc.At(0, 1), 0xEEEEEEEEu);
    // The padding after each row is never touched.
    for (int y = 0; y < 3; ++y) {
      // Three 32-bit pixels fill bytes 0 to 11, and bytes 12 to 19 of each 20-byte row are
      // padding.
      for (int k = 12; k < dc.view.pitch; ++k) EXPECT_EQ(dc.bytes[y * dc.view.pitch + k], 0xEE);
    }
  }
  struct Refused {
    // The source rectangle's origin and size, then the destination size; the destination origin
    // stays at (0, 0).
    int sx, sy, sw, sh, dw, dh;
  };
  // Unlike the destination, a source rectangle that sticks out is refused instead of clipped, as
  // are empty and negative sizes. The last row has a right edge of INT32_MAX + 2, which does not
  // fit in an int, so a plain sx + sw comparison could wrap.
  for (const Refused r :
       {Refused{1, 0, 3, 3, 3, 3}, Refused{0, -1, 3, 3, 3, 3}, Refused{0, 0, 0, 3, 3, 3},
        Refused{0, 0, 3, 3, 0, 3}, Refused{0, 0, 3, 3, 3, -2}, Refused{INT32_MAX, 0, 2, 1, 3, 3}}) {
    TestDc dc(SurfaceFormat::X8R8G8B8, 3, 3);
    const std::vector<uint8_t> before = dc.bytes;
    EXPECT_FALSE(StretchBlt(dc.view, 0, 0, r.dw, r.dh, *b, r.sx, r.sy, r.sw, r.sh));
    // A refusal must come before the first write, not after some rows have been drawn.
    EXPECT_EQ(dc.bytes, before);
  }
}

}  // namespace
}  // namespace plat
