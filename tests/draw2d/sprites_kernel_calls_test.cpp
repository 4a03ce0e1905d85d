// The kernel calls on draw objects: what they lock, what they refuse, and that they draw the
// object onto the current render target with the engine's clip and degree sines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "draw2d/kernel_calls.h"
#include "sprites_fixture.h"

namespace tsl::test {
namespace {

constexpr int kObject = 12;

struct CallFixture : SpriteFixture {
  plat::Surface* object = nullptr;
  void Make(int depth) {
    SpriteFixture::Make(depth);
    object = &MakeTestObject(e, kObject, 4, 4, "object");
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        PokePixel(e, *object, x, y,
                  depth == 32 ? 0x00102030u + uint32_t(y * 4 + x) : 0x1000u + uint32_t(y * 4 + x));
  }
  int Locks() { return host.Faults().Calls("LockSurface"); }
};

TEST(SpriteKernelCalls, DrawOntoTheRenderTargetInsideTheClip) {
  CallFixture f;
  f.Make(16);
  f.e.draw2d.clip = {3, 0, 5, 16};
  std::vector<uint32_t> expected = f.Snapshot();
  // Half of (1, 1)-(3, 3) at (2, 2): only columns 3 and 4 are inside the clip.
  for (int r = 0; r < 2; ++r)
    for (int c = 1; c < 2; ++c) {
      uint32_t& d = f.At(expected, 2 + c, 2 + r);
      d = f.Blended(kernels::testing::Blend::Half, d, 0x1000u + uint32_t((1 + r) * 4 + 1 + c), 0);
    }
  EXPECT_EQ(vnDraw::BlitHalf16(f.e, 2, 2, kObject, 1, 1, 3, 3), 1);
  f.ExpectBack(expected, "half, clipped");
  EXPECT_FALSE(f.object->Busy());
  EXPECT_FALSE(f.back->Busy());
}

TEST(SpriteKernelCalls, RotationUsesTheEngineSines) {
  // At 90 degrees the destination pixel (x, y) of a 4 x 4 rectangle shows source (4 - y, x).
  CallFixture f;
  f.Make(32);
  std::vector<uint32_t> expected = f.Snapshot();
  for (int y = 1; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      f.At(expected, 6 + x, 5 + y) = 0x00102030u + uint32_t(x * 4 + 4 - y);
  EXPECT_EQ(vnDraw::BlitRot32(f.e, {6, 5, 10, 9}, 90, kObject, {0, 0, 4, 4}), 1);
  f.ExpectBack(expected, "quarter turn");
}

TEST(SpriteKernelCalls, NothingVisibleLocksNothing) {
  CallFixture f;
  f.Make(32);
  const int before = f.Locks();
  EXPECT_EQ(vnDraw::BlitAdd32(f.e, -10, 0, 0.5f, kObject, 0, 0, 4, 4), 1);
  EXPECT_EQ(vnDraw::BlitAlpha32(f.e, 0, 20, 0.5f, kObject, 0, 0, 4, 4), 1);
  EXPECT_EQ(vnDraw::BlitRot32(f.e, {20, 0, 24, 4}, 0, kObject, {0, 0, 4, 4}), 1);
  EXPECT_EQ(vnDraw::BlitRotZoom32(f.e, {0, 0, 4, 4}, 0, 0.0f, kObject, {0, 0, 4, 4}), 1);
  EXPECT_EQ(f.Locks(), before);
}

TEST(SpriteKernelCalls, RefusedCallsDrawNothing) {
  CallFixture f;
  f.Make(32);
  const std::vector<uint32_t> before = f.Snapshot();
  // The object is the render target itself.
  f.e.draw2d.display.backBuffer = f.object;
  EXPECT_EQ(vnDraw::BlitAddSat32(f.e, 0, 0, kObject, 0, 0, 4, 4), 0);
  EXPECT_EQ(vnDraw::BlitRotZoomAdd32(f.e, {0, 0, 4, 4}, 0, 1.0f, 0.5f, kObject, {0, 0, 4, 4}), 0);
  f.e.draw2d.display.backBuffer = f.back;
  // A 16-bit call on 32-bit surfaces; an object without a surface; an index outside the table.
  EXPECT_EQ(vnDraw::BlitHalf16(f.e, 0, 0, kObject, 0, 0, 4, 4), 0);
  EXPECT_EQ(vnDraw::BlitRot16(f.e, {0, 0, 4, 4}, 0, kObject, {0, 0, 4, 4}), 0);
  EXPECT_EQ(vnDraw::BlitHalf32(f.e, 0, 0, 13, 0, 0, 4, 4), 0);
  EXPECT_EQ(vnDraw::BlitHalf32(f.e, 0, 0, 5000, 0, 0, 4, 4), 0);
  f.ExpectBack(before, "refused calls");
  EXPECT_FALSE(f.object->Busy());
}

TEST(SpriteKernelCalls, FailedLockReleasesTheOtherSurface) {
  for (int failing : {1, 2}) {  // the object's lock, then the render target's
    CallFixture f;
    f.Make(32);
    const std::vector<uint32_t> before = f.Snapshot();
    const int first = f.Locks();
    f.host.Faults().SetPredicate([&](std::string_view name, int call) {
      return name == "LockSurface" && call == first + failing;
    });
    EXPECT_EQ(vnDraw::BlitAlpha32(f.e, 1, 1, 0.5f, kObject, 0, 0, 4, 4), 0) << failing;
    EXPECT_EQ(vnDraw::BlitRotZoomAlpha32(f.e, {1, 1, 5, 5}, 0, 1.0f, 0.5f, kObject, {0, 0, 4, 4}),
              1)
        << "the fault hits one call only";
    f.host.Faults().SetPredicate(nullptr);
    EXPECT_FALSE(f.object->Busy());
    EXPECT_FALSE(f.back->Busy());
    EXPECT_NE(f.Snapshot(), before) << "the second call drew";
  }
}

}  // namespace
}  // namespace tsl::test
