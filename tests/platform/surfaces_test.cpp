/*
 * Checks Surfaces, which creates, locks, fills, blits, loses and restores Surface objects, mostly
 * against a slow reference. The usual path is Make, Paint to fill a surface from a seed, Snap to
 * take an Image, RefBlt to apply the expected copy to that Image, then the real call and
 * ExpectImage to compare pixels and row padding. Refusals are checked by snapping the target first
 * and expecting it back unchanged. Each test has its own FaultRegistry, shared with its Surfaces,
 * and predicates set on it make chosen calls fail.
 */
#include "platform/surfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace plat {
namespace {

// One 16-bit and one 32-bit format, so tests looping over this list run the copy and fill code for
// both pixel sizes.
constexpr SurfaceFormat kScreenFormats[] = {SurfaceFormat::R5G6B5, SurfaceFormat::X8R8G8B8};

// A naive picture of a surface: one value per pixel plus the raw bytes (padding included).
struct Image {
  int w = 0;
  int h = 0;
  std::vector<uint32_t> px;
  std::vector<uint8_t> bytes;
  // Row-major with no padding, the order in which Snap pushes the pixels; coordinates are not
  // range-checked.
  uint32_t& At(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

class SurfaceTest : public ::testing::Test {
 protected:
  // Runs after both members are built, so the names are registered in the same registry that set
  // already uses.
  SurfaceTest() { RegisterSurfaceFaults(faults); }

  // Every surface has a padded pitch, so a loop that steps by the width or writes past a row shows.
  Surface* Make(SurfaceFormat f, int w, int h, MemoryKind m = MemoryKind::System,
                SurfaceRole role = SurfaceRole::OffScreen) {
    SurfaceDesc d;
    d.format = f;
    d.width = w;
    d.height = h;
    d.memory = m;
    d.role = role;
    // Rounds the row up to 4 bytes and adds 12 more. Nine 16-bit pixels take 18 bytes, rounded to
    // 20, giving a pitch of 32.
    d.pitch = ((w * BytesPerPixel(f) + 3) & ~3) + 12;
    Surface* s = nullptr;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so do
    // not compile in a function that returns a pointer.
    EXPECT_EQ(set.Create(d, &s), SurfaceResult::Ok);
    return s;
  }

  // Fills every byte, padding included, from a seed; pixel values use all their bits.
  void Paint(Surface* s, uint32_t seed) {
    SurfaceView v;
    ASSERT_EQ(set.Lock(*s, &v), SurfaceResult::Ok);
    uint32_t state = seed;
    // Runs over pitch times height, not width, so the padding gets known, varied bytes that
    // ExpectImage can later compare. The same seed gives the same bytes for the same surface
    // layout.
    for (int i = 0; i < v.pitch * v.height; ++i) {
      state = state * 214013 + 2531011;
      v.pixels[i] = static_cast<uint8_t>(state >> 16);
    }
    ASSERT_EQ(set.Unlock(*s), SurfaceResult::Ok);
  }

  static Image Snap(const Surface* s) {
    Image im;
    im.w = s->Width();
    im.h = s->Height();
    for (int y = 0; y < im.h; ++y) {
      for (int x = 0; x < im.w; ++x) im.px.push_back(s->PixelAt(x, y));
    }
    // Copies the memory row by row with its padding, so a byte index here is y * pitch + b, as
    // ExpectImage computes it.
    im.bytes.assign(s->Pixels(), s->Pixels() + static_cast<size_t>(s->Pitch()) * s->Height());
    return im;
  }

  // Pixels equal `expected`; the row padding is still what `expected` saw.
  static void ExpectImage(const Surface* s, const Image& expected) {
    const int rowBytes = s->Width() * BytesPerPixel(s->Format());
    int bad = 0;
    for (int y = 0; y < s->Height(); ++y) {
      for (int x = 0; x < s->Width(); ++x) {
        // bad is raised only on a mismatch, since && stops earlier otherwise. At most four
        // mismatches are printed, while the final check on bad still fails for any number.
        if (s->PixelAt(x, y) != expected.At(x, y) && ++bad < 5) {
          ADD_FAILURE() << "pixel (" << x << "," << y << ") " << std::hex << s->PixelAt(x, y)
                        << " expected " << expected.At(x, y);
        }
      }
      // Starts at the first byte after the last pixel of the row, which catches a blit or fill
      // that runs past the width yet leaves all pixels right.
      for (int b = rowBytes; b < s->Pitch(); ++b) {
        const size_t i = static_cast<size_t>(y) * s->Pitch() + b;
        if (s->Pixels()[i] != expected.bytes[i] && ++bad < 5) {
          ADD_FAILURE() << "padding byte " << b << " of row " << y << " changed";
        }
      }
    }
    EXPECT_EQ(bad, 0);
  }

  static bool KeySkips(const Surface* src, uint32_t v) {
    const FormatInfo f = DescribeFormat(src->Format());
    // Drops alpha and unused bits before comparing. The rest is compared as one number against an
    // inclusive range, not channel by channel. It does not ask whether a key is set, so callers
    // pass a key surface only when one is.
    const uint32_t c = v & (f.redMask | f.greenMask | f.blueMask);
    return c >= src->ColorKeyLow() && c <= src->ColorKeyHigh();
  }

  // Reference copy: nearest sampling src = left + (dx * srcWidth) / dstWidth.
  static void RefBlt(Image& dst, const Rect& dr, const Image& src, const Rect& sr,
                     const Surface* keySrc) {
    for (int dy = 0; dy < dr.Height(); ++dy) {
      for (int dx = 0; dx < dr.Width(); ++dx) {
        // Integer division rounds down. From 3 pixels to 7, dx 0 to 6 read columns 0 0 0 1 1 2 2.
        // With equal sizes this reduces to sr.left + dx, so the same reference serves plain
        // copies.
        const int sx = sr.left + (dx * sr.Width()) / dr.Width();
        const int sy = sr.top + (dy * sr.Height()) / dr.Height();
        const uint32_t v = src.At(sx, sy);
        if (keySrc && KeySkips(keySrc, v)) continue;
        dst.At(dr.left + dx, dr.top + dy) = v;
      }
    }
  }

  // Must stay declared before set: members are built in declaration order and set takes a
  // reference to this registry. Destruction runs the other way, so the registry also outlives set.
  FaultRegistry faults;
  Surfaces set{faults};
};

TEST_F(SurfaceTest, FormatsCarryTheirChannelMasks) {
  // X8R8G8B8 and A8R8G8B8 differ only in the alpha mask. The top byte of the former belongs to no
  // channel, yet a pixel still takes 32 bits.
  struct Case {
    SurfaceFormat f;
    FormatInfo want;
  } cases[] = {
      {SurfaceFormat::R5G6B5, {16, 0xF800, 0x07E0, 0x001F, 0}},
      {SurfaceFormat::X8R8G8B8, {32, 0xFF0000, 0xFF00, 0xFF, 0}},
      {SurfaceFormat::A8R8G8B8, {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
      {SurfaceFormat::A1R5G5B5, {16, 0x7C00, 0x03E0, 0x001F, 0x8000}},
      {SurfaceFormat::A4R4G4B4, {16, 0x0F00, 0x00F0, 0x000F, 0xF000}},
  };
  for (const Case& c : cases) {
    const FormatInfo got = DescribeFormat(c.f);
    EXPECT_EQ(got.bitsPerPixel, c.want.bitsPerPixel);
    EXPECT_EQ(got.redMask, c.want.redMask);
    EXPECT_EQ(got.greenMask, c.want.greenMask);
    EXPECT_EQ(got.blueMask, c.want.blueMask);
    EXPECT_EQ(got.alphaMask, c.want.alphaMask);
  }
}

TEST_F(SurfaceTest, CreateChecksSizePitchAndThePrimary) {
  SurfaceDesc d;
  d.format = SurfaceFormat::R5G6B5;
  d.width = 3;
  d.height = 2;
  Surface* s = nullptr;
  ASSERT_EQ(set.Create(d, &s), SurfaceResult::Ok);
  EXPECT_EQ(s->Pitch(), 8);  // 6 bytes rounded up to 4
  EXPECT_EQ(s->Memory(), MemoryKind::System);

  // Three 16-bit pixels need 6 bytes, so pitch 4 is too short, while 10 is long enough but no
  // multiple of 4. INT_MAX wide rows do not fit an int in bytes. 16000 x 16000 needs 512000000
  // bytes, which does fit, so its refusal shows a limit on size itself.
  struct Bad {
    int w, h, pitch;
    SurfaceResult want;
  } bad[] = {
      {0, 2, 0, SurfaceResult::InvalidParams},     {3, -1, 0, SurfaceResult::InvalidParams},
      {3, 2, 4, SurfaceResult::InvalidParams},     {3, 2, 10, SurfaceResult::InvalidParams},
      {INT_MAX, 2, 0, SurfaceResult::OutOfMemory}, {16000, 16000, 0, SurfaceResult::OutOfMemory},
  };
  for (const Bad& b : bad) {
    SurfaceDesc e = d;
    e.width = b.w;
    e.height = b.h;
    e.pitch = b.pitch;
    // A non-null start value, never dereferenced, proves that a failed Create writes nullptr
    // instead of leaving the caller's pointer alone.
    Surface* t = reinterpret_cast<Surface*>(1);
    EXPECT_EQ(set.Create(e, &t), b.want) << b.w << "x" << b.h << " pitch " << b.pitch;
    EXPECT_EQ(t, nullptr);
  }

  d.role = SurfaceRole::Primary;
  // Asks for system memory on purpose: a primary is placed in video memory whatever the
  // description says.
  d.memory = MemoryKind::System;
  Surface* primary = nullptr;
  ASSERT_EQ(set.Create(d, &primary), SurfaceResult::Ok);
  EXPECT_EQ(primary->Memory(), MemoryKind::Video);
  Surface* second = nullptr;
  EXPECT_EQ(set.Create(d, &second), SurfaceResult::InvalidParams);
  // One set holds one primary at a time; releasing it makes room for the next.
  set.Release(primary);
  EXPECT_EQ(set.Create(d, &second), SurfaceResult::Ok);

  // Fails each later creation. The description is valid apart from that, and s still points to the
  // first surface, so the null check shows it was overwritten.
  faults.SetPredicate([](std::string_view n, int) { return n == "CreateSurface"; });
  d.role = SurfaceRole::OffScreen;
  EXPECT_EQ(set.Create(d, &s), SurfaceResult::OutOfMemory);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(SurfaceResultCode(SurfaceResult::OutOfMemory), 0x8007000Eu);
}

TEST_F(SurfaceTest, BltFastCopiesRectanglesExactly) {
  struct Case {
    Rect src;
    int x, y;
  } cases[] = {
      {{0, 0, 9, 7}, 0, 0},    // whole source at the origin
      {{2, 1, 7, 6}, 4, 3},    // inner part
      {{0, 0, 9, 7}, 11, 9},   // touching the right and bottom edges
      {{8, 6, 9, 7}, 19, 15},  // one pixel into the last one
  };
  for (SurfaceFormat f : kScreenFormats) {
    // New surfaces for each case keep one copy from hiding an error in the next. In the third case
    // 11 + 9 = 20 and 9 + 7 = 16, exactly the right and bottom edges of the target.
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "bpp " << BytesPerPixel(f) * 8 << " at " << c.x);
      Surface* src = Make(f, 9, 7);
      Surface* dst = Make(f, 20, 16);
      Paint(src, 1);
      Paint(dst, 2);
      Image want = Snap(dst);
      // The target rectangle has the size of the source, so the reference reads each source pixel
      // once, without scaling.
      RefBlt(want, {c.x, c.y, c.x + c.src.Width(), c.y + c.src.Height()}, Snap(src), c.src,
             nullptr);
      ASSERT_EQ(set.BltFast(*dst, c.x, c.y, *src, &c.src, kBltNone), SurfaceResult::Ok);
      ExpectImage(dst, want);
      set.Release(src);
      set.Release(dst);
    }
  }
}

TEST_F(SurfaceTest, RectanglesOutsideEitherSurfaceAreRefusedAndNothingDrawn) {
  struct Case {
    const char* what;
    Rect src;
    int x, y;
  } fast[] = {
      {"source left < 0", {-1, 0, 4, 4}, 0, 0},
      {"source top < 0", {0, -1, 4, 4}, 0, 0},
      {"source right past width", {5, 0, 9, 4}, 0, 0},
      {"source bottom past height", {0, 4, 4, 8}, 0, 0},
      {"empty source", {2, 2, 2, 4}, 0, 0},
      {"inverted source", {4, 0, 2, 4}, 0, 0},
      {"destination x < 0", {0, 0, 4, 4}, -1, 0},
      {"destination y < 0", {0, 0, 4, 4}, 0, -1},
      {"destination past right", {0, 0, 4, 4}, 9, 0},
      {"destination past bottom", {0, 0, 4, 4}, 0, 7},
      {"destination overflowing int", {0, 0, 4, 4}, INT_MAX - 1, INT_MAX - 1},
  };
  for (SurfaceFormat f : kScreenFormats) {
    Surface* src = Make(f, 8, 7);
    Surface* dst = Make(f, 12, 10);
    Paint(src, 3);
    Paint(dst, 4);
    // Taken once and compared after all the refused calls, so a single pixel drawn by any of them
    // before its check fails the test.
    const Image before = Snap(dst);
    for (const Case& c : fast) {
      SCOPED_TRACE(c.what);
      EXPECT_EQ(set.BltFast(*dst, c.x, c.y, *src, &c.src, kBltNone), SurfaceResult::InvalidRect);
      const Rect dr{c.x, c.y, c.x + 4, c.y + 4};
      if (c.x >= 0 && c.y >= 0 && c.x < 100) {
        EXPECT_EQ(set.Blt(*dst, &dr, *src, &c.src, kBltNone), SurfaceResult::InvalidRect);
      }
    }
    const Rect ok{0, 0, 4, 4};
    // On the 12 x 10 target these are, in order, a left edge below 0, a right edge past 12, a
    // bottom edge past 10 and an empty rectangle. Blt and Fill must refuse the same ones.
    for (Rect dr : {Rect{-1, 0, 3, 4}, Rect{0, 0, 13, 4}, Rect{0, 8, 4, 11}, Rect{3, 3, 3, 5}}) {
      EXPECT_EQ(set.Blt(*dst, &dr, *src, &ok, kBltNone), SurfaceResult::InvalidRect);
      EXPECT_EQ(set.Fill(*dst, &dr, 0x1234), SurfaceResult::InvalidRect);
    }
    ExpectImage(dst, before);
  }
}

TEST_F(SurfaceTest, BlitsBetweenDepthsAreRefused) {
  Surface* a = Make(SurfaceFormat::R5G6B5, 4, 4);
  Surface* b = Make(SurfaceFormat::X8R8G8B8, 4, 4);
  Paint(b, 5);
  const Image before = Snap(b);
  // The sizes match and the rectangles are whole surfaces, so the differing pixel formats are the
  // only ground for refusal.
  EXPECT_EQ(set.BltFast(*b, 0, 0, *a, nullptr, kBltNone), SurfaceResult::InvalidPixelFormat);
  EXPECT_EQ(set.Blt(*b, nullptr, *a, nullptr, kBltNone), SurfaceResult::InvalidPixelFormat);
  ExpectImage(b, before);
}

TEST_F(SurfaceTest, OverlappingCopiesWithinOneSurfaceReadTheOriginal) {
  // Covers all eight directions, each leaving the moved 8 x 6 rectangle inside the 16 x 12 surface
  // and overlapping its old place. A fixed copy order would read pixels it had already overwritten
  // in some of them: moving down by 2 from the top row, for example, destroys rows still to be
  // read.
  struct Shift {
    int dx, dy;
  } shifts[] = {{3, 2}, {-3, -2}, {3, 0}, {-3, 0}, {0, 2}, {0, -2}, {1, -1}, {-1, 1}};
  for (SurfaceFormat f : kScreenFormats) {
    for (bool keyed : {false, true}) {
      for (const Shift& sh : shifts) {
        SCOPED_TRACE(testing::Message() << "bpp " << BytesPerPixel(f) * 8 << " keyed " << keyed
                                        << " shift " << sh.dx << "," << sh.dy);
        Surface* s = Make(f, 16, 12);
        Paint(s, 7);
        // Key every pixel whose colour bits are at most a third of the range.
        if (keyed) s->SetColorKey(0, f == SurfaceFormat::R5G6B5 ? 0x5555 : 0x555555);
        const Rect sr{4, 3, 12, 9};
        const Rect dr{sr.left + sh.dx, sr.top + sh.dy, sr.right + sh.dx, sr.bottom + sh.dy};
        const Image orig = Snap(s);
        Image want = orig;
        // The reference reads from orig and writes to want, two separate images, so overlap cannot
        // affect it.
        RefBlt(want, dr, orig, sr, keyed ? s : nullptr);
        const uint32_t flags = keyed ? kBltSourceKey : kBltNone;
        ASSERT_EQ(set.BltFast(*s, dr.left, dr.top, *s, &sr, flags), SurfaceResult::Ok);
        ExpectImage(s, want);

        // The same move stretched by a pixel on every side, also over itself.
        Paint(s, 8);
        const Image orig2 = Snap(s);
        Image want2 = orig2;
        // For shift 3,2 the target 7,5 to 15,11 grows to 6,4 to 16,12, so 8 x 6 pixels become 10 x
        // 8. Source and target now advance at different rates, and choosing a copy direction alone
        // no longer protects the source pixels.
        const Rect wide{std::max(0, dr.left - 1), std::max(0, dr.top - 1),
                        std::min(16, dr.right + 1), std::min(12, dr.bottom + 1)};
        RefBlt(want2, wide, orig2, sr, keyed ? s : nullptr);
        ASSERT_EQ(set.Blt(*s, &wide, *s, &sr, flags), SurfaceResult::Ok);
        ExpectImage(s, want2);
        set.Release(s);
      }
    }
  }
}

TEST_F(SurfaceTest, BltStretchesWithNearestSampling) {
  // Hand example: 4 pixels to 6 take 0 0 1 2 2 3; 6 to 4 take 0 1 3 4.
  {
    Surface* src = Make(SurfaceFormat::X8R8G8B8, 6, 1);
    Surface* dst = Make(SurfaceFormat::X8R8G8B8, 6, 1);
    SurfaceView v;
    ASSERT_EQ(set.Lock(*src, &v), SurfaceResult::Ok);
    // Gives pixel i the value i, so each result names the source column it came from. memcpy is
    // used because the view hands out bytes, not 32-bit pixels.
    for (uint32_t i = 0; i < 6; ++i) std::memcpy(v.pixels + 4 * i, &i, 4);
    set.Unlock(*src);
    // Serves as the source in the first stretch and as the target in the second; a null rectangle
    // stands for the whole surface.
    const Rect four{0, 0, 4, 1};
    ASSERT_EQ(set.Blt(*dst, nullptr, *src, &four, kBltNone), SurfaceResult::Ok);
    const uint32_t up[] = {0, 0, 1, 2, 2, 3};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(dst->PixelAt(x, 0), up[x]) << x;
    ASSERT_EQ(set.Blt(*dst, &four, *src, nullptr, kBltNone), SurfaceResult::Ok);
    const uint32_t down[] = {0, 1, 3, 4};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst->PixelAt(x, 0), down[x]) << x;
  }
  struct Case {
    Rect src, dst;
  } cases[] = {
      {{1, 1, 4, 4}, {0, 0, 7, 7}},      // 3 -> 7 both ways
      {{0, 0, 11, 9}, {2, 3, 5, 6}},     // shrink
      {{2, 0, 5, 9}, {1, 1, 20, 4}},     // wider, shorter
      {{0, 0, 11, 9}, {0, 0, 11, 9}},    // same size
      {{10, 8, 11, 9}, {0, 0, 21, 17}},  // one pixel over everything
  };
  for (SurfaceFormat f : kScreenFormats) {
    for (bool keyed : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bpp " << BytesPerPixel(f) * 8 << " keyed " << keyed
                                        << " to " << c.dst.Width() << "x" << c.dst.Height());
        Surface* src = Make(f, 11, 9);
        Surface* dst = Make(f, 21, 17);
        Paint(src, 9);
        Paint(dst, 10);
        // A low end above 0 means pixels can fall below, inside or above the range, so both limits
        // matter.
        if (keyed) src->SetColorKey(0x20, f == SurfaceFormat::R5G6B5 ? 0x6000 : 0x600000);
        Image want = Snap(dst);
        RefBlt(want, c.dst, Snap(src), c.src, keyed ? src : nullptr);
        ASSERT_EQ(set.Blt(*dst, &c.dst, *src, &c.src, keyed ? kBltSourceKey : kBltNone),
                  SurfaceResult::Ok);
        ExpectImage(dst, want);
        set.Release(src);
        set.Release(dst);
      }
    }
  }
}

