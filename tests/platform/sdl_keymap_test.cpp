/*
 * Checks plat::DikFromSdlScancode from three sides: a hand-written list of expected codes, inputs
 * that must give 0, and a sweep over scancodes 0 to 511 that looks for two scancodes with one
 * code. The list catches a wrong code; the sweep catches an accidental duplicate among keys the
 * list leaves out.
 */
#include "platform/sdl_keymap.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Scancodes are USB keyboard usage numbers; key codes are scan code set 1 with bit 7 for the
// extended keys.
TEST(SdlKeymap, MapsKeysByPosition) {
  // Right Ctrl shows the extended bit: left Ctrl is 0x1D, and 0x1D + 0x80 gives 0x9D.
  struct Case {
    const char* key;
    int scancode;
    int dik;
  } cases[] = {
      {"A", 4, 0x1E},
      {"Q", 20, 0x10},
      {"Z", 29, 0x2C},
      {"M", 16, 0x32},
      {"1", 30, 0x02},
      {"0", 39, 0x0B},
      {"Return", 40, 0x1C},
      {"Escape", 41, 0x01},
      {"Backspace", 42, 0x0E},
      {"Tab", 43, 0x0F},
      {"Space", 44, 0x39},
      {"Minus", 45, 0x0C},
      {"Equals", 46, 0x0D},
      {"Grave", 53, 0x29},
      {"Slash", 56, 0x35},
      {"Caps Lock", 57, 0x3A},
      {"F1", 58, 0x3B},
      {"F10", 67, 0x44},
      {"F11", 68, 0x57},
      {"F12", 69, 0x58},
      {"Print Screen", 70, 0xB7},
      {"Pause", 72, 0xC5},
      {"Insert", 73, 0xD2},
      {"Delete", 76, 0xD3},
      {"Page Down", 78, 0xD1},
      {"Right", 79, 0xCD},
      {"Left", 80, 0xCB},
      {"Down", 81, 0xD0},
      {"Up", 82, 0xC8},
      {"Num Lock", 83, 0x45},
      {"keypad /", 84, 0xB5},
      {"keypad *", 85, 0x37},
      {"keypad Enter", 88, 0x9C},
      {"keypad 1", 89, 0x4F},
      {"keypad 7", 95, 0x47},
      {"keypad 0", 98, 0x52},
      {"keypad .", 99, 0x53},
      {"ISO extra", 100, 0x56},
      {"ro", 135, 0x73},
      {"kana", 136, 0x70},
      {"yen", 137, 0x7D},
      {"convert", 138, 0x79},
      {"no convert", 139, 0x7B},
      {"left Ctrl", 224, 0x1D},
      {"left Shift", 225, 0x2A},
      {"left Alt", 226, 0x38},
      {"right Ctrl", 228, 0x9D},
      {"right Shift", 229, 0x36},
      {"right Alt", 230, 0xB8},
      {"right Windows", 231, 0xDC},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::DikFromSdlScancode(c.scancode), c.dik) << c.key;
  }
}

TEST(SdlKeymap, UnknownAndOutOfRangeScancodesHaveNoKey) {
  // The negative value, 512 and 1 << 30 lie outside the 0 to 511 swept below, so the lookup has to
  // check its range before using the number.
  for (int scancode : {-1, 0, 1, 3, 116, 511, 512, 1 << 30}) {
    EXPECT_EQ(plat::DikFromSdlScancode(scancode), 0) << scancode;
  }
}

// Two keys sharing a code would make a game see one for the other; only the keys that sit in the
// same place on different layouts share one.
TEST(SdlKeymap, EveryKeyHasItsOwnCodeExceptSamePositionAliases) {
  // Maps the higher scancode to the lower one, because the sweep runs upwards and meets the lower
  // one first.
  const std::map<int, int> aliases = {{50, 49}, {148, 53}};
  std::map<int, int> firstScancode;
  for (int s = 0; s < 512; ++s) {
    const int dik = plat::DikFromSdlScancode(s);
    if (dik == 0) continue;
    // emplace keeps an existing entry, so on a duplicate it->second is the lowest scancode with
    // this code.
    const auto [it, fresh] = firstScancode.emplace(dik, s);
    if (fresh) continue;
    const auto alias = aliases.find(s);
    EXPECT_TRUE(alias != aliases.end() && alias->second == it->second)
        << "scancodes " << it->second << " and " << s << " share key code " << dik;
  }
}

}  // namespace
