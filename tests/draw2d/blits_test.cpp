// The clip rectangle and its setters, the clipped blits onto the back buffer and between draw
// objects, the copy of a back-buffer rectangle into the work object, and the fills; positions
// and rectangles from scripts may be anything, so wild ones are checked too.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/blits/clip_rect.h"
#include "draw2d/blits/fills.h"
#include "draw2d/blits/object_blits.h"
#include "draw2d/screen_fixture.h"
#include "engine.h"
#include "runtime/test_host.h"

namespace tsl::test {
namespace {

constexpr int kSource = 5;
constexpr int kTarget = 6;
constexpr int kWork = 7;
// Neither pattern below can produce this value: source pixels have 0x40 in the red byte and
// back-buffer pixels 0x80 to 0x87. A key pixel found in a result was therefore copied there.
constexpr uint32_t kKey = 0x00FF00FF;

using Corners = std::array<int32_t, 4>;
// An array has the equality and the printing that EXPECT_EQ needs.
Corners Of(const kernels::Rect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

struct BlitFixture {
  // The order of these members matters: the engine is built from the host, the reference from the
  // engine, and destruction runs the other way round.
  TestHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
  Engine& e = *engine;
  plat::Surface* back = nullptr;
  plat::Surface* source = nullptr;
  int width = 0, height = 0;

  explicit BlitFixture(plat::SurfaceFormat f = plat::SurfaceFormat::X8R8G8B8, int w = 640,
                       int h = 480) {
    width = w;
    height = h;
    MakeTestScreen(e, f, w, h);
    back = e.draw2d.display.backBuffer;
    // The first four numbers are the view rectangle. Here it spans the whole screen, so it cuts
    // nothing unless a test replaces it.
    e.runtime.scene.trailer = {0, 0, w, h, 0};
  }

  // Back-buffer pixel values that say where they are.
  static uint32_t BackPattern(int x, int y) {
    // x fills the low ten bits and y the bits above, so values stay unique for widths up to 1024.
    // Pixel (55, 55) is 0x0080DC37.
    return 0x00800000u | uint32_t(y) << 10 | uint32_t(x);
  }
  void PatternBack() {
    plat::SurfaceView v;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(e.draw2d.display.surfaces->Lock(*back, &v), plat::SurfaceResult::Ok);
    for (int y = 0; y < height; ++y) {
      // The pitch counts bytes and may exceed the row's pixels, so the row address is formed
      // before the cast. The cast fits 32-bit formats only; the 16-bit cases use FillPixels
      // instead.
      auto* row = reinterpret_cast<uint32_t*>(v.pixels + size_t(y) * v.pitch);
      for (int x = 0; x < width; ++x) row[x] = BackPattern(x, y);
    }
    e.draw2d.display.surfaces->Unlock(*back);
  }

  // A 64 x 64 source whose pixels say where they are; every pixel with (x + y) % 7 == 0 holds
  // the key.
  static uint32_t SourcePixel(int x, int y) {
    // (0, 0) and (3, 4) hold the key, while (10, 0) holds 0x0040000A.
    return (x + y) % 7 == 0 ? kKey : 0x00400000u | uint32_t(y) << 8 | uint32_t(x);
  }
  // The key-valued pixels are written either way; keyed decides only whether the surface is told
  // to treat them as transparent.
  void MakeSource(bool keyed = true) {
    source = &MakeTestObject(e, kSource, 64, 64, "source");
    if (keyed) source->SetColorKey(kKey, kKey);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) PokePixel(e, *source, x, y, SourcePixel(x, y));
  }

  // Goes row by row, so pixel (x, y) sits at index y * width + x, the layout that the expected
  // vectors use.
  std::vector<uint32_t> Pixels(const plat::Surface& s) const {
    std::vector<uint32_t> v;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) v.push_back(s.PixelAt(x, y));
    return v;
  }
};

// Left and top are raised to their lower limits, right and bottom lowered to their upper ones, and
// neither pair is compared with the other, so inverted and empty rectangles come through as they
// are. For the negative offset, -16 becomes 0 while 640 - 16 leaves 624.
TEST(Blits, ClipSettersLimitToTheScreenWithoutOrdering) {
  const struct {
    const char* name;
    int setter;  // 0 SetClipRect, 1 ClipToView, 2 ClipToViewRect
    Corners view, args;
    int offsetX, offsetY;
    int settingW, settingH;
    Corners clip;
  } kCases[] = {
      {"plain, beyond the screen",
       0,
       {0, 0, 640, 480},
       {-5, -5, 10000, 10000},
       0,
       0,
       640,
       480,
       {0, 0, 640, 480}},
      {"plain, inverted kept", 0, {0, 0, 640, 480}, {10, 20, 5, 2}, 0, 0, 640, 480, {10, 20, 5, 2}},
      {"plain, wild",
       0,
       {0, 0, 640, 480},
       {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
       0,
       0,
       640,
       480,
       {0, 0, 640, 480}},
      {"view moved by the offset", 1, {0, 0, 640, 480}, {}, 16, 8, 640, 480, {16, 8, 640, 480}},
      {"view, negative offset", 1, {0, 0, 640, 480}, {}, -16, -8, 640, 480, {0, 0, 624, 472}},
      {"view beyond the screen", 1, {-20, -10, 700, 500}, {}, 0, 0, 640, 480, {0, 0, 640, 480}},
      {"view limited by the settings", 1, {0, 0, 640, 480}, {}, 0, 0, 320, 240, {0, 0, 320, 240}},
      {"desktop-size mode: the back buffer",
       1,
       {0, 0, 640, 480},
       {},
       0,
       0,
       -1,
       -1,
       {0, 0, 640, 480}},
      {"view rect, inverted kept",
       2,
       {0, 0, 640, 480},
       {100, 100, 50, 50},
       0,
       0,
       640,
       480,
       {100, 100, 50, 50}},
      {"view rect within the view",
       2,
       {8, 4, 600, 400},
       {-50, 10, 9999, 200},
       0,
       0,
       640,
       480,
       {8, 10, 600, 200}},
      {"view rect, wild, offset",
       2,
       {0, 0, 640, 480},
       {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
       16,
       8,
       640,
       480,
       {16, 8, 640, 480}},
      {"view rect right of everything stays empty",
       2,
       {0, 0, 640, 480},
       {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
       16,
       8,
       640,
       480,
       {INT_MAX, INT_MAX, 640, 480}},
  };
  for (const auto& k : kCases) {
    // A new fixture for each case, so that no clip, offset or setting carries over.
    BlitFixture f;
    f.e.runtime.scene.trailer = {k.view[0], k.view[1], k.view[2], k.view[3], 0};
    f.e.runtime.eventStep.outside.sOffsX = k.offsetX;
    f.e.runtime.eventStep.outside.sOffsY = k.offsetY;
    // The width and height settings limit the clip as well: 320 x 240 cuts a 640 x 480 view on a
    // 640 x 480 back buffer. The value -1 leaves the back buffer as the limit.
    f.e.shell.settings.screenWidth = k.settingW;
    f.e.shell.settings.screenHeight = k.settingH;
    if (k.setter == 0) vnDraw::SetClipRect(f.e, k.args[0], k.args[1], k.args[2], k.args[3]);
    if (k.setter == 1) vnDraw::ClipToView(f.e);
    if (k.setter == 2) vnDraw::ClipToViewRect(f.e, k.args[0], k.args[1], k.args[2], k.args[3]);
    EXPECT_EQ(Of(f.e.draw2d.clip), k.clip) << k.name;
  }
}

// Where a clipped blit of source rectangle s to (x, y) leaves source pixels: the part of the
// placed rectangle inside the clip, or nothing when that part's source is not inside the object.
std::vector<uint32_t> ExpectedBlit(const BlitFixture& f, int x, int y, Corners s, Corners clip,
                                   bool keyed) {
  // Works by brute force, without the clipping arithmetic it is meant to check. The first pass
  // visits each screen pixel and collects the range of source pixels that land inside the clip;
  // the second builds the picture. At x -10 with a 64 wide source, screen columns 0 to 53 show
  // source columns 10 to 63.
  std::vector<uint32_t> v;
  // The limits start reversed, so if no pixel lands, sl stays above sr and inside is false.
  int64_t sl = INT64_MAX, st = INT64_MAX, sr = INT64_MIN, sb = INT64_MIN;
  for (int py = 0; py < f.height; ++py)
    for (int px = 0; px < f.width; ++px) {
      // Computed in 64 bits so that extreme positions cannot overflow.
      const int64_t sx = int64_t{px} - x + s[0], sy = int64_t{py} - y + s[1];
      if (px >= clip[0] && px < clip[2] && py >= clip[1] && py < clip[3] && sx >= s[0] &&
          sx < s[2] && sy >= s[1] && sy < s[3]) {
        sl = std::min(sl, sx), st = std::min(st, sy), sr = std::max(sr, sx), sb = std::max(sb, sy);
      }
    }
  // The object's bounds are tested on the visible part, and one bad column refuses the whole blit.
  // For the source 0 to 65 at x 10, sr is 64, so nothing is drawn, not even the 64 good columns.
  const bool inside = sl <= sr && sl >= 0 && st >= 0 && sr < 64 && sb < 64;
  for (int py = 0; py < f.height; ++py)
    for (int px = 0; px < f.width; ++px) {
      const int64_t sx = int64_t{px} - x + s[0], sy = int64_t{py} - y + s[1];
      uint32_t p = BlitFixture::BackPattern(px, py);
      // The clip need not be tested again: the collected range came from pixels inside it, and
      // each axis maps one to one.
      if (inside && sx >= sl && sx <= sr && sy >= st && sy <= sb) {
        const uint32_t q = BlitFixture::SourcePixel(int(sx), int(sy));
        if (!(keyed && q == kKey)) p = q;
      }
      v.push_back(p);
    }
  return v;
}

// Right and bottom edges are exclusive, which the touching cases rely on: a 64 wide source at x
// -64 ends at column 0 without covering it, and one at x 640 begins just past the screen.
TEST(Blits, ScreenBlitsDrawThePartInsideTheClip) {
  const struct {
    const char* name;
    int x, y;
    Corners source, clip;
  } kCases[] = {
      {"left of the clip: columns 10 to 63 at x 0", -10, 20, {0, 0, 64, 64}, {0, 0, 640, 480}},
      {"past the right and the bottom", 600, 450, {0, 0, 64, 64}, {0, 0, 640, 480}},
      {"above and left", -5, -30, {0, 0, 64, 64}, {0, 0, 640, 480}},
      {"part of the source, narrow clip", 100, 100, {8, 16, 40, 48}, {110, 105, 130, 200}},
      {"wholly right of the clip", 640, 0, {0, 0, 64, 64}, {0, 0, 640, 480}},
      {"wholly below the clip", 0, 480, {0, 0, 64, 64}, {0, 0, 640, 480}},
      {"ending at the clip's left", -64, 0, {0, 0, 64, 64}, {0, 0, 640, 480}},
      {"empty source", 10, 10, {10, 10, 10, 20}, {0, 0, 640, 480}},
      {"source past the object", 10, 10, {0, 0, 65, 64}, {0, 0, 640, 480}},
      {"source before the object", 10, 10, {-1, 0, 63, 64}, {0, 0, 640, 480}},
      {"inverted clip", 60, 60, {0, 0, 64, 64}, {100, 100, 50, 50}},
      {"inverted clip, inside its corners", 100, 100, {0, 0, 64, 64}, {100, 100, 50, 50}},
  };
  for (const auto& k : kCases) {
    for (const bool keyed : {false, true}) {
      BlitFixture f;
      // The source has its colour key in the plain runs too, which shows that the unkeyed blit
      // ignores it and copies key pixels.
      f.MakeSource();
      f.PatternBack();
      f.e.draw2d.clip = {k.clip[0], k.clip[1], k.clip[2], k.clip[3]};
      const Corners& s = k.source;
      if (keyed) {
        vnDraw::BlitToScreenKeyed(f.e, kSource, k.x, k.y, s[0], s[1], s[2], s[3]);
      } else {
        vnDraw::BlitToScreen(f.e, kSource, k.x, k.y, s[0], s[1], s[2], s[3]);
      }
      // The whole back buffer is compared, so a stray pixel outside the expected area fails as
      // well.
      EXPECT_EQ(f.Pixels(*f.back), ExpectedBlit(f, k.x, k.y, s, k.clip, keyed))
          << k.name << (keyed ? " keyed" : " plain");
    }
  }
}

// Fixed points that do not depend on ExpectedBlit. The visible part covers columns 0 to 53 and
// rows 20 to 83, and the last three checks sit just right of it, just above it and just below it.
TEST(Blits, LeftClippedBlitByHand) {
  BlitFixture f;
  f.MakeSource(false);
  f.PatternBack();
  vnDraw::BlitToScreen(f.e, kSource, -10, 20, 0, 0, 64, 64);
  EXPECT_EQ(f.back->PixelAt(0, 20), BlitFixture::SourcePixel(10, 0));
  // 63 + 63 is divisible by 7, so this corner holds the key value, which a plain blit must copy.
  EXPECT_EQ(f.back->PixelAt(53, 83), BlitFixture::SourcePixel(63, 63));
  EXPECT_EQ(f.back->PixelAt(54, 20), BlitFixture::BackPattern(54, 20));
  EXPECT_EQ(f.back->PixelAt(0, 19), BlitFixture::BackPattern(0, 19));
  EXPECT_EQ(f.back->PixelAt(0, 84), BlitFixture::BackPattern(0, 84));
}

TEST(Blits, KeyedBlitsCopyEverythingFromAnObjectWithoutKey) {
  BlitFixture f;
  f.MakeSource(false);
  f.PatternBack();
  vnDraw::BlitToScreenKeyed(f.e, kSource, 0, 0, 0, 0, 64, 64);
  // (0, 0) is a key-valued pixel; with no key set on the source, even the keyed blit has to copy
  // it.
  EXPECT_EQ(f.back->PixelAt(0, 0), kKey);
  EXPECT_EQ(f.back->PixelAt(1, 0), BlitFixture::SourcePixel(1, 0));
}

// The screen's clip rectangle is applied in the target's own coordinates. A blit that still
// reaches past the target is refused, not trimmed: 20 + 16 is 36 on a target 32 wide. With the
// clip starting at 10 and the blit at x 4, target columns 10 to 19 receive source columns 6 to 15.
TEST(Blits, ObjectBlitsAreClippedByTheScreenClipAndRefusedPastTheTarget) {
  const struct {
    const char* name;
    int x, y;
    Corners clip;
    int firstX, firstY;  // first target pixel drawn; -1 nothing drawn
  } kCases[] = {
      {"inside", 8, 8, {0, 0, 640, 480}, 8, 8},
      {"past the target", 20, 20, {0, 0, 640, 480}, -1, -1},
      {"clip cuts the left", 4, 4, {10, 0, 640, 480}, 10, 4},
      {"clip empty", 4, 4, {10, 10, 10, 10}, -1, -1},
  };
  for (const auto& k : kCases) {
    for (const bool keyed : {false, true}) {
      BlitFixture f;
      f.MakeSource();
      plat::Surface& target = MakeTestObject(f.e, kTarget, 32, 32, "target");
      // A value that neither the source pattern nor the key contains, so untouched target pixels
      // can be told apart.
      FillPixels(f.e, target, 0x00123456);
      f.e.draw2d.clip = {k.clip[0], k.clip[1], k.clip[2], k.clip[3]};
      if (keyed) {
        vnDraw::BlitToObjectKeyed(f.e, kTarget, kSource, k.x, k.y, 0, 0, 16, 16);
      } else {
        vnDraw::BlitToObject(f.e, kTarget, kSource, k.x, k.y, 0, 0, 16, 16);
      }
      std::vector<uint32_t> expected(32 * 32, 0x00123456);
      if (k.firstX >= 0) {
        // The clip moves only the first column and row; the end stays at the position plus 16, and
        // the source offset is still measured from the position.
        for (int y = k.firstY; y < k.y + 16; ++y)
          for (int x = k.firstX; x < k.x + 16; ++x) {
            const uint32_t q = BlitFixture::SourcePixel(x - k.x, y - k.y);
            if (!(keyed && q == kKey)) expected[size_t(y * 32 + x)] = q;
          }
      }
      EXPECT_EQ(f.Pixels(target), expected) << k.name << (keyed ? " keyed" : "");
    }
  }
}

// Work pixel (0, 0) stands for the requested left and top corner even when the clip cuts that
// corner away, so what survives is not shifted to the origin. A clip starting at (16, 8) leaves
// the area before work pixel (16, 8) untouched.
TEST(Blits, CopyBackToWorkKeepsWorkOriginAtTheRequestedCorner) {
  const struct {
    const char* name;
    Corners request, clip;
    int fromX, fromY, toX, toY;  // back-buffer rectangle that lands; -1 nothing
  } kCases[] = {
      {"clipped above and left", {-8, -8, 56, 56}, {0, 0, 640, 480}, 0, 0, 56, 56},
      {"clip inside the request", {0, 0, 64, 64}, {16, 8, 640, 480}, 16, 8, 64, 64},
      {"clip cuts the right", {600, 400, 664, 464}, {0, 0, 640, 480}, 600, 400, 640, 464},
      {"wholly outside", {700, 0, 760, 60}, {0, 0, 640, 480}, -1, -1, -1, -1},
      {"larger than the work object", {0, 0, 65, 10}, {0, 0, 640, 480}, -1, -1, -1, -1},
      {"wild", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 640, 480}, -1, -1, -1, -1},
      {"wild right", {INT_MAX - 1, 0, INT_MAX, 10}, {0, 0, 640, 480}, -1, -1, -1, -1},
  };
  for (const auto& k : kCases) {
    BlitFixture f;
    f.PatternBack();
    plat::Surface& work = MakeTestObject(f.e, kWork, 64, 64, "*");
    f.e.draw2d.objects.workObject = kWork;
    f.e.draw2d.clip = {k.clip[0], k.clip[1], k.clip[2], k.clip[3]};
    vnDraw::CopyBackToWork(f.e, k.request[0], k.request[1], k.request[2], k.request[3]);
    // Starts at zero, so each case also demands that work pixels which received nothing are still
    // zero.
    std::vector<uint32_t> expected(64 * 64, 0);
    // In the case cut on the right, back-buffer columns 600 to 639 fill work columns 0 to 39 over
    // all 64 rows. A request 65 wide does not fit the work object and copies nothing at all.
    if (k.fromX >= 0) {
      for (int y = k.fromY; y < k.toY; ++y)
        for (int x = k.fromX; x < k.toX; ++x)
          expected[size_t((y - k.request[1]) * 64 + (x - k.request[0]))] =
              BlitFixture::BackPattern(x, y);
    }
    EXPECT_EQ(f.Pixels(work), expected) << k.name;
  }
  {
    BlitFixture f;  // by hand: back-buffer (0, 0) lands at work (8, 8)
    f.PatternBack();
    plat::Surface& work = MakeTestObject(f.e, kWork, 64, 64, "*");
    f.e.draw2d.objects.workObject = kWork;
    vnDraw::CopyBackToWork(f.e, -8, -8, 56, 56);
    EXPECT_EQ(work.PixelAt(8, 8), BlitFixture::BackPattern(0, 0));
    EXPECT_EQ(work.PixelAt(63, 63), BlitFixture::BackPattern(55, 55));
    // This would be back-buffer column -1, so it must keep its zero.
    EXPECT_EQ(work.PixelAt(7, 8), 0u);
  }
}

// Six x values, four y values and five source rectangles make 120 combinations, each run through
// four blits on one fixture. The surfaces are compared once at the end, so a failure shows that
// something was drawn but not by which combination.
TEST(Blits, WildPositionsAndRectanglesDrawNothing) {
  BlitFixture f;
  f.MakeSource();
  f.PatternBack();
  plat::Surface& target = MakeTestObject(f.e, kTarget, 32, 32, "target");
  const std::vector<uint32_t> before = f.Pixels(*f.back);
  const int points[] = {INT_MIN, INT_MIN + 3, -70, 700, INT_MAX - 5, INT_MAX};
  const Corners sources[] = {{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                             {0, 0, 64, 64},
                             {INT_MAX - 1, 0, INT_MAX, 64},
                             {INT_MIN, 0, INT_MIN + 8, 64},
                             {0, INT_MIN, 64, INT_MAX}};
  // At y 10 an ordinary 64 x 64 source fits the screen vertically, so the x position alone has to
  // stop it: at -70 it ends at -6, and 700 lies past the right edge.
  for (const int x : points)
    for (const int y : {INT_MIN, -70, 10, INT_MAX})
      for (const Corners& s : sources) {
        vnDraw::BlitToScreen(f.e, kSource, x, y, s[0], s[1], s[2], s[3]);
        vnDraw::BlitToScreenKeyed(f.e, kSource, x, y, s[0], s[1], s[2], s[3]);
        vnDraw::BlitToObject(f.e, kTarget, kSource, x, y, s[0], s[1], s[2], s[3]);
        vnDraw::BlitToObjectKeyed(f.e, kTarget, kSource, x, y, s[0], s[1], s[2], s[3]);
      }
  EXPECT_EQ(f.Pixels(*f.back), before);
  EXPECT_EQ(f.Pixels(target), std::vector<uint32_t>(32 * 32, 0));
  // Objects that do not exist: nothing, whatever the numbers.
  for (const int object : {-1, 0, 3, kDrawObjectCount, INT_MAX}) {
    // The bad index is used as the source of a screen blit, as the target of an object blit, as
    // the source of one, and for a clear, which is the only call here whose result is checked.
    vnDraw::BlitToScreen(f.e, object, 0, 0, 0, 0, 8, 8);
    vnDraw::BlitToObject(f.e, object, kSource, 0, 0, 0, 0, 8, 8);
    vnDraw::BlitToObject(f.e, kTarget, object, 0, 0, 0, 0, 8, 8);
    EXPECT_EQ(vnDraw::ClearObject(f.e, object), plat::SurfaceResult::InvalidParams) << object;
  }
  EXPECT_EQ(f.Pixels(*f.back), before);
}

// The colour word is stored as given, with no conversion between formats: 0xF81F on a 32-bit
// surface becomes 0x0000F81F and not the matching magenta.
TEST(Blits, FillsWriteTheRawValue) {
  const struct {
    const char* name;
    plat::SurfaceFormat format;
    int which;  // 0 FillScreen(0xF81F), 1 FillBackBufferWhite, 2 ClearBackBuffer
    uint32_t value;
  } kCases[] = {
      {"colour word on 16 bits", plat::SurfaceFormat::R5G6B5, 0, 0xF81F},
      {"colour word zero-extended on 32 bits", plat::SurfaceFormat::X8R8G8B8, 0, 0x0000F81F},
      {"white on 16 bits", plat::SurfaceFormat::R5G6B5, 1, 0xFFFF},
      {"white on 32 bits", plat::SurfaceFormat::X8R8G8B8, 1, 0x00FFFFFF},
      {"black on 16 bits", plat::SurfaceFormat::R5G6B5, 2, 0},
      {"black on 32 bits", plat::SurfaceFormat::X8R8G8B8, 2, 0},
  };
  for (const auto& k : kCases) {
    BlitFixture f(k.format, 40, 30);
    // Differs from each expected value, so a fill that misses a pixel is noticed.
    FillPixels(f.e, *f.back, 0x1234);
    // Begins as a failure, so a case whose number matches none of the three calls cannot pass.
    plat::SurfaceResult r = plat::SurfaceResult::Failed;
    if (k.which == 0) r = vnDraw::FillScreen(f.e, 0xF81F);
    if (k.which == 1) r = vnDraw::FillBackBufferWhite(f.e);
    if (k.which == 2) r = vnDraw::ClearBackBuffer(f.e);
    EXPECT_EQ(r, plat::SurfaceResult::Ok) << k.name;
    EXPECT_EQ(f.Pixels(*f.back), std::vector<uint32_t>(40 * 30, k.value)) << k.name;
  }
}

TEST(Blits, FillScreenCoversTheGameScreenOnly) {
  // First a 20 x 10 game screen on a 40 x 30 back buffer, where pixels beyond it must keep 0x1234;
  // then -1, where the fill reaches the whole back buffer.
  for (const int settingW : {20, -1}) {
    BlitFixture f(plat::SurfaceFormat::X8R8G8B8, 40, 30);
    FillPixels(f.e, *f.back, 0x1234);
    f.e.shell.settings.screenWidth = settingW;
    f.e.shell.settings.screenHeight = settingW == -1 ? -1 : 10;
    vnDraw::FillScreen(f.e, 0x00AB);
    const int w = settingW == -1 ? 40 : 20, h = settingW == -1 ? 30 : 10;
    std::vector<uint32_t> expected(40 * 30, 0x1234);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) expected[size_t(y * 40 + x)] = 0x00AB;
    EXPECT_EQ(f.Pixels(*f.back), expected) << settingW;
  }
  {
    // ClearObject, in contrast, covers the object's full 12 x 9 pixels; the fill with 0x777
    // beforehand makes the zeros meaningful.
    BlitFixture f(plat::SurfaceFormat::X8R8G8B8, 40, 30);
    plat::Surface& o = MakeTestObject(f.e, kTarget, 12, 9, "o");
    FillPixels(f.e, o, 0x777);
    EXPECT_EQ(vnDraw::ClearObject(f.e, kTarget), plat::SurfaceResult::Ok);
    EXPECT_EQ(f.Pixels(o), std::vector<uint32_t>(12 * 9, 0));
  }
}

}  // namespace
}  // namespace tsl::test
