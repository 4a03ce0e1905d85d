#include "platform/sdl_keymap.h"

#include <array>

namespace plat {
namespace {

// SDL numbers scancodes 0 .. 511.
constexpr int kScancodeCount = 512;

struct KeyPair {
  uint16_t scancode;  // SDL scancode (USB keyboard usage)
  uint8_t dik;        // DirectInput key code (scan code set 1, extended keys with bit 7)
};

// Letters, digits and the main block, keyed by the USB usage of the key's position.
constexpr KeyPair kPairs[] = {
    {4, 0x1E},   {5, 0x30},   {6, 0x2E},   {7, 0x20},  {8, 0x12},  {9, 0x21},   // A-F
    {10, 0x22},  {11, 0x23},  {12, 0x17},  {13, 0x24}, {14, 0x25}, {15, 0x26},  // G-L
    {16, 0x32},  {17, 0x31},  {18, 0x18},  {19, 0x19}, {20, 0x10}, {21, 0x13},  // M-R
    {22, 0x1F},  {23, 0x14},  {24, 0x16},  {25, 0x2F}, {26, 0x11}, {27, 0x2D},  // S-X
    {28, 0x15},  {29, 0x2C},                                                    // Y, Z
    {30, 0x02},  {31, 0x03},  {32, 0x04},  {33, 0x05}, {34, 0x06}, {35, 0x07},  // 1-6
    {36, 0x08},  {37, 0x09},  {38, 0x0A},  {39, 0x0B},                          // 7-0
    {40, 0x1C},                                                                 // Return
    {41, 0x01},                                                                 // Escape
    {42, 0x0E},                                                                 // Backspace
    {43, 0x0F},                                                                 // Tab
    {44, 0x39},                                                                 // Space
    {45, 0x0C},                                                                 // Minus
    {46, 0x0D},  // Equals ('^' on a Japanese keyboard)
    {47, 0x1A},  // Left bracket ('@')
    {48, 0x1B},  // Right bracket ('[')
    {49, 0x2B},  // Backslash (']')
    {50, 0x2B},  // the ISO key left of Return, same position
    {51, 0x27},  // Semicolon
    {52, 0x28},  // Apostrophe (':')
    {53, 0x29},  // Grave (half-width/full-width)
    {54, 0x33},  // Comma
    {55, 0x34},  // Period
    {56, 0x35},  // Slash
    {57, 0x3A},  // Caps Lock
    {58, 0x3B},  {59, 0x3C},  {60, 0x3D},  {61, 0x3E}, {62, 0x3F}, {63, 0x40},  // F1-F6
    {64, 0x41},  {65, 0x42},  {66, 0x43},  {67, 0x44}, {68, 0x57}, {69, 0x58},  // F7-F12
    {70, 0xB7},                                                                 // Print Screen
    {71, 0x46},                                                                 // Scroll Lock
    {72, 0xC5},                                                                 // Pause
    {73, 0xD2},                                                                 // Insert
    {74, 0xC7},                                                                 // Home
    {75, 0xC9},                                                                 // Page Up
    {76, 0xD3},                                                                 // Delete
    {77, 0xCF},                                                                 // End
    {78, 0xD1},                                                                 // Page Down
    {79, 0xCD},                                                                 // Right
    {80, 0xCB},                                                                 // Left
    {81, 0xD0},                                                                 // Down
    {82, 0xC8},                                                                 // Up
    {83, 0x45},                                                                 // Num Lock
    {84, 0xB5},                                                                 // keypad /
    {85, 0x37},                                                                 // keypad *
    {86, 0x4A},                                                                 // keypad -
    {87, 0x4E},                                                                 // keypad +
    {88, 0x9C},                                                                 // keypad Enter
    {89, 0x4F},  {90, 0x50},  {91, 0x51},  {92, 0x4B}, {93, 0x4C},              // keypad 1-5
    {94, 0x4D},  {95, 0x47},  {96, 0x48},  {97, 0x49}, {98, 0x52},              // keypad 6-9, 0
    {99, 0x53},                                                                 // keypad .
    {100, 0x56},                            // the ISO key right of left Shift
    {101, 0xDD},                            // Application
    {102, 0xDE},                            // Power
    {103, 0x8D},                            // keypad =
    {104, 0x64}, {105, 0x65}, {106, 0x66},  // F13-F15
    {133, 0xB3},                            // keypad comma
    {135, 0x73},  // International 1: backslash / underscore of a Japanese keyboard
    {136, 0x70},  // International 2: katakana / hiragana
    {137, 0x7D},  // International 3: yen
    {138, 0x79},  // International 4: convert
    {139, 0x7B},  // International 5: no convert
    {148, 0x29},  // Lang 5: half-width/full-width where the system reports it apart from Grave
    {224, 0x1D},  // left Ctrl
    {225, 0x2A},  // left Shift
    {226, 0x38},  // left Alt
    {227, 0xDB},  // left Windows key
    {228, 0x9D},  // right Ctrl
    {229, 0x36},  // right Shift
    {230, 0xB8},  // right Alt
    {231, 0xDC},  // right Windows key
};

constexpr std::array<uint8_t, kScancodeCount> BuildTable() {
  std::array<uint8_t, kScancodeCount> t{};
  for (const KeyPair& p : kPairs) t[p.scancode] = p.dik;
  return t;
}

constexpr std::array<uint8_t, kScancodeCount> kTable = BuildTable();

}  // namespace

uint8_t DikFromSdlScancode(int scancode) {
  if (scancode < 0 || scancode >= kScancodeCount) return 0;
  return kTable[scancode];
}

}  // namespace plat
