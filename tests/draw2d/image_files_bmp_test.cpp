// The BMP reader: header variants, depths, compressions and row orders into the DIB the image
// search expects, the "Q" marker, and lying or cut files refused without a crash.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "draw2d/image_files/bmp_reader.h"
#include "kit/bmp_file.h"
#include "kit/bytes.h"

namespace tsl {
namespace {

// Plain data that BuildBmp writes out as it stands, with no checks, so a case can describe a
// header that contradicts its own table or bits. The defaults give an uncompressed 24-bit file
// with a 40-byte header; a case sets just what differs.
struct BmpLayout {
  uint32_t headerSize = 40;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t planes = 1;
  uint16_t bpp = 24;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
  std::array<uint32_t, 4> masks{};  // in the header (52 and up) or after it (40 with bit fields)
  std::vector<uint8_t> table;       // colour table bytes as stored
  std::vector<uint8_t> bits;
};

// Writes the 14-byte file header, the info header, any masks behind it, the colour table and the
// bits, in that order. Padding of rows is up to the caller, since bits are copied unchanged.
std::vector<uint8_t> BuildBmp(const BmpLayout& s) {
  // Headers of 52 bytes and up hold the masks themselves, so the extra 12 bytes appear only behind
  // a 40-byte header with compression 3. The offset below has to count them or it would point into
  // the masks.
  const bool masksAfter = s.headerSize == 40 && s.compression == 3;
  const uint32_t offBits =
      14 + s.headerSize + (masksAfter ? 12 : 0) + static_cast<uint32_t>(s.table.size());
  kit::ByteWriter w;
  // With a core header and 256 three-byte entries the offset is 14 + 12 + 768 = 794, and the file
  // size is that plus the bits.
  w.text("BM").u32(offBits + static_cast<uint32_t>(s.bits.size())).u32(0).u32(offBits);
  w.u32(s.headerSize);
  // The core header is its own size field and four 16-bit values, 4 + 8 = 12 bytes. It has no room
  // for a compression or a colour count, so those members of the layout are not written here.
  if (s.headerSize == 12) {
    w.u16(static_cast<uint16_t>(s.width)).u16(static_cast<uint16_t>(s.height)).u16(s.planes);
    w.u16(s.bpp);
  } else {
    // The height is written signed because a negative value marks rows stored from the top down.
    w.i32(s.width).i32(s.height).u16(s.planes).u16(s.bpp).u32(s.compression);
    w.u32(static_cast<uint32_t>(s.bits.size())).u32(2835).u32(2835).u32(s.coloursUsed).u32(0);
    // The first 40 bytes are complete at this point. Three masks bring the header to 52, the alpha
    // mask to 56, and zeros fill the rest, 68 of them for a 124-byte header.
    if (s.headerSize >= 52) w.u32(s.masks[0]).u32(s.masks[1]).u32(s.masks[2]);
    if (s.headerSize >= 56) w.u32(s.masks[3]);
    if (s.headerSize > 56) w.zeros(s.headerSize - 56);
    if (masksAfter) w.u32(s.masks[0]).u32(s.masks[1]).u32(s.masks[2]);
  }
  w.bytes(s.table).bytes(s.bits);
  return w.take();
}

// A colour table whose entry i is (blue i, green 2i, red 3i) in 3- or 4-byte entries.
std::vector<uint8_t> Table(int entries, int entryBytes) {
  // The casts keep the low byte, so the pattern wraps in long tables: entry 86 has red 258 - 256 =
  // 2. The palette check computes its wanted values with the same casts.
  std::vector<uint8_t> t;
  for (int i = 0; i < entries; ++i) {
    t.insert(t.end(),
             {static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i), static_cast<uint8_t>(3 * i)});
    if (entryBytes == 4) t.push_back(0);
  }
  return t;
}

// Pixel (x, y from the top) read straight from the bits: the index for palette depths, else
// 0xAARRGGBB with AA from byte 3 of 32-bit pixels.
uint32_t PixelAt(const DibImage& im, int x, int y) {
  // The result is read as a bottom-up DIB: in an image 3 high, y 0 is the third stored row.
  const uint8_t* row = im.bits.data() + static_cast<size_t>(im.height - 1 - y) * im.stride;
  if (im.bitsPerPixel <= 8) {
    // The leftmost pixel sits in the highest bits of its byte. At 1 bit, x 9 is in byte 1 and is
    // shifted down by 8 - 1 - 1 = 6, so 0x40 gives 1.
    const int bit = x * im.bitsPerPixel;
    return (row[bit / 8] >> (8 - im.bitsPerPixel - bit % 8)) & ((1u << im.bitsPerPixel) - 1);
  }
  const uint8_t* p = row + x * (im.bitsPerPixel / 8);
  // A 24-bit pixel has no byte 3, so its top byte is given as 0 and expected values can be written
  // as plain 0xRRGGBB.
  const uint32_t a = im.bitsPerPixel == 32 ? p[3] : 0;
  return a << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

// Pairs a file description with the image it must decode to. The expected depth is separate from
// the layout's because 16-bit files are expected as 24-bit images.
struct BmpCase {
  const char* name;
  BmpLayout layout;
  int bpp;                       // of the result
  std::vector<uint32_t> pixels;  // top-down, as PixelAt gives them
};

TEST(ImageFilesBmp, HeaderVariantsDepthsAndCompressionsDecode) {
  // Narrow fields are expected to widen to the full 0 to 255 range: 0x4210 in 5-5-5 is 16 in each
  // channel, and 16 * 255 / 31 is about 132, or 0x84. In the run-length cases the data fills the
  // bottom row first while the expected list starts at the top, and pixels that no code writes are
  // expected as index 0, such as the two skipped by the delta.
  const BmpCase cases[] = {
      {"core header, 8 bits",
       {.headerSize = 12,
        .width = 2,
        .height = 2,
        .bpp = 8,
        .table = Table(256, 3),
        .bits = {1, 2, 0, 0, 3, 4, 0, 0}},
       8,
       {3, 4, 1, 2}},
      {"1 bit, width 10",
       {.width = 10, .height = 1, .bpp = 1, .table = Table(2, 4), .bits = {0xA5, 0x40, 0, 0}},
       1,
       {1, 0, 1, 0, 0, 1, 0, 1, 0, 1}},
      {"4 bits, fewer colours used",
       {.width = 3,
        .height = 2,
        .bpp = 4,
        .coloursUsed = 3,
        .table = Table(3, 4),
        .bits = {0x12, 0x00, 0, 0, 0x21, 0x20, 0, 0}},
       4,
       {2, 1, 2, 1, 2, 0}},
      {"16 bits 5-5-5",
       {.width = 3,
        .height = 1,
        .bpp = 16,
        .table = {},
        .bits = {0xFF, 0x7F, 0x1F, 0x00, 0x10, 0x42, 0, 0}},
       24,
       {0xFFFFFF, 0x0000FF, 0x848484}},
      {"16 bits, bit fields after the info header",
       {.width = 3,
        .height = 1,
        .bpp = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F, 0},
        .table = {},
        .bits = {0x00, 0xF8, 0xE0, 0x07, 0x41, 0x08, 0, 0}},
       24,
       {0xFF0000, 0x00FF00, 0x080808}},
      {"V5 header, 16-bit bit fields",
       {.headerSize = 124,
        .width = 2,
        .height = 1,
        .bpp = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F, 0},
        .table = {},
        .bits = {0x1F, 0x00, 0xFF, 0xFF}},
       24,
       {0x0000FF, 0xFFFFFF}},
      {"V4 header, 32-bit fields in red-green-blue-alpha byte order",
       {.headerSize = 108,
        .width = 2,
        .height = 1,
        .bpp = 32,
        .compression = 3,
        .masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
        .table = {},
        .bits = {0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB, 0xCC, 0x00}},
       32,
       {0x44112233, 0x00AABBCC}},
      {"32 bits uncompressed keep byte 3",
       {.width = 2, .height = 1, .bpp = 32, .table = {}, .bits = {1, 2, 3, 0x80, 4, 5, 6, 0xFF}},
       32,
       {0x80030201, 0xFF060504}},
      {"24 bits bottom-up, padded rows",
       {.width = 3, .height = 2, .bpp = 24, .table = {}, .bits = {1,  2,  3,  4,  5,  6,  7,  8,
                                                                  9,  0,  0,  0,  11, 12, 13, 14,
                                                                  15, 16, 17, 18, 19, 0,  0,  0}},
       24,
       {0x0D0C0B, 0x100F0E, 0x131211, 0x030201, 0x060504, 0x090807}},
      {"24 bits top-down",
       {.width = 1, .height = -2, .bpp = 24, .table = {}, .bits = {1, 2, 3, 0, 4, 5, 6, 0}},
       24,
       {0x030201, 0x060504}},
      {"RLE8: runs, clipped run, absolute, delta, end of line and of bitmap",
       {.width = 4,
        .height = 3,
        .bpp = 8,
        .compression = 1,
        .table = Table(256, 4),
        .bits = {3, 5, 3, 7, 0, 0,          // bottom row: 5 5 5 7 (two 7s fall off)
                 0, 3, 1, 2, 3, 0, 0, 0,    // absolute 1 2 3, padded; end of line
                 0, 2, 2, 0, 2, 9, 0, 1}},  // delta to x 2, then 9 9; end of bitmap
       8,
       {0, 0, 9, 9, 1, 2, 3, 0, 5, 5, 5, 7}},
      {"RLE4: alternating run, absolute, run, end of bitmap",
       {.width = 5,
        .height = 2,
        .bpp = 4,
        .compression = 2,
        .table = Table(16, 4),
        .bits = {5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 2, 0x66, 0, 1}},
       4,
       {3, 4, 5, 6, 6, 1, 2, 1, 2, 1}},
  };
  for (const BmpCase& c : cases) {
    // Both entry points must give the same image, so every layout is decoded plain and then behind
    // the marker.
    for (const bool marker : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (marker ? " behind Q" : ""));
      std::vector<uint8_t> file = BuildBmp(c.layout);
      // The marker moves the whole file by one byte but the stored bit offset is left alone, so
      // offsets still count from the "B".
      if (marker) file.insert(file.begin(), 'Q');
      const std::optional<DibImage> image = marker ? ReadPrefixedBmpFile(file) : ReadBmpFile(file);
      // An assertion that ends the test, because the lines below dereference the optional.
      ASSERT_TRUE(image.has_value());
      // The sign of the height tells the row order of the file, not of the result: a file with
      // height -2 must come back as height 2 with its rows turned bottom-up.
      const int height = c.layout.height < 0 ? -c.layout.height : c.layout.height;
      ASSERT_EQ(image->width, c.layout.width);
      ASSERT_EQ(image->height, height);
      ASSERT_EQ(image->bitsPerPixel, c.bpp);
      // Rows are rounded up to whole 32-bit units. Three 24-bit pixels take 72 bits, (72 + 31) /
      // 32 = 3 units, so 12 bytes.
      ASSERT_EQ(image->stride, ((c.bpp * c.layout.width + 31) / 32) * 4);
      ASSERT_EQ(image->bits.size(), static_cast<size_t>(image->stride) * height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < c.layout.width; ++x) {
          EXPECT_EQ(PixelAt(*image, x, y), c.pixels[static_cast<size_t>(y * c.layout.width + x)])
              << x << "," << y;
        }
      }
      if (c.bpp <= 8) {
        // The palette must have its full size even when the file stores fewer entries: the 4-bit
        // case has 3 in its table and still needs 16.
        ASSERT_EQ(image->palette.size(), size_t{1} << c.bpp);
        const int entryBytes = c.layout.headerSize == 12 ? 3 : 4;
        const size_t used = c.layout.table.size() / entryBytes;
        for (size_t i = 0; i < image->palette.size(); ++i) {
          const auto v = static_cast<uint8_t>(i);
          // Stored entries are checked in blue, green, red order, and those beyond the table must
          // be zero.
          const RgbQuad want =
              i < used ? RgbQuad{v, static_cast<uint8_t>(2 * v), static_cast<uint8_t>(3 * v), 0}
                       : RgbQuad{};
          EXPECT_EQ(image->palette[i], want) << "entry " << i;
        }
      }
    }
  }
}

