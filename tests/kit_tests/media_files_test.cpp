/*
 * Checks the image and sound files the kit writes, byte by byte where the format fixes an offset
 * and by reading back where the data is compressed. BMP and wave fields are read as little-endian
 * and PNG fields as big-endian. Several cases run twice, with and without a leading 'Q', to show
 * that the marker shifts the file but does not alter it.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/bmp_file.h"
#include "kit/png_file.h"
#include "kit/wav_file.h"

namespace {

using kit::Bytes;

// Little-endian read, for BMP and wave fields.
uint32_t U32(const Bytes& b, size_t at) {
  return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 |
         static_cast<uint32_t>(b.at(at + 3)) << 24;
}
// Big-endian read, the byte order of PNG lengths and sizes.
uint32_t Be32(const Bytes& b, size_t at) {
  return static_cast<uint32_t>(b.at(at)) << 24 | b.at(at + 1) << 16 | b.at(at + 2) << 8 |
         b.at(at + 3);
}
uint16_t U16(const Bytes& b, size_t at) {
  return static_cast<uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
// Takes four bytes as they are, with no bounds check, so callers assert the size of the buffer
// first.
std::string Tag(const Bytes& b, size_t at) {
  return std::string(b.begin() + at, b.begin() + at + 4);
}

// Red follows x, green follows y and blue their sum, so swapped channels, axes or rows change the
// bytes. Pixel (2, 1) is {20, 20, 3}.
kit::RgbImage Gradient(int w, int h) {
  kit::RgbImage img = kit::RgbImage::Filled(w, h, {});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.set(x, y,
              {static_cast<uint8_t>(10 * x), static_cast<uint8_t>(20 * y),
               static_cast<uint8_t>(x + y)});
  return img;
}

TEST(KitBmp24, HeadersAndBottomUpPaddedBgrRows) {
  for (bool q : {false, true}) {
    const Bytes b = kit::Bmp24(Gradient(3, 2), q);
    const size_t o = q ? 1 : 0;  // offsets inside the BMP count from after the 'Q'
    if (q) {
      EXPECT_EQ(b[0], 'Q');
    }
    // Each row is padded to a multiple of four: 3 pixels * 3 bytes = 9, stored as 12.
    const size_t stride = 12;  // 9 bytes of pixels padded to 4
    ASSERT_EQ(b.size(), o + 54 + 2 * stride);
    EXPECT_EQ(b[o], 'B');
    EXPECT_EQ(b[o + 1], 'M');
    // The size inside the header does not count the 'Q'.
    EXPECT_EQ(U32(b, o + 2), 54 + 2 * stride) << "file size";
    EXPECT_EQ(U32(b, o + 10), 54u) << "bit offset";
    EXPECT_EQ(U32(b, o + 14), 40u) << "info header size";
    EXPECT_EQ(U32(b, o + 18), 3u);
    EXPECT_EQ(U32(b, o + 22), 2u);
    EXPECT_EQ(U16(b, o + 26), 1) << "planes";
    EXPECT_EQ(U16(b, o + 28), 24) << "bits";
    EXPECT_EQ(U32(b, o + 30), 0u) << "no compression";
    EXPECT_EQ(U32(b, o + 46), 0u) << "no colour table";
    const size_t bottom = o + 54;  // first stored row is the image's last
    // Row y = 1 in blue, green, red order: {0, 20, 1} is stored as 1, 20, 0. The last three zeros
    // are padding.
    EXPECT_EQ(Bytes(b.begin() + bottom, b.begin() + bottom + 12),
              (Bytes{1, 20, 0, 2, 20, 10, 3, 20, 20, 0, 0, 0}));
    const size_t top = bottom + stride;
    EXPECT_EQ(Bytes(b.begin() + top, b.begin() + top + 3), (Bytes{0, 0, 0}));
    EXPECT_EQ(Bytes(b.begin() + top + 3, b.begin() + top + 6), (Bytes{1, 0, 10}));
  }
}

TEST(KitBmp8, ColourTableBeforePaddedIndexRows) {
  kit::IndexedImage img;
  img.indices = kit::Image<uint8_t>::Filled(5, 2, 0);
  // Marks the last pixel of the top row, which is stored second because rows run from the bottom
  // up.
  img.indices.set(4, 0, 2);
  img.palette = {{1, 2, 3}, {4, 5, 6}, {200, 100, 50}};
  for (bool q : {false, true}) {
    const Bytes b = kit::Bmp8(img, q);
    const size_t o = q ? 1 : 0;
    // The pixels start after both headers and three palette entries of four bytes.
    const size_t offBits = 54 + 3 * 4;
    ASSERT_EQ(b.size(), o + offBits + 2 * 8);
    EXPECT_EQ(U32(b, o + 10), offBits);
    EXPECT_EQ(U16(b, o + 28), 8);
    EXPECT_EQ(U32(b, o + 46), 3u) << "colours used";
    // Palette entries are stored as blue, green, red and a zero byte.
    EXPECT_EQ(Bytes(b.begin() + o + 54, b.begin() + o + 66),
              (Bytes{3, 2, 1, 0, 6, 5, 4, 0, 50, 100, 200, 0}));
    // Five indices are padded to 8 per row, so the marked pixel is byte 8 + 4 = 12.
    EXPECT_EQ(Bytes(b.begin() + o + offBits, b.end()),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
  }
  // An indexed image without colours is refused.
  img.palette.clear();
  EXPECT_THROW(kit::Bmp8(img), std::invalid_argument);
}

TEST(KitPng, HeaderFieldsAndPixelsReadBack) {
  const kit::RgbImage rgb = Gradient(4, 3);
  kit::RgbaImage rgba = kit::RgbaImage::Filled(2, 2, {9, 8, 7, 0});
  rgba.set(1, 1, {255, 128, 0, 200});
  kit::IndexedImage pal;
  pal.indices = kit::Image<uint8_t>::Filled(3, 1, 0);
  pal.indices.set(2, 0, 1);
  pal.palette = {{10, 20, 30}, {40, 50, 60}};
  // Shorter than the palette on purpose: entry 0 becomes transparent, and entry 1 has no alpha of
  // its own and must read back as 255.
  pal.alpha = {0};

  struct Case {
    const char* what;
    Bytes file;
    uint32_t width, height;
    int colorType;
  };
  const Case cases[] = {
      {"rgb", kit::PngRgb(rgb), 4, 3, 2},
      {"rgba", kit::PngRgba(rgba), 2, 2, 6},
      {"palette", kit::PngPalette(pal), 3, 1, 3},
  };
  const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const Case& c : cases) {
    const Bytes& b = c.file;
    // The signature and the whole IHDR chunk take 8 + 4 + 4 + 13 + 4 = 33 bytes, so the fixed
    // offsets below are in range.
    ASSERT_GT(b.size(), 33u) << c.what;
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), Bytes(signature, signature + 8)) << c.what;
    EXPECT_EQ(Be32(b, 8), 13u) << c.what;
    EXPECT_EQ(Tag(b, 12), "IHDR") << c.what;
    EXPECT_EQ(Be32(b, 16), c.width) << c.what;
    EXPECT_EQ(Be32(b, 20), c.height) << c.what;
    EXPECT_EQ(b[24], 8) << c.what << " bit depth";
    EXPECT_EQ(b[25], c.colorType) << c.what;
    EXPECT_EQ(b[28], 0) << c.what << " not interlaced";
  }

  auto backRgb = kit::ReadPngRgb(cases[0].file);
  ASSERT_TRUE(backRgb.has_value());
  EXPECT_EQ(backRgb->pixels, rgb.pixels);

  auto backRgba = kit::ReadPngRgba(cases[1].file);
  ASSERT_TRUE(backRgba.has_value());
  EXPECT_EQ(backRgba->pixels, rgba.pixels);
  // Reading as RGB drops the alpha of 200 and leaves the colour unblended.
  EXPECT_EQ(kit::ReadPngRgb(cases[1].file)->at(1, 1), (kit::Rgb{255, 128, 0}));

  auto backPal = kit::ReadPngRgba(cases[2].file);
  ASSERT_TRUE(backPal.has_value());
  EXPECT_EQ(backPal->at(0, 0), (kit::Rgba{10, 20, 30, 0})) << "tRNS entry 0";
  EXPECT_EQ(backPal->at(2, 0), (kit::Rgba{40, 50, 60, 255}));
  EXPECT_EQ(kit::ReadPngRgba(kit::PngRgb(rgb))->at(3, 2).a, 255) << "opaque where no alpha";
}

TEST(KitPng, QMarkerPrecedesAWholeFileAndTheReaderRefusesDamage) {
  const Bytes plain = kit::PngRgb(Gradient(2, 2));
  const Bytes marked = kit::PngRgb(Gradient(2, 2), true);
  ASSERT_EQ(marked.size(), plain.size() + 1);
  EXPECT_EQ(marked[0], 'Q');
  // The marker is put in front of an otherwise identical file.
  EXPECT_EQ(Bytes(marked.begin() + 1, marked.end()), plain);

  // The reader does not skip the marker; a caller has to remove it first.
  EXPECT_FALSE(kit::ReadPngRgb(marked).has_value());
  // Half a file still begins with a valid signature, so the reader must notice that the rest is
  // missing.
  EXPECT_FALSE(kit::ReadPngRgb(Bytes(plain.begin(), plain.begin() + plain.size() / 2)).has_value());
  EXPECT_FALSE(kit::ReadPngRgb(Bytes{}).has_value());
}

TEST(KitWave, RiffHeaderFieldsForEightAndSixteenBitPcm) {
  struct Case {
    const char* what;
    kit::Wave wave;
    uint16_t channels, bits, blockAlign;
    uint32_t rate, dataSize;
    const char* form;
  };
  // The flag is set by hand, since the factories make plain "WAVE" files.
  kit::Wave q = kit::Wave::Pcm16(2, 44100, {1, -1, 2, -2});
  q.qave = true;
  const Case cases[] = {
      {"8-bit mono", kit::Wave::Pcm8(1, 11025, {0x80, 0x81, 0x7F}), 1, 8, 1, 11025, 3, "WAVE"},
      {"16-bit stereo", kit::Wave::Pcm16(2, 22050, {100, -100}), 2, 16, 4, 22050, 4, "WAVE"},
      {"QAVE form", q, 2, 16, 4, 44100, 8, "QAVE"},
  };
  for (const Case& c : cases) {
    const Bytes b = c.wave.bytes();
    // Only the 8-bit case has an odd data size, 3, and gets a pad byte.
    const uint32_t pad = c.dataSize % 2;
    ASSERT_EQ(b.size(), 44 + c.dataSize + pad) << c.what;
    EXPECT_EQ(Tag(b, 0), "RIFF") << c.what;
    // The 44-byte header less the tag and size field in front, so 36, plus data and pad.
    EXPECT_EQ(U32(b, 4), 36 + c.dataSize + pad) << c.what;
    EXPECT_EQ(Tag(b, 8), c.form) << c.what;
    EXPECT_EQ(Tag(b, 12), "fmt ") << c.what;
    EXPECT_EQ(U32(b, 16), 16u) << c.what;
    EXPECT_EQ(U16(b, 20), 1) << c.what << " PCM";
    EXPECT_EQ(U16(b, 22), c.channels) << c.what;
    EXPECT_EQ(U32(b, 24), c.rate) << c.what;
    // 16-bit stereo at 22050 gives 22050 * 4 = 88200 bytes a second.
    EXPECT_EQ(U32(b, 28), c.rate * c.blockAlign) << c.what << " byte rate";
    EXPECT_EQ(U16(b, 32), c.blockAlign) << c.what;
    EXPECT_EQ(U16(b, 34), c.bits) << c.what;
    EXPECT_EQ(Tag(b, 36), "data") << c.what;
    // The data size stays 3 in the padded case, while the RIFF size above includes the pad.
    EXPECT_EQ(U32(b, 40), c.dataSize) << c.what;
  }
  const Bytes s16 = cases[1].wave.bytes();
  // -100 is 0xFF9C, stored low byte first.
  EXPECT_EQ(Bytes(s16.begin() + 44, s16.end()), (Bytes{100, 0, 0x9C, 0xFF}));
  const Bytes s8 = cases[0].wave.bytes();
  // 8-bit samples are stored unchanged, and the last zero is the pad byte.
  EXPECT_EQ(Bytes(s8.begin() + 44, s8.end()), (Bytes{0x80, 0x81, 0x7F, 0}));
}

}  // namespace
