// Draw objects on the in-process host: a game folder as the program directory, a test screen of
// a chosen format, the message boxes as UTF-8 texts, and the screen values of image colours
// worked out by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "draw2d/objects/draw_objects.h"
#include "draw2d/screen_fixture.h"
#include "engine.h"
#include "kit/kit.h"
#include "runtime/test_host.h"

namespace tsl::test {

class ObjectsTest : public ::testing::Test {
 public:
  void SetUp() override { Make(plat::SurfaceFormat::R5G6B5); }

  // A fresh engine on a 16 x 8 screen of that format; the game folder stays.
  void Make(plat::SurfaceFormat f) {
    engine_.reset();
    host_ = std::make_unique<TestHost>();
    host_->SetProgramDir(dir_.path().string());
    engine_ = std::make_unique<Engine>(*host_);
    format_ = f;
    MakeTestScreen(*engine_, f, 16, 8);
  }

  Engine& E() { return *engine_; }
  TestHost& Host() { return *host_; }
  kit::GameDir& Dir() { return dir_; }
  plat::Surfaces& Surfaces() { return *engine_->draw2d.display.surfaces; }
  DrawObject& Entry(int i) { return engine_->draw2d.objects.entries[static_cast<size_t>(i)]; }
  plat::Surface* SurfaceOf(int i) { return Entry(i).surface; }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& b : host_->boxes) {
      EXPECT_EQ(b.style, plat::MsgBoxStyle::Warning);
      texts.push_back(b.text);
    }
    return texts;
  }

  // An 8-bit colour on the screen format: channels cut to their bits, nothing else set.
  uint32_t Screen(kit::Rgb c) const { return ScreenValue(format_, c); }
  static uint32_t ScreenValue(plat::SurfaceFormat f, kit::Rgb c) {
    if (f == plat::SurfaceFormat::R5G6B5)
      return uint32_t(c.r >> 3) << 11 | uint32_t(c.g >> 2) << 5 | uint32_t(c.b >> 3);
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
  }

  // The whole surface of an object against an image put on it unscaled.
  void ExpectPixels(int object, const kit::RgbImage& image, const std::string& what) {
    plat::Surface* s = SurfaceOf(object);
    ASSERT_NE(s, nullptr) << what;
    ASSERT_EQ(s->Width(), image.width) << what;
    ASSERT_EQ(s->Height(), image.height) << what;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        EXPECT_EQ(s->PixelAt(x, y), Screen(image.at(x, y))) << what << " at " << x << "," << y;
      }
    }
  }

  // A 4 x 3 picture whose pixels all differ, with black at (1, 1).
  static kit::RgbImage Picture() {
    kit::RgbImage p = kit::RgbImage::Filled(4, 3, {});
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        p.set(x, y, {uint8_t(40 + 50 * x), uint8_t(200 - 60 * y), uint8_t(17 * (x + y) + 9)});
      }
    }
    p.set(1, 1, {0, 0, 0});
    return p;
  }

  plat::SurfaceFormat format_ = plat::SurfaceFormat::R5G6B5;

 private:
  kit::GameDir dir_;
  std::unique_ptr<TestHost> host_;
  std::unique_ptr<Engine> engine_;
};

// The 1-5-5-5 and 8-8-8-8 texture formats as the device set-up records them.
inline TextureFormat TextureFormatOf(plat::SurfaceFormat f) {
  const plat::FormatInfo i = plat::DescribeFormat(f);
  TextureFormat t;
  t.index = 0;
  t.bitCount = i.bitsPerPixel;
  t.redMask = i.redMask, t.greenMask = i.greenMask, t.blueMask = i.blueMask;
  t.alphaMask = i.alphaMask;
  auto split = [](uint32_t mask, uint32_t& max, uint16_t& shift) {
    shift = 0;
    while (mask != 0 && (mask & 1) == 0) mask >>= 1, ++shift;
    max = mask;
  };
  split(t.redMask, t.redMax, t.redShift);
  split(t.greenMask, t.greenMax, t.greenShift);
  split(t.blueMask, t.blueMax, t.blueShift);
  split(t.alphaMask, t.alphaMax, t.alphaShift);
  return t;
}

}  // namespace tsl::test