// Uses files from the shared kit writer instead of BuildBmp, so the reader is also checked against
// a second source of BMP bytes.
TEST(ImageFilesBmp, KitFilesReadThroughTheirOwnPathOnly) {
  // Opposite corners get different colours and the fill has three unequal channels, so a flipped
  // image or swapped red and blue cannot pass.
  kit::RgbImage rgb = kit::RgbImage::Filled(5, 3, {10, 20, 30});
  rgb.set(0, 0, {255, 0, 0});
  rgb.set(4, 2, {0, 0, 255});
  kit::IndexedImage indexed{
      kit::Image<uint8_t>::Filled(3, 2, 2), {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {}};
  indexed.indices.set(0, 1, 0);

  for (const bool marker : {false, true}) {
    SCOPED_TRACE(marker ? "behind Q" : "plain");
    const kit::Bytes f24 = kit::Bmp24(rgb, marker);
    const kit::Bytes f8 = kit::Bmp8(indexed, marker);
    auto read = [&](const kit::Bytes& f) {
      return marker ? ReadPrefixedBmpFile(f) : ReadBmpFile(f);
    };
    // Hands the file to the reader for the other form: a marked file to the plain reader, a plain
    // file to the marked one.
    auto wrong = [&](const kit::Bytes& f) {
      return marker ? ReadBmpFile(f) : ReadPrefixedBmpFile(f);
    };
    EXPECT_FALSE(wrong(f24).has_value());

    const std::optional<DibImage> a = read(f24);
    ASSERT_TRUE(a.has_value());
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        const kit::Rgb p = rgb.at(x, y);
        EXPECT_EQ(PixelAt(*a, x, y), uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b);
      }
    }
    const std::optional<DibImage> b = read(f8);
    ASSERT_TRUE(b.has_value());
    ASSERT_EQ(b->bitsPerPixel, 8);
    // Palette entry 2 is red 7, green 8, blue 9 in the kit image, and the DIB holds it blue first.
    EXPECT_EQ(b->palette[2], (RgbQuad{9, 8, 7, 0}));
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(*b, x, y), indexed.indices.at(x, y));
    }
  }
}

