// Code page 932 (Shift-JIS) as the games write it: lead bytes, and conversion to UTF-8 for text a
// person sees (message boxes, window titles) and for the host names of game files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// A byte that starts a double-byte character.
inline constexpr bool IsSjisLeadByte(uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Converts through the C library's "CP932" table (0x5C stays a backslash). Every byte that does
// not start a valid character, a lead byte cut off at the end included, becomes the four
// characters "\xNN" (uppercase hex) and conversion goes on with the next byte. NUL bytes are kept.
std::string SjisToUtf8(std::string_view sjis);

}  // namespace plat
