// A small scene for the sprite kinds: a 2D screen with a patterned back buffer (padded pitch), the
// work object, one scene image whose display and software copies are separate draw objects, and a
// character event whose drawing fields the test sets. The copy a kind must not read holds white,
// so reading the wrong copy shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/draw_fn_table.h"
#include "draw2d/kernel_reference.h"
#include "draw2d/screen_fixture.h"
#include "engine.h"
#include "runtime/event_step_links.h"
#include "runtime/test_host.h"

namespace tsl::test {

inline constexpr int kWorkObject = 4;
inline constexpr int kDisplayCopy = 10;
inline constexpr int kSoftwareCopy = 11;
inline constexpr int kSprite = 1;  // the event drawn

enum class Copy { Display, Software };

struct SpriteFixture {
  TestHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
  Engine& e = *engine;
  plat::Surface* back = nullptr;
  plat::Surface* work = nullptr;
  int bits = 32;
  int width = 0, height = 0;

  // A w x h screen (the work object square with the longer side), the draw table of the depth,
  // the background pattern, and event kSprite with scene image 0.
  void Make(int depth, int w = 16, int h = 12) {
    bits = depth;
    width = w;
    height = h;
    MakeTestScreen(e, depth == 32 ? plat::SurfaceFormat::X8R8G8B8 : plat::SurfaceFormat::R5G6B5, w,
                   h);
    e.draw2d.display.stretchCapable = 1;
    back = e.draw2d.display.backBuffer;
    const int side = std::max(w, h);
    work = &MakeTestObject(e, kWorkObject, side, side, "*");
    work->SetColorKey(0, 0);
    e.draw2d.objects.workObject = kWorkObject;
    e.shell.loader.imageSlots = {kDisplayCopy, kSoftwareCopy};
    e.runtime.scene.events.assign(3, EventRecord{});
    if (depth == 32) {
      RegisterDrawFnTable32(e);
    } else {
      RegisterDrawFnTable16(e);
    }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) PokePixel(e, *back, x, y, Pattern(x, y));
  }

  // Distinct non-zero background pixels with room in every channel (and a fourth byte in 32 bits).
  uint32_t Pattern(int x, int y) const {
    if (bits == 32)
      return 0x40000000u | uint32_t(10 + x * 9) << 16 | uint32_t(20 + y * 11) << 8 |
             uint32_t(30 + (x + y) * 5);
    return uint32_t(2 + x) << 11 | uint32_t(3 + y * 3) << 5 | uint32_t(1 + (x + y) % 20);
  }

  // Scene image 0 of w x h pixels (row-major) in the copy the kind reads; the other copy holds
  // white. Both copies are keyed on black.
  void Image(Copy copy, int w, int h, const std::vector<uint32_t>& pixels) {
    const uint32_t white = bits == 32 ? 0x00FFFFFFu : 0xFFFFu;
    // Padded rows, kept to whole 4-byte units as surfaces require.
    const int pad = 8 + (w * bits / 8) % 4;
    plat::Surface& d = MakeTestObject(e, kDisplayCopy, w, h, "display", pad);
    plat::Surface& s = MakeTestObject(e, kSoftwareCopy, w, h, "software", pad);
    d.SetColorKey(0, 0);
    s.SetColorKey(0, 0);
    FillPixels(e, copy == Copy::Display ? s : d, white);
    plat::Surface& target = copy == Copy::Display ? d : s;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) PokePixel(e, target, x, y, pixels[size_t(y * w + x)]);
  }

  CharacterBody& Sprite() { return e.runtime.scene.events[kSprite].body.character; }
  // The cell: the frame size and the source rectangle, at (x, y).
  void Cell(float x, float y, int w, int h, kernels::Rect source) {
    CharacterBody& c = Sprite();
    c.dXdwpos = x;
    c.dYdwpos = y;
    c.frameWidth = w;
    c.frameHeight = h;
    c.dDrawX1 = source.left;
    c.dDrawY1 = source.top;
    c.dDrawX2 = source.right;
    c.dDrawY2 = source.bottom;
    c.dBMPID = 0;
  }

  void Draw(int slot) {
    const DrawFn fn = e.draw2d.drawFns.Slot(slot);
    ASSERT_NE(fn, nullptr) << "slot " << slot;
    fn(e, kSprite);
  }

  std::vector<uint32_t> Snapshot() const {
    std::vector<uint32_t> v(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) v[size_t(y * width + x)] = back->PixelAt(x, y);
    return v;
  }
  uint32_t& At(std::vector<uint32_t>& v, int x, int y) const { return v[size_t(y * width + x)]; }

  // Every pixel of the back buffer, and the row padding (still 0), against the expectation.
  void ExpectBack(const std::vector<uint32_t>& expected, const std::string& what) const {
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint32_t got = back->PixelAt(x, y), want = expected[size_t(y * width + x)];
        if (got != want && ++wrong <= 4)
          ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is 0x" << std::hex << got
                        << ", expected 0x" << want;
      }
    const int rowBytes = width * (bits / 8);
    for (int y = 0; y < height; ++y)
      for (int i = rowBytes; i < back->Pitch(); ++i)
        if (back->Row(y)[i] != 0 && ++wrong <= 4)
          ADD_FAILURE() << what << ": row padding of row " << y << " written";
    EXPECT_EQ(wrong, 0) << what;
  }

  // A 1 : 1 blend of source pixel s over background pixel d, by the naive reference.
  uint32_t Blended(kernels::testing::Blend b, uint32_t d, uint32_t s, float f) const {
    const auto& fm = bits == 32 ? kernels::testing::kFormat32 : kernels::testing::kFormat16;
    return kernels::testing::ReferencePixel(b, fm, d, s, f);
  }
};

}  // namespace tsl::test
