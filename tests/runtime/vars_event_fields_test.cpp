// Every event variable that stores a body field, transcribed from the body layout: a distinct
// value written through the slot lands at the field's offset with the conversion of its type,
// touches no other byte, and reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "runtime/vars_fixture.h"

namespace tsl::test {
namespace {

// Writes a distinct negative fraction to each slot in a table and looks for it in the raw bytes at
// the listed offset. The body is filled with a pattern and copied before the write, and the copy
// then receives the tested field's new bytes, so a whole-body compare exposes stray writes. The
// storage type decides both the step between fields of a run and whether the fraction survives.
// Two further tests cover slots that ignore writes and slots that share a field.
enum FieldType { kI32, kI16, kF32 };

// Slot first + k lies at offset + k * size, with size 2 for kI16 and 4 otherwise. Slot 12, in the
// run from 10, is at 0x044 + 2 * 4 = 0x04c.
struct FieldRun {
  int first;  // slot of the first variable of the run
  int count;
  int offset;  // body offset of the first field; the others follow at the type's size
  FieldType type;
  const char* name;
};

// The offsets are literals, so moving a body field makes the test fail instead of moving the
// expectation with it. Repeated offsets are aliases: 29, 33 and 69 all reach 0x0a8.
constexpr FieldRun kFields[] = {
    {1, 1, 0x120, kI32, "cRetVal"},   {2, 1, 0x128, kI32, "cAnmCnt"},
    {4, 1, 0x144, kI32, "cNowFlg"},   {5, 1, 0x12c, kI32, "cHitEvt"},
    {6, 1, 0x140, kI32, "cScrCnt"},   {10, 6, 0x044, kF32, "cXpos..cZnpos"},
    {16, 2, 0x05c, kF32, "dSXsize"},  {18, 3, 0x0d4, kF32, "cXadd"},
    {21, 1, 0x078, kI16, "cNowAnm"},  {22, 1, 0x07c, kI16, "cNowFrm"},
    {23, 1, 0x080, kI32, "cAnimSp"},  {24, 1, 0x084, kI32, "dAngle"},
    {25, 1, 0x088, kI32, "dDwType"},  {26, 1, 0x08c, kI32, "dFallSp"},
    {27, 4, 0x0a0, kI32, "dWave*"},   {31, 4, 0x0a0, kI32, "dTilXSp..dLineIv"},
    {35, 1, 0x0b0, kI32, "dGapSz"},   {36, 1, 0x0b4, kI32, "dBlend"},
    {37, 1, 0x0b8, kF32, "dZoom"},    {40, 2, 0x3f8, kF32, "dXdwpos"},
    {42, 1, 0x0bc, kI32, "dDrawFn"},  {43, 4, 0x130, kI32, "cHitX1..cHitY2"},
    {53, 1, 0x014, kI32, "cMAngle"},  {54, 1, 0x018, kF32, "cMSpeed"},
    {56, 1, 0x020, kI32, "dLayer"},   {57, 1, 0x0c0, kI32, "dBMPID"},
    {58, 1, 0x024, kI32, "cHitDir"},  {59, 1, 0x010, kI32, "cParent"},
    {60, 1, 0x00c, kI32, "cHitRan"},  {61, 4, 0x3e0, kI32, "dDrawX1..dDrawY2"},
    {65, 1, 0x03c, kI32, "cDataCp"},  {66, 1, 0x000, kI32, "cInitX"},
    {67, 1, 0x004, kI32, "cInitY"},   {68, 1, 0x028, kI32, "cActEvt"},
    {69, 1, 0x0a8, kI32, "cTexRev"},  {100, 64, 0x148, kI32, "b"},
    {181, 1, 0x098, kI16, "cPtNPoi"}, {182, 1, 0x094, kF32, "cPtNSpd"},
    {183, 1, 0x09a, kI16, "cPtWait"}, {188, 1, 0x0ac, kI32, "dMBdiv"},
    {200, 64, 0x248, kI32, "i"},      {300, 32, 0x348, kI32, "l"},
    {400, 12, 0x0e8, kF32, "f"},
};

void FillPattern(EventBody& b) {
  // Since 37 is odd, the pattern takes all 256 byte values before it repeats, so neighbouring
  // bytes differ.
  for (int i = 0; i < 1024; ++i) b.raw[i] = static_cast<uint8_t>(i * 37 + 11);
}

TEST(VarsEventFields, EachSetterWritesItsFieldWithTheTypesConversion) {
  VarsFixture f;
  EventBody& b = f.Ev(5).body;
  f.Running(5);
  for (const FieldRun& run : kFields) {
    const int size = run.type == kI16 ? 2 : 4;
    for (int k = 0; k < run.count; ++k) {
      const int slot = run.first + k;
      const int offset = run.offset + k * size;
      FillPattern(b);
      EventBody before = b;
      // Slot 100 gets -1100.75, which integer fields must hold as -1100; rounding down would give
      // -1101. The values fit an int16_t and are exact as floats.
      const float value = -(1000.0f + slot) - 0.75f;  // distinct per slot, truncates toward 0
      f.Set(b, slot, value);
      float stored = 0;
      switch (run.type) {
        case kI32:
          stored = static_cast<float>(RawAt<int32_t>(b, offset));
          break;
        case kI16:
          stored = static_cast<float>(RawAt<int16_t>(b, offset));
          break;
        case kF32:
          stored = RawAt<float>(b, offset);
          break;
      }
      const float expected = run.type == kF32 ? value : -(1000.0f + slot);
      EXPECT_EQ(stored, expected) << run.name << " slot " << slot;
      // Copies only the tested field into the snapshot, leaving every other byte at its old value
      // for the compare.
      std::memcpy(before.raw + offset, b.raw + offset, size);
      EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0) << "other bytes, slot " << slot;
      EXPECT_EQ(f.Get(b, slot), expected) << "read back, slot " << slot;
    }
  }
}

TEST(VarsEventFields, ReadOnlyEventVariablesIgnoreWrites) {
  VarsFixture f;
  EventBody& b = f.Ev(2).body;
  FillPattern(b);
  b.character.cXlsadd = 1.5f;
  b.character.cYlsadd = -2.25f;
  const EventBody before = b;
  for (int slot : {38, 39, 51, 52, 184, 185, 186, 187, 420, 421, 422}) f.Set(b, slot, 77.0f);
  EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0);
  EXPECT_EQ(f.Get(b, 38), 1.5f);
  EXPECT_EQ(f.Get(b, 39), -2.25f);
}

// One field read under several names follows every write to any of them.
TEST(VarsEventFields, AliasesShareTheirField) {
  // A 0 pads a group with only two aliases and is skipped below.
  const int kGroups[][3] = {{27, 31, 0}, {28, 32, 0}, {29, 33, 69}, {30, 34, 188}};
  VarsFixture f;
  EventBody& b = f.Ev(1).body;
  for (const auto& group : kGroups) {
    for (int writer : group) {
      if (writer == 0) continue;
      // The value is whole, so it survives integer storage, and it differs per writer, so a stale
      // read is noticed.
      const float v = 50.0f + writer;
      f.Set(b, writer, v);
      for (int reader : group) {
        if (reader != 0) {
          EXPECT_EQ(f.Get(b, reader), v) << writer << " -> " << reader;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tsl::test
