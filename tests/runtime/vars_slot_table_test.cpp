// The shape of the two slot tables, checked against a list written out by hand: the slots without a
// variable, the numbers of slots with a getter and with a setter of their own, the names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/vars_fixture.h"

namespace tsl::test {
namespace {

// The slots without a variable; 614 and 624 keep a getter of their own reading 0.
std::set<int> EmptySlots() {
  // Both ends of a range are included; a single slot repeats its number.
  const int ranges[][2] = {{0, 0},     {79, 79},   {164, 179}, {189, 199}, {264, 299}, {332, 333},
                           {398, 399}, {412, 419}, {423, 449}, {466, 499}, {609, 609}, {614, 614},
                           {624, 624}, {638, 639}, {669, 669}, {679, 679}};
  std::set<int> s;
  for (const auto& r : ranges) {
    for (int i = r[0]; i <= r[1]; ++i) s.insert(i);
  }
  return s;
}

TEST(VarsSlotTable, EmptySlotsHoldTheDefaultsAnd537GettersAnd423SettersAreOwn) {
  VarsFixture f;
  const std::set<int> empty = EmptySlots();
  int ownGetters = 0;
  int ownSetters = 0;
  for (int s = 0; s < kVariableSlotCount; ++s) {
    const VariableGetFn g = f.e.runtime.getters.Slot(s);
    const VariableSetFn st = f.e.runtime.setters.Slot(s);
    // Both tables need a callable entry even at an empty slot, which holds the default function
    // and not null.
    ASSERT_NE(g, nullptr) << s;
    ASSERT_NE(st, nullptr) << s;
    if (g != GetVarNone) ++ownGetters;
    if (st != SetVarNone) ++ownSetters;
    const bool ownGetterReadingZero = s == 614 || s == 624;
    if (empty.count(s) != 0) {
      EXPECT_EQ(st, SetVarNone) << s;
      EXPECT_EQ(g == GetVarNone, !ownGetterReadingZero) << s;
      EXPECT_EQ(VariableName(s), "---") << s;
    } else {
      EXPECT_NE(g, GetVarNone) << s;
      EXPECT_NE(VariableName(s), "---") << s;
    }
  }
  // The ranges above cover 145 of the 680 slots. The other 535 have getters of their own, and 614
  // and 624 add two more, giving 537.
  EXPECT_EQ(ownGetters, 537);
  // Empty slots were checked to hold the default setter, so these 423 belong to named variables.
  // The remaining 535 - 423 = 112 named slots ignore writes through that same default.
  EXPECT_EQ(ownSetters, 423);
}

TEST(VarsSlotTable, EmptyAndOutOfRangeSlotsReadZeroAndWriteNothing) {
  VarsFixture f;
  EventBody& b = f.Ev(3).body;
  // Word w repeats the byte w % 7 + 1, so no word is zero and a stray write of zero would show.
  for (int w = 0; w < 256; ++w) b.words[w] = 0x01010101 * (w % 7 + 1);
  f.Running(3);
  const EventBody before = b;
  const int32_t globalsBefore = f.e.runtime.vars.globals[0];
  // Covers a negative index, empty slots, the two with getters of their own, the first index past
  // the table (680) and a very large one.
  for (int s : {-1, 0, 79, 164, 199, 333, 449, 614, 624, 669, 679, 680, 1 << 30}) {
    EXPECT_EQ(f.Get(b, s), 0.0f) << s;
    f.Set(b, s, 12345.0f);
  }
  EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0);
  EXPECT_EQ(f.e.runtime.vars.globals[0], globalsBefore);
}

// Many cases are the first or last slot of a family, where a name table shifted by one entry would
// show.
TEST(VarsSlotTable, NamesSitAtTheirSlots) {
  const struct {
    int slot;
    const char* name;
  } kCases[] = {
      {1, "cRetVal"},   {7, "dHalfAB"},   {9, "cEvtID"},    {27, "dWaveWt"},  {31, "dTilXSp"},
      {33, "dDwSize"},  {37, "dZoom"},    {55, "cParID"},   {69, "cTexRev"},  {70, "sMse_LC"},
      {78, "sMse_IS"},  {80, "sKArJ_U"},  {88, "sKJB4_C"},  {99, "s3DFlg"},   {100, "b0"},
      {163, "b63"},     {180, "cPthEvt"}, {187, "dZYdpos"}, {188, "dMBdiv"},  {200, "i0"},
      {263, "i63"},     {300, "l0"},      {331, "l31"},     {334, "par_b0"},  {349, "par_i7"},
      {358, "par_f0"},  {366, "act_b0"},  {397, "act_f7"},  {400, "f0"},      {411, "f11"},
      {422, "cSC0001"}, {450, "mRand"},   {454, "mPI/2"},   {458, "m2/SQPI"}, {465, "mLN10"},
      {500, "g0"},      {599, "g99"},     {600, "sKArwU"},  {608, "sKey_C"},  {613, "sJ1_L"},
      {615, "sJ1_B1"},  {619, "sJ1_BNO"}, {629, "sJ2_BNO"}, {630, "sScreen"}, {637, "sDebug"},
      {640, "sJ1P_X"},  {649, "sJ1PV2"},  {650, "sJ2P_X"},  {659, "sJ2PV2"},  {660, "sTr_U"},
      {668, "sTrB4_C"}, {670, "sCt_U"},   {678, "sCtB4_C"}, {-1, "---"},      {680, "---"},
  };
  for (const auto& k : kCases) EXPECT_EQ(VariableName(k.slot), k.name) << k.slot;
}

}  // namespace
}  // namespace tsl::test
