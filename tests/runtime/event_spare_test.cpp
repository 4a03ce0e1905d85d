// Clearing the spare record after a load: the drawing and animation fields listed for it become
// 0, every other byte of the array keeps its value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/event_fixture.h"
#include "runtime/spare_event.h"

namespace tsl::test {
namespace {

// Body offset and size of every field cleared, transcribed from the field table.
const struct {
  int offset;
  int size;
} kCleared[] = {
    {0x084, 4}, {0x040, 4},  {0x080, 4},  {0x0b4, 4}, {0x0c8, 4}, {0x0cc, 4}, {0x0c0, 4},
    {0x0c4, 4}, {0x02c, 16}, {0x0bc, 4},  {0x01c, 4}, {0x08c, 4}, {0x088, 4}, {0x020, 4},
    {0x078, 2}, {0x07c, 2},  {0x3d8, 4},  {0x3dc, 4}, {0x0b0, 4}, {0x074, 4}, {0x128, 4},
    {0x05c, 4}, {0x060, 4},  {0x0a0, 16}, {0x3e0, 4}, {0x3e8, 4}, {0x064, 4}, {0x06c, 4},
    {0x3f8, 4}, {0x3fc, 4},  {0x0dc, 4},  {0x008, 4}, {0x058, 4}, {0x0b8, 4}, {0x04c, 4},
    {0x03c, 4}, {0x0d0, 4},
};

TEST(EventSpare, ClearSpareEventZeroesOnlyItsFieldsOfRecordN) {
  EventFixture f;
  f.MakeScene(3, 3);
  auto& records = f.e.runtime.scene.events;
  std::memset(records.data(), 0xAB, records.size() * sizeof(EventRecord));
  ClearSpareEvent(f.e);

  std::vector<uint8_t> want(records.size() * sizeof(EventRecord), 0xAB);
  const size_t spareBody = 3 * sizeof(EventRecord) + 4;
  for (const auto& k : kCleared) {
    std::memset(want.data() + spareBody + k.offset, 0, static_cast<size_t>(k.size));
  }
  const auto* got = reinterpret_cast<const uint8_t*>(records.data());
  for (size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(got[i], want[i]) << "record " << i / sizeof(EventRecord) << " byte "
                               << i % sizeof(EventRecord);
  }
}

TEST(EventSpare, ClearSpareEventWithoutAnArrayDoesNothing) {
  EventFixture f;
  ClearSpareEvent(f.e);
  EXPECT_TRUE(f.e.runtime.scene.events.empty());
}

}  // namespace
}  // namespace tsl::test
