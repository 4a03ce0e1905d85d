// Virtual-key codes and DirectInput key codes. Both numberings are kept as the engine and game
// scripts use them: scripts test window keys by virtual-key code and game keys by key code.
#pragma once

#include <cstdint>

namespace plat {

// Virtual-key codes (the values scripts pass to the key-state queries).
enum Vk : uint8_t {
  kVkLButton = 0x01,
  kVkRButton = 0x02,
  kVkCancel = 0x03,
  kVkMButton = 0x04,
  kVkBack = 0x08,
  kVkTab = 0x09,
  kVkReturn = 0x0D,
  kVkShift = 0x10,
  kVkControl = 0x11,
  kVkMenu = 0x12,  // Alt
  kVkPause = 0x13,
  kVkCapital = 0x14,
  kVkKana = 0x15,
  kVkKanji = 0x19,
  kVkEscape = 0x1B,
  kVkConvert = 0x1C,
  kVkNonConvert = 0x1D,
  kVkSpace = 0x20,
  kVkPrior = 0x21,
  kVkNext = 0x22,
  kVkEnd = 0x23,
  kVkHome = 0x24,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkSnapshot = 0x2C,
  kVkInsert = 0x2D,
  kVkDelete = 0x2E,
  // '0'..'9' are 0x30..0x39, 'A'..'Z' are 0x41..0x5A
  kVkLWin = 0x5B,
  kVkRWin = 0x5C,
  kVkApps = 0x5D,
  kVkNumpad0 = 0x60,  // ..kVkNumpad9 = 0x69
  kVkMultiply = 0x6A,
  kVkAdd = 0x6B,
  kVkSubtract = 0x6D,
  kVkDecimal = 0x6E,
  kVkDivide = 0x6F,
  kVkF1 = 0x70,  // ..F24 = 0x87
  kVkF4 = 0x73,
  kVkF10 = 0x79,
  kVkNumLock = 0x90,
  kVkScroll = 0x91,
  kVkLShift = 0xA0,
  kVkRShift = 0xA1,
  kVkLControl = 0xA2,
  kVkRControl = 0xA3,
  kVkLMenu = 0xA4,
  kVkRMenu = 0xA5,
  kVkOem1 = 0xBA,     // ':' on a Japanese keyboard
  kVkOemPlus = 0xBB,  // ';'
  kVkOemComma = 0xBC,
  kVkOemMinus = 0xBD,
  kVkOemPeriod = 0xBE,
  kVkOem2 = 0xBF,    // '/'
  kVkOem3 = 0xC0,    // '@'
  kVkOem4 = 0xDB,    // '['
  kVkOem5 = 0xDC,    // yen sign
  kVkOem6 = 0xDD,    // ']'
  kVkOem7 = 0xDE,    // '^'
  kVkOem102 = 0xE2,  // backslash / underscore
};

// DirectInput key codes (keyboard scan codes, extended keys with bit 7).
enum Dik : uint8_t {
  kDikEscape = 0x01,
  kDik1 = 0x02,
  kDik0 = 0x0B,
  kDikMinus = 0x0C,
  kDikEquals = 0x0D,
  kDikBack = 0x0E,
  kDikTab = 0x0F,
  kDikQ = 0x10,
  kDikReturn = 0x1C,
  kDikLControl = 0x1D,
  kDikA = 0x1E,
  kDikLShift = 0x2A,
  kDikZ = 0x2C,
  kDikX = 0x2D,
  kDikC = 0x2E,
  kDikV = 0x2F,
  kDikRShift = 0x36,
  kDikMultiply = 0x37,
  kDikLMenu = 0x38,
  kDikSpace = 0x39,
  kDikCapital = 0x3A,
  kDikF1 = 0x3B,
  kDikF4 = 0x3E,
  kDikF10 = 0x44,
  kDikNumLock = 0x45,
  kDikScroll = 0x46,
  kDikNumpad7 = 0x47,
  kDikNumpad8 = 0x48,
  kDikNumpad9 = 0x49,
  kDikSubtract = 0x4A,
  kDikNumpad4 = 0x4B,
  kDikNumpad5 = 0x4C,
  kDikNumpad6 = 0x4D,
  kDikAdd = 0x4E,
  kDikNumpad1 = 0x4F,
  kDikNumpad2 = 0x50,
  kDikNumpad3 = 0x51,
  kDikNumpad0 = 0x52,
  kDikDecimal = 0x53,
  kDikOem102 = 0x56,
  kDikF11 = 0x57,
  kDikF12 = 0x58,
  kDikKana = 0x70,
  kDikAbntC1 = 0x73,  // backslash / underscore of a Japanese keyboard
  kDikConvert = 0x79,
  kDikNoConvert = 0x7B,
  kDikYen = 0x7D,
  kDikCircumflex = 0x90,
  kDikAt = 0x91,
  kDikColon = 0x92,
  kDikUnderline = 0x93,
  kDikKanji = 0x94,
  kDikNumpadEnter = 0x9C,
  kDikRControl = 0x9D,
  kDikDivide = 0xB5,
  kDikSysRq = 0xB7,
  kDikRMenu = 0xB8,
  kDikPause = 0xC5,
  kDikHome = 0xC7,
  kDikUp = 0xC8,
  kDikPrior = 0xC9,
  kDikLeft = 0xCB,
  kDikRight = 0xCD,
  kDikEnd = 0xCF,
  kDikDown = 0xD0,
  kDikNext = 0xD1,
  kDikInsert = 0xD2,
  kDikDelete = 0xD3,
  kDikLWin = 0xDB,
  kDikRWin = 0xDC,
  kDikApps = 0xDD,
};

// The virtual-key code a key of the given DirectInput code produces in window messages
// (left/right specific for Shift, Ctrl and Alt); 0 when the key has none.
uint8_t VkFromDik(uint8_t dik);

// The generic virtual-key code of a left/right specific one (Shift, Ctrl, Alt), else the code.
uint8_t GenericVk(uint8_t vk);

}  // namespace plat