TEST_F(SurfaceTest, SourceKeyComparesOnlyTheColourBits) {
  struct Case {
    SurfaceFormat f;
    uint32_t low, high;
    // A value such as 0xFF00FF00 also shows that a copied pixel keeps its ignored or alpha bits:
    // the copies without a key below expect it back whole.
    uint32_t pixel;
    bool skipped;
  } cases[] = {
      {SurfaceFormat::X8R8G8B8, 0x00FF00, 0x00FF00, 0xFF00FF00, true},  // byte 3 ignored
      {SurfaceFormat::X8R8G8B8, 0x00FF00, 0x00FF00, 0x0000FF01, false},
      {SurfaceFormat::A8R8G8B8, 0x000000, 0x000000, 0x80000000, true},
      {SurfaceFormat::X8R8G8B8, 0x000010, 0x000020, 0x0000000F, false},  // range ends
      {SurfaceFormat::X8R8G8B8, 0x000010, 0x000020, 0x00000010, true},
      {SurfaceFormat::X8R8G8B8, 0x000010, 0x000020, 0x00000020, true},
      {SurfaceFormat::X8R8G8B8, 0x000010, 0x000020, 0x00000021, false},
      {SurfaceFormat::R5G6B5, 0xF81F, 0xF81F, 0xF81F, true},
      {SurfaceFormat::R5G6B5, 0xF81F, 0xF81F, 0xF83F, false},
      {SurfaceFormat::A1R5G5B5, 0x7C1F, 0x7C1F, 0xFC1F, true},  // alpha bit ignored
      {SurfaceFormat::A4R4G4B4, 0x0F00, 0x0F00, 0x3F00, true},
      {SurfaceFormat::A4R4G4B4, 0x0F00, 0x0F00, 0x3F01, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.pixel);
    Surface* src = Make(c.f, 1, 1);
    Surface* dst = Make(c.f, 1, 1);
    SurfaceView v;
    ASSERT_EQ(set.Lock(*src, &v), SurfaceResult::Ok);
    // Copies only the 2 or 4 bytes of one pixel; for 16-bit formats this takes the low half of the
    // value on a little-endian machine.
    std::memcpy(v.pixels, &c.pixel, BytesPerPixel(c.f));
    set.Unlock(*src);
    src->SetColorKey(c.low, c.high);
    // Fits the pixel size, so PixelAt returns it unchanged and a skipped pixel can be told from a
    // copied one.
    const uint32_t background = BytesPerPixel(c.f) == 2 ? 0x1234 : 0x12345678;
    ASSERT_EQ(set.Fill(*dst, nullptr, background), SurfaceResult::Ok);
    ASSERT_EQ(set.BltFast(*dst, 0, 0, *src, nullptr, kBltSourceKey), SurfaceResult::Ok);
    EXPECT_EQ(dst->PixelAt(0, 0), c.skipped ? background : c.pixel);
    // Without the flag, or with no key, every pixel is copied.
    ASSERT_EQ(set.Fill(*dst, nullptr, background), SurfaceResult::Ok);
    ASSERT_EQ(set.BltFast(*dst, 0, 0, *src, nullptr, kBltNone), SurfaceResult::Ok);
    EXPECT_EQ(dst->PixelAt(0, 0), c.pixel);
    // Now the flag is given but no key is set, the opposite of the copy before it; both must copy
    // everything.
    src->ClearColorKey();
    ASSERT_EQ(set.Fill(*dst, nullptr, background), SurfaceResult::Ok);
    ASSERT_EQ(set.Blt(*dst, nullptr, *src, nullptr, kBltSourceKey), SurfaceResult::Ok);
    EXPECT_EQ(dst->PixelAt(0, 0), c.pixel);
  }
}

