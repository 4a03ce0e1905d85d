/*
 * Checks zero-run packing against a small unpacker written separately here. Hand-worked examples
 * pin that unpacker first; PackZeroRuns output is then compared with expected bytes and sent back
 * through the unpacker, so no other decoding code is relied on. The last test covers the size
 * header that EventFileBytes puts ahead of the packed data.
 */
#include <gtest/gtest.h>

#include "kit/event_file.h"
#include "kit/zero_run_packing.h"

namespace {

using kit::Bytes;

// Written from the format's definition: a non-zero byte stands for itself, 00 n for n zeros,
// a count of 0 or a 00 at the very end adds nothing.
Bytes NaiveUnpack(const Bytes& packed) {
  Bytes out;
  for (size_t i = 0; i < packed.size(); ++i) {
    if (packed[i] != 0) {
      out.push_back(packed[i]);
    } else if (i + 1 < packed.size()) {
      // The ++i consumes the count as well, so 00 03 41 gives three zeros and then 0x41, not a
      // literal 3.
      out.insert(out.end(), packed[++i], 0);
    }
  }
  return out;
}

Bytes Zeros(size_t n) {
  // Parentheses matter: Bytes{n, 0} would be a list of two bytes instead of n zeros.
  return Bytes(n, 0);
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(KitReferenceUnpacker, FollowsTheDocumentedExamples) {
  struct Case {
    const char* what;
    Bytes packed;
    Bytes unpacked;
  };
  const Case cases[] = {
      {"00 03 41", {0x00, 0x03, 0x41}, {0x00, 0x00, 0x00, 0x41}},
      {"final 00 without count", {0x41, 0x00}, {0x41}},
      {"count 0 adds nothing", {0x41, 0x00, 0x00, 0x42}, {0x41, 0x42}},
      {"count 255", {0x00, 0xFF}, Zeros(255)},
  };
  for (const Case& c : cases) EXPECT_EQ(NaiveUnpack(c.packed), c.unpacked) << c.what;
}

TEST(KitZeroRunPacking, ProducesTheDocumentedPairsAndSplitsLongRuns) {
  struct Case {
    const char* what;
    Bytes data;
    Bytes packed;
  };
  // A count is one byte, so a longer run is cut into pairs of at most 255: 300 = 255 + 45 gives 00
  // FF 00 2D.
  const Case cases[] = {
      {"empty", {}, {}},
      {"non-zero bytes stand for themselves", {0x41, 0xFF, 0x01}, {0x41, 0xFF, 0x01}},
      {"three zeros then A", {0x00, 0x00, 0x00, 0x41}, {0x00, 0x03, 0x41}},
      {"single zero between", {0x01, 0x00, 0x02}, {0x01, 0x00, 0x01, 0x02}},
      {"trailing zero keeps its count", {0x41, 0x00}, {0x41, 0x00, 0x01}},
      {"run of 255", Zeros(255), {0x00, 0xFF}},
      {"run of 256", Zeros(256), {0x00, 0xFF, 0x00, 0x01}},
      {"run of 300", Zeros(300), {0x00, 0xFF, 0x00, 0x2D}},
      {"run of 510", Zeros(510), {0x00, 0xFF, 0x00, 0xFF}},
      {"run of 300 inside",
       Cat({{0x07}, Zeros(300), {0x08}}),
       {0x07, 0x00, 0xFF, 0x00, 0x2D, 0x08}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kit::PackZeroRuns(c.data), c.packed) << c.what;
    EXPECT_EQ(NaiveUnpack(kit::PackZeroRuns(c.data)), c.data) << c.what;
  }
}

TEST(KitZeroRunPacking, RoundTripsMixedDataWithNoEmptyCounts) {
  Bytes data;
  for (int block = 0; block < 40; ++block) {
    // Run lengths go from 0 (block 0) to 669 (block 37), so some blocks add no zeros and others
    // need several pairs.
    data.insert(data.end(), static_cast<size_t>(block * 37 % 700), 0);
    // One to five bytes in the range 1 to 255 end each block, which keeps neighbouring zero runs
    // apart.
    for (int k = 0; k <= block % 5; ++k)
      data.push_back(static_cast<uint8_t>(1 + (block * 7 + k) % 255));
  }
  data.insert(data.end(), 1000, 0);
  const Bytes packed = kit::PackZeroRuns(data);
  EXPECT_EQ(NaiveUnpack(packed), data);
  for (size_t i = 0; i < packed.size(); ++i) {
    if (packed[i] != 0) continue;
    ASSERT_LT(i + 1, packed.size()) << "a zero without its count at the end";
    EXPECT_NE(packed[i + 1], 0) << "count 0 at " << i;
    // Steps over the count, so the next byte examined starts a new literal or pair.
    ++i;
  }
}

TEST(KitEventFileBytes, StartsWithTheUnpackedSizeBeforeThePackedData) {
  const Bytes unpacked = Cat({Zeros(10), {0x05}, Zeros(3)});
  const Bytes file = kit::EventFileBytes(unpacked);
  // The size is 10 + 1 + 3 = 14, stored in four bytes with the lowest first.
  EXPECT_EQ(file, (Bytes{14, 0, 0, 0, 0x00, 0x0A, 0x05, 0x00, 0x03}));
}

}  // namespace