// Overwrites four bytes in place, low byte first as BMP stores them, so every later offset stays
// valid. The caller must keep at + 4 within the file.
void Put32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(ImageFilesBmp, LyingOrCutFilesAreRefused) {
  // Two 24-bit pixels take 6 bytes, padded to 8, so two rows need exactly 16 bytes and the file is
  // 14 + 40 + 16 = 70 bytes long.
  const BmpLayout base{
      .width = 2, .height = 2, .bpp = 24, .table = {}, .bits = std::vector<uint8_t>(16, 7)};
  const std::vector<uint8_t> good = BuildBmp(base);
  // Shows that the unchanged file decodes; without this, the refusals below could all come from a
  // fault in the base file.
  ASSERT_TRUE(ReadBmpFile(good).has_value());
  auto with = [&](size_t at, uint32_t v) {
    std::vector<uint8_t> f = good;
    Put32(f, at, v);
    return f;
  };
  // Planes and bit count are neighbouring 16-bit fields, so a 32-bit write to one would also
  // change the other.
  auto with16 = [&](size_t at, uint16_t v) {
    std::vector<uint8_t> f = good;
    f[at] = static_cast<uint8_t>(v);
    f[at + 1] = static_cast<uint8_t>(v >> 8);
    return f;
  };
  // Rebuilds the file from a changed copy of the base, for faults that need another table or other
  // bits with the offsets still agreeing.
  auto layout = [&](auto change) {
    BmpLayout s = base;
    change(s);
    return BuildBmp(s);
  };
  // Offsets in the plain file: bfOffBits 10, biSize 14, width 18, height 22, planes 26,
  // bit count 28, compression 30.
  const struct {
    const char* name;
    std::vector<uint8_t> file;
    bool plainOnly = false;  // a fault the marked path does not check
  } cases[] = {
      {"empty", {}},
      {"no BM", with16(0, 0x4D43), true},
      {"info header cut short", {good.begin(), good.begin() + 30}},
      {"pixel bits cut short", {good.begin(), good.end() - 1}},
      {"bit offset past the end", with(10, 0xFFFFFFF0)},
      {"height 2^30", with(22, 1u << 30)},
      {"height of the most negative int", with(22, 0x80000000u)},
      {"width 0", with(18, 0)},
      {"width 20000", with(18, 20000)},
      {"bit count 7", with16(28, 7)},
      {"two planes", with16(26, 2)},
      {"header size 2^31", with(14, 0x80000000u)},
      {"header size 64", with(14, 64)},
      {"compression 4", with(30, 4)},
      {"bit fields on 24 bits", with(30, 3)},
      {"RLE8 on 4 bits", layout([](BmpLayout& s) {
         // The bits are just the end-of-bitmap code, so the data is complete and the fault lies in
         // pairing this compression with 4 bits.
         s.bpp = 4, s.compression = 1, s.table = Table(16, 4), s.bits = {0, 1};
       })},
      {"RLE top-down", layout([](BmpLayout& s) {
         s.bpp = 8, s.height = -2, s.compression = 1, s.table = Table(256, 4), s.bits = {0, 1};
       })},
      {"RLE data ends before the image", layout([](BmpLayout& s) {
         // The first run fills the bottom row and the line ends; the last byte is a run count with
         // no value byte behind it.
         s.bpp = 8, s.compression = 1, s.table = Table(256, 4), s.bits = {2, 1, 0, 0, 2};
       })},
      {"colour table past the end", layout([](BmpLayout& s) {
         // The header claims 256 entries, 1024 bytes, but the file ends after 16 of them, 64
         // bytes.
         s.bpp = 8, s.coloursUsed = 256, s.table = Table(16, 4), s.bits = {};
       })},
      {"over the size cap",
       layout([](BmpLayout& s) { s.width = 16384, s.height = 16384, s.bpp = 32; })},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadBmpFile(c.file).has_value()) << c.name;
    std::vector<uint8_t> marked = c.file;
    marked.insert(marked.begin(), 'Q');
    if (c.plainOnly) continue;
    EXPECT_FALSE(ReadPrefixedBmpFile(marked).has_value()) << c.name << " behind Q";
  }
  // The marker and "BM" are present, but the file stops long before the headers are complete.
  EXPECT_FALSE(ReadPrefixedBmpFile(std::vector<uint8_t>{'Q', 'B', 'M', 0}).has_value());
}

}  // namespace
}  // namespace tsl