TEST_F(SurfaceTest, FillWritesTheRawValueCutToThePixel) {
  struct Case {
    SurfaceFormat f;
    uint32_t value, want;
  } cases[] = {
      {SurfaceFormat::R5G6B5, 0xF81F, 0xF81F},
      {SurfaceFormat::R5G6B5, 0x1FFFF, 0xFFFF},
      {SurfaceFormat::X8R8G8B8, 0xF81F, 0x0000F81F},
      {SurfaceFormat::X8R8G8B8, 0xAB123456, 0xAB123456},
  };
  for (const Case& c : cases) {
    Surface* s = Make(c.f, 9, 6);
    Paint(s, 11);
    Image want = Snap(s);
    // The right edge is the surface's own, so a fill one pixel too wide would land in the padding
    // and be noticed. In the 16-bit format 0x1FFFF must lose its top bit and read back as 0xFFFF.
    const Rect r{2, 1, 9, 5};
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) want.At(x, y) = c.want;
    }
    ASSERT_EQ(set.Fill(*s, &r, c.value), SurfaceResult::Ok);
    ExpectImage(s, want);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 9; ++x) want.At(x, y) = c.want;
    }
    ASSERT_EQ(set.Fill(*s, nullptr, c.value), SurfaceResult::Ok);
    ExpectImage(s, want);
  }
}

