// Text files: Shift-JIS text divided into strings by pairs of percent signs, stored plain or
// bit-inverted behind a leading 0xFF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/bytes.h"

namespace kit {

// Each string followed by "%%", then `tail` (text after the last pair, which is not used).
std::string JoinTextStrings(const std::vector<std::string>& strings, std::string_view tail = "");

// The file holding `text`: as it stands, or 0xFF followed by the complement of every byte.
Bytes TextFileBytes(std::string_view text, bool inverted = false);

}  // namespace kit
