// The PNG reader: every colour type and bit depth into the DIB the image search expects, the
// "Q" marker, the 2-bit widening, and damaged files refused without a crash.
#include <gtest/gtest.h>

#include <string>

#include "draw2d/image_files/bmp_reader.h"
#include "draw2d/image_files/png_reader.h"
#include "image_files_png_encoder.h"
#include "kit/png_file.h"

namespace tsl {
namespace {

using test::PngEncoder;
using test::PngLayout;

// One row of the table of images. MakeLayout derives the pixels and palette from these numbers, so
// a case needs no sample data.
struct PngCase {
  const char* name;
  uint32_t width;
  uint32_t height;
  int bitDepth;
  int colourType;
  bool interlaced;
  int paletteSize;  // PLTE entries, colour type 3
};

// Fills a layout with repeatable values that change with x, y and channel, so shifted rows or
// swapped channels show up. Colour type 3 needs a paletteSize above zero because it is used as a
// divisor.
PngLayout MakeLayout(const PngCase& c) {
  PngLayout s{c.width, c.height, c.bitDepth, c.colourType, c.interlaced, {}, {}};
  for (int i = 0; i < c.paletteSize; ++i) {
    // The three channels follow different rules so that their order can be checked. Green wraps in
    // long palettes: entry 156 has 256, stored as 0.
    s.palette.push_back({static_cast<uint8_t>(10 + i), static_cast<uint8_t>(100 + i),
                         static_cast<uint8_t>(255 - i)});
  }
  const int channels = test::PngChannels(c.colourType);
  // Held in 32 bits because the limit for 16-bit samples is 65536, one more than a 16-bit value
  // can hold.
  const uint32_t limit = uint32_t{1} << c.bitDepth;
  for (uint32_t y = 0; y < c.height; ++y) {
    for (uint32_t x = 0; x < c.width; ++x) {
      for (int ch = 0; ch < channels; ++ch) {
        // The factor spreads 16-bit samples so that their high bytes differ as well. The first
        // sample is 3 * 2731 = 8193, or 0x2001, which the DIB should hold as 0x20.
        uint32_t v = (x * 7 + y * 13 + ch * 5 + 3) * (c.bitDepth == 16 ? 2731 : 1);
        // Palette samples must stay below the number of entries, which may be smaller than the
        // depth allows: 3 entries at 2 bits give indexes 0 to 2.
        v %= c.colourType == 3 ? static_cast<uint32_t>(c.paletteSize) : limit;
        s.samples.push_back(static_cast<uint16_t>(v));
      }
    }
  }
  return s;
}

// The sample as the DIB should hold it: 16-bit samples keep their high byte.
int Expected(const PngLayout& s, uint32_t x, uint32_t y, int ch) {
  const uint16_t v = s.samples[(size_t{y} * s.width + x) * test::PngChannels(s.colourType) + ch];
  return s.bitDepth == 16 ? v >> 8 : v;
}

std::vector<uint8_t> WithMarker(std::vector<uint8_t> file) {
  file.insert(file.begin(), 'Q');
  return file;
}

TEST(ImageFilesPng, EveryColourTypeAndDepthGivesTheDibOfItsKind) {
  // Widths such as 9 at 1 bit or 5 at 2 bits end in a partly used byte. The interlaced images are
  // at least 9 pixels a side, so none of the seven passes is empty.
  const PngCase cases[] = {
      {"rgba 3x2", 3, 2, 8, 6, false, 0},
      {"rgb", 5, 3, 8, 2, false, 0},
      {"rgb 16-bit", 3, 2, 16, 2, false, 0},
      {"rgba 16-bit", 3, 2, 16, 6, false, 0},
      {"palette 1-bit", 9, 2, 1, 3, false, 2},
      {"palette 2-bit width 5", 5, 2, 2, 3, false, 3},
      {"palette 4-bit", 7, 3, 4, 3, false, 10},
      {"palette 8-bit", 5, 2, 8, 3, false, 200},
      {"grey 1-bit", 11, 2, 1, 0, false, 0},
      {"grey 2-bit", 5, 3, 2, 0, false, 0},
      {"grey 4-bit", 3, 2, 4, 0, false, 0},
      {"grey 8-bit", 3, 2, 8, 0, false, 0},
      {"grey 16-bit", 3, 2, 16, 0, false, 0},
      {"grey and alpha", 4, 2, 8, 4, false, 0},
      {"grey and alpha 16-bit", 4, 2, 16, 4, false, 0},
      {"interlaced rgb", 11, 9, 8, 2, true, 0},
      {"interlaced palette 2-bit", 13, 10, 2, 3, true, 4},
      {"interlaced grey 16-bit", 9, 9, 16, 0, true, 0},
  };
  for (const PngCase& c : cases) {
    for (const bool marker : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (marker ? " behind Q" : ""));
      const PngLayout layout = MakeLayout(c);
      const std::vector<uint8_t> file =
          marker ? WithMarker(PngEncoder::Encode(layout)) : PngEncoder::Encode(layout);
      // The same call takes both forms, unlike the BMP side, which has a reader for each.
      const std::optional<DibImage> image = ReadPngFile(file);
      ASSERT_TRUE(image.has_value());

      const bool colour = c.colourType == 2 || c.colourType == 6;
      // The expected depth follows the kind of image: 2-bit samples widen to 4 bits, 16-bit grey
      // drops to 8, and grey with alpha is expected as 8-bit indexes without the alpha.
      const int bpp = c.colourType == 6   ? 32
                      : c.colourType == 2 ? 24
                      : c.bitDepth == 2   ? 4
                      : c.bitDepth == 16  ? 8
                                          : c.bitDepth;
      const int stride = ((bpp * static_cast<int>(c.width) + 31) / 32) * 4;
      ASSERT_EQ(image->width, static_cast<int>(c.width));
      ASSERT_EQ(image->height, static_cast<int>(c.height));
      ASSERT_EQ(image->bitsPerPixel, bpp);
      ASSERT_EQ(image->stride, stride);
      ASSERT_EQ(image->bits.size(), static_cast<size_t>(stride) * c.height);

      if (!colour) {
        // The size follows the depth of the DIB, so a 2-bit file must give 16 entries, not 4.
        ASSERT_EQ(image->palette.size(), size_t{1} << bpp);
        // The grey ramp follows the depth of the file instead: 2-bit grey has the levels 0, 85,
        // 170 and 255, and entries 4 to 15 must stay zero.
        const int greyDepth = c.bitDepth == 16 ? 8 : c.bitDepth;
        for (size_t i = 0; i < image->palette.size(); ++i) {
          RgbQuad want{};
          if (c.colourType == 3 && i < layout.palette.size()) {
            // PLTE stores red first and RgbQuad blue first, so the ends are swapped.
            want = RgbQuad{layout.palette[i][2], layout.palette[i][1], layout.palette[i][0], 0};
          } else if (c.colourType != 3 && i < (size_t{1} << greyDepth)) {
            const auto g = static_cast<uint8_t>(i * 255 / ((1u << greyDepth) - 1));
            want = RgbQuad{g, g, g, 0};
          }
          EXPECT_EQ(image->palette[i], want) << "entry " << i;
        }
      } else {
        EXPECT_TRUE(image->palette.empty());
      }

      for (uint32_t y = 0; y < c.height; ++y) {
        // Bottom-up: the last PNG row comes first.
        const uint8_t* row = image->bits.data() + size_t{c.height - 1 - y} * stride;
        for (uint32_t x = 0; x < c.width; ++x) {
          if (colour) {
            const uint8_t* p = row + x * (bpp / 8);
            // DIB pixels are blue, green, red, so byte 0 is compared with PNG channel 2.
            EXPECT_EQ(p[0], Expected(layout, x, y, 2)) << x << "," << y;
            EXPECT_EQ(p[1], Expected(layout, x, y, 1)) << x << "," << y;
            EXPECT_EQ(p[2], Expected(layout, x, y, 0)) << x << "," << y;
            if (bpp == 32) {
              EXPECT_EQ(p[3], Expected(layout, x, y, 3)) << x << "," << y;
            }
          } else {
            // Picks the index out of its byte, leftmost pixel in the high bits. For 4-bit rows, x
            // 1 starts at bit 4 and needs no shift.
            const uint32_t bit = x * bpp;
            const int index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1);
            EXPECT_EQ(index, Expected(layout, x, y, 0)) << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(ImageFilesPng, KitImagesReadBackAndTransparencyIsIgnored) {
  kit::RgbImage rgb = kit::RgbImage::Filled(4, 3, {1, 2, 3});
  rgb.set(0, 0, {200, 100, 50});
  rgb.set(3, 2, {9, 8, 7});
  kit::IndexedImage indexed{kit::Image<uint8_t>::Filled(3, 2, 1), {{5, 6, 7}, {50, 60, 70}}, {0}};
  // Sets the right pixel of the bottom row, so the first three stored bytes should be 1, 1, 0.
  indexed.indices.set(2, 1, 0);

  const std::optional<DibImage> a = ReadPngFile(kit::PngRgb(rgb, true));
  ASSERT_TRUE(a.has_value());
  ASSERT_EQ(a->bitsPerPixel, 24);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      // The DIB is bottom-up and 3 rows high, so y 0 is found two strides in.
      const uint8_t* p = a->bits.data() + (2 - y) * a->stride + 3 * x;
      EXPECT_EQ((kit::Rgb{p[2], p[1], p[0]}), rgb.at(x, y)) << x << "," << y;
    }
  }

  const std::optional<DibImage> b = ReadPngFile(kit::PngPalette(indexed));
  ASSERT_TRUE(b.has_value());
  ASSERT_EQ(b->bitsPerPixel, 8);
  EXPECT_EQ(b->palette[0], (RgbQuad{7, 6, 5, 0}));
  EXPECT_EQ(b->palette[1], (RgbQuad{70, 60, 50, 0}));
  EXPECT_EQ(b->bits[0], 1);          // bottom row, left
  EXPECT_EQ(b->bits[2], 0);          // bottom row, right
  EXPECT_EQ(b->bits[b->stride], 1);  // top row
}

TEST(ImageFilesPng, TwoBitRowsWidenInPlaceKeepingEachValue) {
  // Pixel values 0..3 in a pattern, packed four to a byte, left pixel in the high bits.
  const uint8_t values[] = {3, 1, 2, 0, 1, 3, 2};
  // Widths 1 to 7 cover every remainder of a division by four, so both full and partly filled
  // source bytes occur.
  for (uint32_t n = 1; n <= 7; ++n) {
    SCOPED_TRACE("width " + std::to_string(n));
    // Two pixels go into each output byte, and an odd width needs one more half-used byte.
    const uint32_t m = (n + 1) / 2;
    // The buffer has the output size. Bytes past the packed input keep 0xEE, which shows up if the
    // widening fails to write them.
    std::vector<uint8_t> row(m, 0xEE);
    for (uint32_t i = 0; i < (n + 3) / 4; ++i) row[i] = 0;
    for (uint32_t i = 0; i < n; ++i) row[i / 4] |= values[i] << (6 - 2 * (i % 4));
    // The output is longer than the input in the same buffer, so writing output byte 1 too early
    // would destroy pixels 4 to 7. With n = 5 the input 0xD8, 0x40 must become 0x31, 0x20, 0x10.
    PngUnpack2To4(row.data(), n);
    for (uint32_t j = 0; j < m; ++j) {
      const int hi = values[2 * j];
      // For an odd width the last low half has no pixel and must be 0.
      const int lo = 2 * j + 1 < n ? values[2 * j + 1] : 0;
      EXPECT_EQ(row[j], (hi << 4) | lo) << "byte " << j;
    }
  }
}

TEST(ImageFilesPng, DamagedOrOversizedFilesAreRefused) {
  const std::vector<uint8_t> good = PngEncoder::Encode(MakeLayout({"", 4, 4, 8, 2, false, 0}));
  ASSERT_TRUE(ReadPngFile(good).has_value());
  // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13, CRC 4. IDAT
  // starts here.
  const size_t ihdrEnd = 8 + 25;

  // Flips one bit and keeps the length, so a single byte is wrong. Offset ihdrEnd - 1 is the last
  // byte of the header CRC, and ihdrEnd + 10 is the third byte of the IDAT data.
  auto damaged = [&](size_t at) {
    std::vector<uint8_t> f = good;
    f[at] ^= 0x40;
    return f;
  };
  // Gives the signature and an IHDR with a correct CRC, so a refusal has to come from the values
  // or from the chunks added later.
  auto header = [](uint32_t w, uint32_t h, int depth, int type) {
    std::vector<uint8_t> f = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> ihdr;
    PngEncoder::Put32(ihdr, w);
    PngEncoder::Put32(ihdr, h);
    ihdr.insert(ihdr.end(), {static_cast<uint8_t>(depth), static_cast<uint8_t>(type), 0, 0, 0});
    PngEncoder::Chunk(f, "IHDR", ihdr);
    return f;
  };
  std::vector<uint8_t> emptyData = header(4, 4, 8, 2);
  PngEncoder::Chunk(emptyData, "IDAT", {});
  PngEncoder::Chunk(emptyData, "IEND", {});
  // At 3 bytes a pixel this would be 30,000,000,000 bytes, more than 32 bits can count.
  std::vector<uint8_t> huge = header(100000, 100000, 8, 2);
  PngEncoder::Chunk(huge, "IEND", {});
  std::vector<uint8_t> overCap = header(16384, 16384, 8, 6);  // 1 GiB of pixels
  PngEncoder::Chunk(overCap, "IEND", {});
  std::vector<uint8_t> badDepth = header(4, 4, 3, 2);
  PngEncoder::Chunk(badDepth, "IEND", {});

  // Cutting 20 bytes from the end removes the 12-byte IEND, the CRC of IDAT and the last 4 bytes
  // of its data.
  const struct {
    const char* name;
    std::vector<uint8_t> file;
  } cases[] = {
      {"empty", {}},
      {"Q alone", {'Q'}},
      {"Q and three bytes", {'Q', 0x89, 'P', 'N'}},
      {"not a PNG", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"bad signature", damaged(1)},
      {"cut after the header", {good.begin(), good.begin() + ihdrEnd}},
      {"cut inside the data", {good.begin(), good.end() - 20}},
      {"header CRC wrong", damaged(ihdrEnd - 1)},
      {"data CRC wrong", damaged(ihdrEnd + 10)},
      {"zero-length data", emptyData},
      {"100000 pixels a side", huge},
      {"over the size cap", overCap},
      {"bit depth 3", badDepth},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadPngFile(c.file).has_value()) << c.name;
  }
}

TEST(ImageFilesPng, MarkedPngIsNotTakenForAMarkedBmp) {
  // The image search tries the "Q" bitmap path first; a marked PNG must fail there cleanly.
  const std::vector<uint8_t> file =
      WithMarker(PngEncoder::Encode(MakeLayout({"", 2, 2, 8, 2, false, 0})));
  // Read as a BMP, the header size behind the marker falls on "DR" and two zero bytes, which gives
  // 0x5244, far from any BMP header size.
  EXPECT_FALSE(ReadPrefixedBmpFile(file).has_value());
  // The same bytes must still decode as a PNG, so the refusal above isn't due to a broken file.
  EXPECT_TRUE(ReadPngFile(file).has_value());
}

}  // namespace
}  // namespace tsl