TEST_F(SurfaceTest, ABusySurfaceRefusesLocksBlitsAndDeviceContexts) {
  for (SurfaceFormat f : kScreenFormats) {
    Surface* a = Make(f, 6, 5);
    Surface* b = Make(f, 6, 5);
    Paint(a, 12);
    Paint(b, 13);
    const Image before = Snap(b);
    SurfaceView v;
    ASSERT_EQ(set.Lock(*a, &v), SurfaceResult::Ok);
    EXPECT_EQ(v.pitch, a->Pitch());
    EXPECT_EQ(v.width, 6);
    SurfaceView w;
    // A second lock on a held surface is refused and gives out no pixel pointer, so there is one
    // holder at a time.
    EXPECT_EQ(set.Lock(*a, &w), SurfaceResult::Locked);
    EXPECT_EQ(w.pixels, nullptr);
    EXPECT_EQ(set.GetDC(*a, &w), SurfaceResult::Locked);
    EXPECT_EQ(set.BltFast(*b, 0, 0, *a, nullptr, kBltNone), SurfaceResult::Locked);  // source
    EXPECT_EQ(set.Blt(*a, nullptr, *b, nullptr, kBltNone), SurfaceResult::Locked);   // target
    EXPECT_EQ(set.Fill(*a, nullptr, 0), SurfaceResult::Locked);
    // The ways of holding a surface do not mix: Lock ends with Unlock and GetDC with ReleaseDC.
    // The wrong release is refused and leaves the surface held.
    EXPECT_EQ(set.ReleaseDC(*a), SurfaceResult::InvalidParams);
    ExpectImage(b, before);
    ASSERT_EQ(set.Unlock(*a), SurfaceResult::Ok);
    // Unlocking twice is an error, not a no-op.
    EXPECT_EQ(set.Unlock(*a), SurfaceResult::InvalidParams);

    // A device context holds the surface the same way.
    ASSERT_EQ(set.GetDC(*b, &w), SurfaceResult::Ok);
    EXPECT_EQ(w.pixels, b->Pixels());
    EXPECT_EQ(set.Lock(*b, &v), SurfaceResult::Locked);
    EXPECT_EQ(set.BltFast(*b, 0, 0, *a, nullptr, kBltNone), SurfaceResult::Locked);
    EXPECT_EQ(set.Unlock(*b), SurfaceResult::InvalidParams);
    ASSERT_EQ(set.ReleaseDC(*b), SurfaceResult::Ok);
    ExpectImage(b, before);
    EXPECT_EQ(set.BltFast(*b, 0, 0, *a, nullptr, kBltNone), SurfaceResult::Ok);
  }
}

