/*
 * Checks the binary layout of event records and of the files built from them. An Event serialises
 * to 1032 bytes, and characters, script containers and includes are all read back through that
 * record. EventFile puts a header before the records and a trailer after them, and ParseEventImage
 * takes such a dump apart again. Offsets into a record add 4 to a body offset, because the state
 * word comes first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "kit/event.h"
#include "kit/event_fields.h"
#include "kit/event_file.h"
#include "kit/scene_list.h"

namespace {

using kit::Bytes;

// Little-endian read with bounds checks: at() throws if the record is shorter than expected.
int32_t I32(const Bytes& b, size_t at) {
  return static_cast<int32_t>(b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 |
                              static_cast<uint32_t>(b.at(at + 3)) << 24);
}
int16_t I16(const Bytes& b, size_t at) {
  return static_cast<int16_t>(b.at(at) | b.at(at + 1) << 8);
}
// Copies the bits with memcpy, since reading an int through a float pointer would break the
// aliasing rules.
float F32(const Bytes& b, size_t at) {
  const int32_t v = I32(b, at);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

TEST(KitEventRecord, HoldsStateBodyAndKindIn1032Bytes) {
  kit::Event e(7, 300);
  e.setInt(0, 0x11223344).setInt(1020, -2);
  const Bytes r = e.record();
  // State word, 1024-byte body, kind word: 4 + 1024 + 4.
  ASSERT_EQ(r.size(), 1032u);
  EXPECT_EQ(I32(r, 0), 300);
  EXPECT_EQ(I32(r, 4), 0x11223344);
  EXPECT_EQ(I32(r, 1024), -2);
  EXPECT_EQ(I32(r, 1028), 7);
  // A value must lie wholly inside the body: an int at 1021 would end at 1025, and a short at 1023
  // would end there too.
  EXPECT_THROW(e.setInt(1021, 0), std::out_of_range);
  EXPECT_THROW(e.setShort(1023, 0), std::out_of_range);

  // Comparing whole records shows that state, body and kind all survive the round trip.
  const kit::Event back = kit::Event::FromRecord(r);
  EXPECT_EQ(back.record(), r);
}

TEST(KitCharacterFields, LandAtTheirBodyOffsetsWithTheirTypes) {
  enum Type { Int, Short, Float };
  struct Case {
    const char* name;
    size_t offset;
    Type type;
  };
  // The first and last member of each numbered group are listed, which also fixes the spacing: f0
  // at 0x0e8 and f11 at 0x114 are 11 * 4 bytes apart.
  const Case cases[] = {
      {"cInitX", 0x000, Int},    {"cHitRan", 0x00c, Int},     {"cMSpeed", 0x018, Float},
      {"dLayer", 0x020, Int},    {"cDataCp", 0x03c, Int},     {"cXpos", 0x044, Float},
      {"cYpos", 0x048, Float},   {"cZnpos", 0x058, Float},    {"cAnimY", 0x068, Int},
      {"cNowAnm", 0x078, Short}, {"startFrm", 0x07e, Short},  {"cPtWait", 0x09a, Short},
      {"dTilXSp", 0x0a0, Int},   {"cTexRev", 0x0a8, Int},     {"dMBdiv", 0x0ac, Int},
      {"dZoom", 0x0b8, Float},   {"dDrawFn", 0x0bc, Int},     {"dBMPID", 0x0c0, Int},
      {"moveKind", 0x0d0, Int},  {"cZadd", 0x0dc, Float},     {"f0", 0x0e8, Float},
      {"f11", 0x114, Float},     {"scriptEvent", 0x118, Int}, {"cRetVal", 0x120, Int},
      {"cHitY2", 0x13c, Int},    {"cScrCnt", 0x140, Int},     {"b0", 0x148, Int},
      {"b63", 0x244, Int},       {"i0", 0x248, Int},          {"l0", 0x348, Int},
      {"l31", 0x3c4, Int},       {"cCentX", 0x3d8, Int},      {"dDrawY2", 0x3ec, Int},
      {"dYdwpos", 0x3fc, Float},
  };
  for (const Case& c : cases) {
    kit::Event e;
    // -3.75 tells the conversions apart: cut towards zero it is -3, rounded down or to nearest it
    // would be -4, and a float holds it exactly.
    e.set(c.name, -3.75);
    const Bytes r = e.record();
    const size_t at = 4 + c.offset;
    switch (c.type) {
      case Int:
        EXPECT_EQ(I32(r, at), -3) << c.name;
        break;
      case Short:
        EXPECT_EQ(I16(r, at), -3) << c.name;
        // A four-byte write of -3 would leave 0xFF here.
        EXPECT_EQ(r[at + 2], 0) << c.name << " writes only two bytes";
        break;
      case Float:
        EXPECT_EQ(F32(r, at), -3.75f) << c.name;
        break;
    }
    // Reading by name gives the value as stored, so the fraction is gone for the integer fields.
    EXPECT_EQ(e.get(c.name), c.type == Float ? -3.75 : -3.0) << c.name;
  }
}

TEST(KitCharacterFields, UnknownNamesAndValuesThatDoNotFitAreRefused) {
  // The numbered names are one past the end of their group, have a leading zero or are negative.
  // "cxpos" differs from a real name only in case.
  for (const char* name : {"f12", "b64", "i64", "l32", "b05", "b-1", "x", "", "cxpos"}) {
    EXPECT_FALSE(kit::FindCharacterField(name).has_value()) << name;
    kit::Event e;
    EXPECT_THROW(e.set(name, 1), std::invalid_argument) << name;
  }
  kit::Event e;
  // 32767 is the largest value a two-byte field takes.
  EXPECT_THROW(e.set("cNowAnm", 32768), std::out_of_range);
  // 2^31 is one more than an int can hold, while -2^31 on the next line is exactly the smallest
  // int.
  EXPECT_THROW(e.set("dBMPID", 2147483648.0), std::out_of_range);
  EXPECT_NO_THROW(e.set("dBMPID", -2147483648.0));
  // Float fields have no integer range to obey.
  EXPECT_NO_THROW(e.set("cXpos", 1e30));
}

TEST(KitCharacterBuilder, IsAnActiveKindOneEventDrawnDirectly) {
  const Bytes r = kit::Character().record();
  EXPECT_EQ(I32(r, 0), 400);
  EXPECT_EQ(I32(r, 1028), 1);
  EXPECT_EQ(I32(r, 4 + 0x20), -1);
}

TEST(KitScriptContainer, HoldsFiftyTwentyByteLinesFromBodyOffsetZero) {
  kit::Script s;
  s.add(12, 1, 2, 3, 4).add(297, -1, -2, -3, -4).line(49, kit::Command{5, 6, 7, 8, 9});
  const Bytes r = kit::ScriptContainer(s).record();
  EXPECT_EQ(I32(r, 1028), 10);
  const int32_t line0[] = {12, 1, 2, 3, 4};
  const int32_t line1[] = {297, -1, -2, -3, -4};
  const int32_t line49[] = {5, 6, 7, 8, 9};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(I32(r, 4 + 4 * k), line0[k]);
    EXPECT_EQ(I32(r, 4 + 20 + 4 * k), line1[k]);
    EXPECT_EQ(I32(r, 4 + 49 * 20 + 4 * k), line49[k]);
    EXPECT_EQ(I32(r, 4 + 2 * 20 + 4 * k), 0) << "unset lines are empty";
  }
  // Fifty lines of 20 bytes end at body offset 1000; the words after them stay zero.
  EXPECT_EQ(I32(r, 4 + 1000), 0);

  kit::Script full;
  for (int k = 0; k < 50; ++k) full.add(1);
  // The two errors differ: add() has run out of lines, whereas line() was given an index outside 0
  // to 49.
  EXPECT_THROW(full.add(1), std::length_error);
  EXPECT_THROW(full.line(50, {}), std::out_of_range);
  EXPECT_THROW(full.line(-1, {}), std::out_of_range);
}

TEST(KitIncludeEvent, HoldsFirstCountAndNameAt0x380) {
  const Bytes r = kit::Include(3, 2, "sub\\inc.evt").record();
  EXPECT_EQ(I32(r, 1028), 5);
  EXPECT_EQ(I32(r, 4 + 0), 3);
  EXPECT_EQ(I32(r, 4 + 4), 2);
  // Reading up to the first NUL works because the name is stored with one after it.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[4 + 0x380])), "sub\\inc.evt");

  // The name starts at 0x380 = 896, which leaves 128 bytes of body: 127 characters and the
  // terminating NUL.
  EXPECT_NO_THROW(kit::Include(0, 1, std::string(127, 'a')));
  EXPECT_THROW(kit::Include(0, 1, std::string(128, 'a')), std::length_error);
}

TEST(KitEventFile, LaysOutHeaderRecordsAndTrailer) {
  kit::EventFile f;
  f.events = {kit::Character().set("cXpos", 5), kit::Event(10, 300)};
  f.header.preFirst = 1;
  f.header.preCount = 1;
  f.trailer = {1, 2, 639, 479, 0x00FF0002};
  const Bytes u = f.unpacked();
  // Six header words, two records and five trailer words.
  ASSERT_EQ(u.size(), 24u + 2 * 1032 + 20);
  // With count and mainCount not set, the first two words follow the number of events.
  const int32_t header[] = {2, 2, 0, 0, 1, 1};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(I32(u, 4 * k), header[k]) << "header word " << k;
  EXPECT_EQ(I32(u, 24), 400);
  EXPECT_EQ(F32(u, 24 + 4 + 0x44), 5.0f);
  EXPECT_EQ(I32(u, 24 + 1032), 300);
  EXPECT_EQ(I32(u, 24 + 1032 + 1028), 10);
  const int32_t trailer[] = {1, 2, 639, 479, 0x00FF0002};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(I32(u, 24 + 2 * 1032 + 4 * k), trailer[k]);

  // Values set by hand win over the derived ones, even though the file still holds two events.
  // That lets a test build a file whose header disagrees with its content.
  f.header.count = 7;
  f.header.mainCount = 1;
  const Bytes odd = f.unpacked();
  EXPECT_EQ(I32(odd, 0), 7);
  EXPECT_EQ(I32(odd, 4), 1);
}

TEST(KitEventImage, ParsesADumpOfNPlusOneRecordsAndRefusesOtherSizes) {
  kit::EventFile f;
  f.events = {kit::Character().set("cYnpos", 2.5), kit::Event(0, 100)};
  f.header.count = 1;  // a dump holds N + 1 records
  const Bytes dump = f.unpacked();
  // The header says 1, so two records are expected: 24 + 2 * 1032 + 20 = 2108 bytes.
  auto image = kit::ParseEventImage(dump);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->header[0], 1);
  ASSERT_EQ(image->events.size(), 2u);
  EXPECT_EQ(image->events[0].get("cYnpos"), 2.5);
  EXPECT_EQ(image->events[1].state(), 100);
  // The trailer was not set here, so this is its default.
  EXPECT_EQ(image->trailer[2], 640);

  // One byte less no longer matches the size that the count calls for.
  Bytes shorter(dump.begin(), dump.end() - 1);
  EXPECT_FALSE(kit::ParseEventImage(shorter).has_value());
  // The count would read as -1, and four bytes cannot hold the 24-byte header anyway.
  EXPECT_FALSE(kit::ParseEventImage(Bytes{0xFF, 0xFF, 0xFF, 0xFF}).has_value());
}

TEST(KitSceneList, StartsWithTheWindowSettingAndWrites136ByteRecords) {
  kit::SceneList list;
  list.setting(kit::kSettingTitle, "Demo").add(1, kit::kKindEventFile, "s1.evt");
  const Bytes b = list.bytes();
  // The window setting comes first without being asked for, so one setting and one scene make
  // three records. A record is two words and a 128-byte name.
  ASSERT_EQ(b.size(), 4u + 3 * 136);
  // The leading word is the index of the last record, not the number of records.
  EXPECT_EQ(I32(b, 0), 2);
  EXPECT_EQ(I32(b, 4), 0);
  EXPECT_EQ(I32(b, 8), 10200);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[12])), "2");
  EXPECT_EQ(I32(b, 4 + 136 + 4), 10000);
  EXPECT_EQ(I32(b, 4 + 272), 1);
  EXPECT_EQ(I32(b, 4 + 272 + 4), 600);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[4 + 272 + 8])), "s1.evt");
  // Six is the length of "s1.evt". ASSERT stops at the first stray byte instead of reporting each
  // one.
  for (size_t k = 4 + 272 + 8 + 6; k < b.size(); ++k) ASSERT_EQ(b[k], 0) << "name padding at " << k;

  // windowSetting() replaces the text of the default record and adds none, so the last index stays
  // 0.
  const Bytes asked = kit::SceneList().windowSetting("1").bytes();
  EXPECT_EQ(I32(asked, 0), 0);
  EXPECT_EQ(asked[12], '1');

  // Without the window setting, the added scene moves up to be record 0.
  const Bytes bare = kit::SceneList().withoutWindowSetting().add(1, 600, "a").bytes();
  EXPECT_EQ(I32(bare, 0), 0);
  EXPECT_EQ(I32(bare, 4), 1);

  // lastIndex() overrides the derived value, although the list holds a single record.
  EXPECT_EQ(I32(kit::SceneList().lastIndex(5).bytes(), 0), 5);
  // A scene name may fill all 128 bytes with no NUL after it, unlike the include name above, which
  // is limited to 127.
  EXPECT_NO_THROW(kit::SceneList().add(1, 600, std::string(128, 'n')).bytes());
  EXPECT_THROW(kit::SceneList().add(1, 600, std::string(129, 'n')).bytes(), std::length_error);
}

}  // namespace
