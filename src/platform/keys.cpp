/*
 * Maps DirectInput key codes to virtual-key codes with a 256-entry table built at compile time, so
 * each lookup is one array read and no uint8_t index can fall outside it. The table yields
 * left/right specific codes for Shift, Ctrl and Alt, and GenericVk folds those into the generic
 * ones. Neither lookup keeps mutable state, so calls need no order.
 */
#include "platform/keys.h"

#include <array>

namespace plat {
namespace {

constexpr std::array<uint8_t, 256> BuildDikToVk() {
  // Value-initialised to zero, so a code that gets no assignment below reads as 0, meaning no
  // virtual key.
  std::array<uint8_t, 256> t{};
  t[kDikEscape] = kVkEscape;
  // Digit and letter virtual keys equal their ASCII codes. The zero comes last because its key
  // follows 9: i = 9 writes '0' at 0x02 + 9 = 0x0B.
  const char digits[] = "1234567890";
  for (int i = 0; i < 10; ++i) t[kDik1 + i] = static_cast<uint8_t>(digits[i]);
  t[kDikMinus] = kVkOemMinus;
  t[kDikEquals] = kVkOem7;  // '^' key position on a Japanese keyboard
  t[kDikBack] = kVkBack;
  t[kDikTab] = kVkTab;
  const char row1[] = "QWERTYUIOP";
  for (int i = 0; i < 10; ++i) t[0x10 + i] = static_cast<uint8_t>(row1[i]);
  t[0x1A] = kVkOem4;
  t[0x1B] = kVkOem6;
  t[kDikReturn] = kVkReturn;
  t[kDikLControl] = kVkLControl;
  const char row2[] = "ASDFGHJKL";
  for (int i = 0; i < 9; ++i) t[0x1E + i] = static_cast<uint8_t>(row2[i]);
  t[0x27] = kVkOemPlus;
  t[0x28] = kVkOem1;
  t[0x29] = kVkOem3;
  t[kDikLShift] = kVkLShift;
  t[0x2B] = kVkOem5;
  const char row3[] = "ZXCVBNM";
  for (int i = 0; i < 7; ++i) t[0x2C + i] = static_cast<uint8_t>(row3[i]);
  t[0x33] = kVkOemComma;
  t[0x34] = kVkOemPeriod;
  t[0x35] = kVkOem2;
  t[kDikRShift] = kVkRShift;
  t[kDikMultiply] = kVkMultiply;
  t[kDikLMenu] = kVkLMenu;
  t[kDikSpace] = kVkSpace;
  t[kDikCapital] = kVkCapital;
  // Only F1 to F10 are contiguous (0x3B to 0x44); F11 and F12 sit at 0x57 and 0x58 and are set
  // separately.
  for (int i = 0; i < 10; ++i) t[kDikF1 + i] = static_cast<uint8_t>(kVkF1 + i);
  t[kDikNumLock] = kVkNumLock;
  t[kDikScroll] = kVkScroll;
  t[kDikNumpad7] = kVkNumpad0 + 7;
  t[kDikNumpad8] = kVkNumpad0 + 8;
  t[kDikNumpad9] = kVkNumpad0 + 9;
  t[kDikSubtract] = kVkSubtract;
  t[kDikNumpad4] = kVkNumpad0 + 4;
  t[kDikNumpad5] = kVkNumpad0 + 5;
  t[kDikNumpad6] = kVkNumpad0 + 6;
  t[kDikAdd] = kVkAdd;
  t[kDikNumpad1] = kVkNumpad0 + 1;
  t[kDikNumpad2] = kVkNumpad0 + 2;
  t[kDikNumpad3] = kVkNumpad0 + 3;
  t[kDikNumpad0] = kVkNumpad0;
  t[kDikDecimal] = kVkDecimal;
  t[kDikOem102] = kVkOem102;
  t[kDikF11] = kVkF1 + 10;
  t[kDikF12] = kVkF1 + 11;
  t[kDikKana] = kVkKana;
  // Codes 0x56, 0x73 and 0x93 share this virtual key, so the table cannot be inverted.
  t[kDikAbntC1] = kVkOem102;
  t[kDikConvert] = kVkConvert;
  t[kDikNoConvert] = kVkNonConvert;
  t[kDikYen] = kVkOem5;
  t[kDikCircumflex] = kVkOem7;
  t[kDikAt] = kVkOem3;
  t[kDikColon] = kVkOem1;
  t[kDikUnderline] = kVkOem102;
  t[kDikKanji] = kVkKanji;
  t[kDikNumpadEnter] = kVkReturn;
  t[kDikRControl] = kVkRControl;
  t[kDikDivide] = kVkDivide;
  t[kDikSysRq] = kVkSnapshot;
  t[kDikRMenu] = kVkRMenu;
  t[kDikPause] = kVkPause;
  t[kDikHome] = kVkHome;
  t[kDikUp] = kVkUp;
  t[kDikPrior] = kVkPrior;
  t[kDikLeft] = kVkLeft;
  t[kDikRight] = kVkRight;
  t[kDikEnd] = kVkEnd;
  t[kDikDown] = kVkDown;
  t[kDikNext] = kVkNext;
  t[kDikInsert] = kVkInsert;
  t[kDikDelete] = kVkDelete;
  t[kDikLWin] = kVkLWin;
  t[kDikRWin] = kVkRWin;
  t[kDikApps] = kVkApps;
  return t;
}

constexpr std::array<uint8_t, 256> kDikToVk = BuildDikToVk();

}  // namespace

uint8_t VkFromDik(uint8_t dik) {
  return kDikToVk[dik];
}

// Codes without a left/right form, including the generic ones, pass through unchanged, so applying
// it twice is harmless.
uint8_t GenericVk(uint8_t vk) {
  switch (vk) {
    case kVkLShift:
    case kVkRShift:
      return kVkShift;
    case kVkLControl:
    case kVkRControl:
      return kVkControl;
    case kVkLMenu:
    case kVkRMenu:
      return kVkMenu;
    default:
      return vk;
  }
}

}  // namespace plat