TEST_F(SurfaceTest, InjectedLockAndDeviceContextFailuresLeaveTheSurfaceFree) {
  Surface* s = Make(SurfaceFormat::R5G6B5, 4, 4);
  // call counts per name from 1, so the first lock and the first device context fail and the
  // second of each succeeds, although GetDC is asked after Lock.
  faults.SetPredicate([](std::string_view n, int call) {
    return (n == "LockSurface" || n == "GetSurfaceDC") && call == 1;
  });
  SurfaceView v;
  EXPECT_EQ(set.Lock(*s, &v), SurfaceResult::Failed);
  EXPECT_EQ(v.pixels, nullptr);
  EXPECT_EQ(set.GetDC(*s, &v), SurfaceResult::CantCreateDC);
  // A failed call must not leave the busy mark behind, or the next Lock would return Locked.
  EXPECT_FALSE(s->Busy());
  EXPECT_EQ(set.Lock(*s, &v), SurfaceResult::Ok);
  EXPECT_EQ(set.Unlock(*s), SurfaceResult::Ok);
  EXPECT_EQ(set.GetDC(*s, &v), SurfaceResult::Ok);
  EXPECT_EQ(set.ReleaseDC(*s), SurfaceResult::Ok);
}

TEST_F(SurfaceTest, InjectedLossHitsVideoSurfacesOnly) {
  for (SurfaceFormat f : kScreenFormats) {
    // A separate set for each format, since a set takes only one primary and a loss stays with its
    // surfaces until they are restored.
    Surfaces own(faults);
    auto make = [&](SurfaceRole role, MemoryKind m) {
      SurfaceDesc d;
      d.format = f;
      d.width = 8;
      d.height = 6;
      d.pitch = 8 * BytesPerPixel(f) + 16;
      d.role = role;
      d.memory = m;
      Surface* s = nullptr;
      EXPECT_EQ(own.Create(d, &s), SurfaceResult::Ok);
      return s;
    };
    Surface* primary = make(SurfaceRole::Primary, MemoryKind::System);
    // The back buffer also asks for system memory, yet it is lost below along with the video
    // surfaces.
    Surface* back = make(SurfaceRole::BackBuffer, MemoryKind::System);
    Surface* video = make(SurfaceRole::OffScreen, MemoryKind::Video);
    Surface* sys1 = make(SurfaceRole::OffScreen, MemoryKind::System);
    Surface* sys2 = make(SurfaceRole::Texture, MemoryKind::System);

    // The count is read after the creations, so only questions asked by the calls that follow can
    // change it.
    const int asked = faults.Calls("SurfaceLost");
    faults.SetPredicate([](std::string_view n, int) { return n == "SurfaceLost"; });
    // Calls that touch only system memory never ask for the loss.
    EXPECT_EQ(own.BltFast(*sys1, 0, 0, *sys2, nullptr, kBltNone), SurfaceResult::Ok);
    SurfaceView v;
    EXPECT_EQ(own.Lock(*sys1, &v), SurfaceResult::Ok);
    EXPECT_EQ(own.Unlock(*sys1), SurfaceResult::Ok);
    EXPECT_EQ(own.IsLost(*sys2), SurfaceResult::Ok);
    EXPECT_EQ(faults.Calls("SurfaceLost"), asked);

    const Image before = Snap(back);
    // One blit touching video memory triggers the loss, which then marks all three video surfaces,
    // not just its target, and draws nothing.
    EXPECT_EQ(own.BltFast(*back, 0, 0, *sys1, nullptr, kBltNone), SurfaceResult::SurfaceLost);
    ExpectImage(back, before);
    // With the predicate gone, the SurfaceLost results below come from state the surfaces keep,
    // not from new injected failures.
    faults.SetPredicate(nullptr);
    for (Surface* s : {primary, back, video}) {
      EXPECT_TRUE(s->Lost());
      EXPECT_EQ(own.IsLost(*s), SurfaceResult::SurfaceLost);
    }
    EXPECT_FALSE(sys1->Lost());
    EXPECT_FALSE(sys2->Lost());
    EXPECT_EQ(own.Lock(*video, &v), SurfaceResult::SurfaceLost);
    EXPECT_EQ(own.GetDC(*back, &v), SurfaceResult::SurfaceLost);
    EXPECT_EQ(own.Fill(*primary, nullptr, 0), SurfaceResult::SurfaceLost);
    // A lost source is enough for refusal even when the target is in system memory.
    EXPECT_EQ(own.Blt(*sys1, nullptr, *video, nullptr, kBltNone), SurfaceResult::SurfaceLost);
    EXPECT_EQ(own.BltFast(*sys1, 0, 0, *sys2, nullptr, kBltNone), SurfaceResult::Ok);
    EXPECT_EQ(SurfaceResultCode(SurfaceResult::SurfaceLost), 0x887601C2u);

    // Each surface is restored on its own; the blit that failed before then succeeds.
    for (Surface* s : {primary, back, video}) EXPECT_EQ(own.Restore(*s), SurfaceResult::Ok);
    EXPECT_EQ(own.IsLost(*back), SurfaceResult::Ok);
    EXPECT_EQ(own.BltFast(*back, 0, 0, *sys1, nullptr, kBltNone), SurfaceResult::Ok);
  }
}

TEST_F(SurfaceTest, FaultNamesAreRegistered) {
  std::string error;
  // These are the four names the predicates in the tests above match, so a renamed fault point
  // shows up here.
  EXPECT_TRUE(faults.Configure("CreateSurface,LockSurface,GetSurfaceDC,SurfaceLost#2-", &error))
      << error;
  EXPECT_EQ(SurfaceResultCode(SurfaceResult::InvalidRect), 0x88760096u);
}

}  // namespace
}  // namespace plat
