/*
 * Checks the unpacking of zero runs, where a zero byte is followed by the number of zeros it
 * stands for. The result goes into a buffer of fixed size, with an end byte 0xFF after the data if
 * there is room. The returned length leaves that byte out.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "runtime/scene_files/zero_run.h"
#include "runtime/scene_files_fixture.h"

namespace tsl::test {
namespace {

// Unpacks `packed` into a cleared buffer of `capacity` bytes; returns the buffer and the length.
std::pair<Bytes, size_t> Unpack(Bytes packed, size_t capacity) {
  Bytes out(capacity, 0);
  FILE* f =
      packed.empty() ? std::fopen("/dev/null", "rb") : fmemopen(packed.data(), packed.size(), "rb");
  const size_t n = ZeroRunUnpack(f, out);
  std::fclose(f);
  return {out, n};
}

TEST(ZeroRunUnpack, ExpandsRunsAndMarksTheEnd) {
  struct Case {
    const char* what;
    Bytes packed;
    size_t capacity;
    Bytes expected;  // the whole buffer, the end-of-file byte 0xFF included
    size_t length;
  };
  // 00 03 41 gives three zeros and 0x41, so the length is 4 and the end byte sits at index 4. In
  // the cut run, 0x41 leaves room for three of the nine zeros, and 0x42 is dropped.
  const Case cases[] = {
      {"a run of three then a byte", {0x00, 0x03, 0x41}, 5, {0, 0, 0, 0x41, 0xFF}, 4},
      {"a final zero without count adds nothing", {0x41, 0x00}, 3, {0x41, 0xFF, 0}, 1},
      {"a count of zero adds nothing", {0x41, 0x00, 0x00, 0x42}, 3, {0x41, 0x42, 0xFF}, 2},
      {"no room left for the end byte", {0x41, 0x42}, 2, {0x41, 0x42}, 2},
      {"data past the buffer is dropped", {0x41, 0x42, 0x43, 0x44}, 3, {0x41, 0x42, 0x43}, 3},
      {"a run longer than the room is cut", {0x41, 0x00, 0x09, 0x42}, 4, {0x41, 0, 0, 0}, 4},
      {"an empty file holds only the end byte", {}, 2, {0xFF, 0}, 0},
  };
  for (const Case& c : cases) {
    auto [out, n] = Unpack(c.packed, c.capacity);
    EXPECT_EQ(out, c.expected) << c.what;
    EXPECT_EQ(n, c.length) << c.what;
  }
}

TEST(ZeroRunUnpack, CountOf255GivesThatManyZeros) {
  // 0xFF is a count here, not an end mark, and must be read as unsigned: 255 zeros plus the byte
  // 0x07 make 256.
  auto [out, n] = Unpack({0x00, 0xFF, 0x07}, 300);
  ASSERT_EQ(n, 256u);
  for (size_t k = 0; k < 255; ++k) ASSERT_EQ(out[k], 0) << k;
  EXPECT_EQ(out[255], 0x07);
  EXPECT_EQ(out[256], 0xFF);
}

}  // namespace
}  // namespace tsl::test
