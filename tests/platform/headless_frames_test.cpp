/*
 * Checks how presented frames become RGB images and PNG files. The first two tests call
 * CaptureFrame directly, for pixel conversion and for views it must refuse. The third goes the
 * whole way: PresentFrame on a host with dump paths set, then the files are read back and compared
 * with the pixels put in.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "host_fixture.h"
#include "kit/bytes.h"
#include "kit/png_file.h"
#include "platform/headless/frame_capture.h"

namespace plat {
namespace {

TEST(HeadlessFrames, SixteenBitPixelsWidenByBitReplication) {
  // Worked example: 0x8410 holds r5 = 16, g6 = 32, b5 = 16. Red and blue become 128 | 4 = 132,
  // green 128 | 2 = 130.
  struct Case {
    uint16_t pixel;
    uint8_t r, g, b;
  };
  // r8 = r5 << 3 | r5 >> 2, g8 = g6 << 2 | g6 >> 4.
  const Case cases[] = {
      {0x0000, 0, 0, 0},   {0xFFFF, 255, 255, 255}, {0xF800, 255, 0, 0}, {0x07E0, 0, 255, 0},
      {0x001F, 0, 0, 255}, {0x8410, 132, 130, 132}, {0x0821, 8, 4, 8},   {0x7BEF, 123, 125, 123},
  };
  // Two rows, the pitch padded beyond the row, the case's pixel at (1, 1).
  for (const Case& c : cases) {
    uint8_t buf[2 * 12] = {};
    // The non-zero filler makes a read from the padding or from a wrong pixel show up in the
    // result.
    std::memset(buf, 0xAB, sizeof buf);
    // Offset 14 is one pitch of 12 plus one pixel of 2 bytes. A reader that took the row length of
    // 4 for the pitch would miss it.
    std::memcpy(buf + 12 + 2, &c.pixel, 2);
    FrameView v;
    v.pixels = buf;
    v.width = 2;
    v.height = 2;
    v.pitch = 12;
    v.format = PixelFormat::R5G6B5;
    RgbFrame f;
    ASSERT_TRUE(CaptureFrame(v, f));
    // The output has no padding: 2 x 2 pixels of 3 bytes, so pixel (1, 1) starts at byte (1 * 2 +
    // 1) * 3 = 9.
    ASSERT_EQ(f.rgb.size(), 12u);
    EXPECT_EQ(f.rgb[9], c.r) << std::hex << c.pixel;
    EXPECT_EQ(f.rgb[10], c.g) << std::hex << c.pixel;
    EXPECT_EQ(f.rgb[11], c.b) << std::hex << c.pixel;
  }
}

TEST(HeadlessFrames, UnreadableViewsAreSkipped) {
  uint8_t buf[64] = {};
  const FrameView good{buf, 2, 2, 8, PixelFormat::X8R8G8B8, {0, 0, 2, 2}};
  RgbFrame f;
  EXPECT_TRUE(CaptureFrame(good, f));
  // Every refusal starts again from the accepted view, so exactly one field is wrong each time.
  FrameView v = good;
  v.pixels = nullptr;
  EXPECT_FALSE(CaptureFrame(v, f));
  v = good;
  // Two pixels of 4 bytes need a pitch of at least 8; 7 is one byte short.
  v.pitch = 7;
  EXPECT_FALSE(CaptureFrame(v, f));
  v = good;
  v.width = 0;
  EXPECT_FALSE(CaptureFrame(v, f));
  v = good;
  v.height = -1;
  EXPECT_FALSE(CaptureFrame(v, f));
}

TEST(HeadlessFrames, PresentsAreWrittenAsPngFiles) {
  // The process id keeps test runs at the same time apart, and the removal clears leftovers of an
  // earlier run.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tsl-frames-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "frames");
  HeadlessOptions o;
  o.dumpFrames = (dir / "frames").string();
  o.dumpLast = (dir / "last.png").string();
  {
    HeadlessHost host(o, {}, nullptr);
    // 3x2, 32-bit, padded pitch: the frame number in red, a fixed pattern in green and blue.
    for (uint32_t n = 1; n <= 2; ++n) {
      // Each row holds 4 pixels, 16 bytes, of which the image uses 3; the fourth stays zero.
      uint32_t px[2 * 4] = {};
      for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) px[y * 4 + x] = 0xFF000000u | n << 16 | (x * 40) << 8 | y * 90;
      }
      host.PresentFrame(
          {reinterpret_cast<const uint8_t*>(px), 3, 2, 16, PixelFormat::X8R8G8B8, {0, 0, 3, 2}});
    }
    EXPECT_EQ(host.Finish(), 0);
  }
  for (int n : {1, 2}) {
    const auto name = dir / "frames" / ("frame-00000" + std::to_string(n) + ".png");
    const auto bytes = kit::ReadFileBytes(name);
    ASSERT_TRUE(bytes.has_value()) << name;
    const auto image = kit::ReadPngRgb(*bytes);
    ASSERT_TRUE(image.has_value()) << name;
    ASSERT_EQ(image->width, 3);
    ASSERT_EQ(image->height, 2);
    // At x = 2, y = 1 the pattern gives green 2 * 40 = 80 and blue 1 * 90 = 90; red tells which
    // present the file came from.
    EXPECT_EQ(image->at(2, 1), (kit::Rgb{static_cast<uint8_t>(n), 80, 90})) << name;
    EXPECT_EQ(image->at(0, 0), (kit::Rgb{static_cast<uint8_t>(n), 0, 0})) << name;
  }
  const auto last = kit::ReadFileBytes(dir / "last.png");
  ASSERT_TRUE(last.has_value());
  // The last-frame file must match the second present byte for byte, not the first.
  EXPECT_EQ(*last, *kit::ReadFileBytes(dir / "frames" / "frame-000002.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace plat
