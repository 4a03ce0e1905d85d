// Text files: Shift-JIS text, stored bit-inverted behind a first byte 0xFF, divided into strings
// at every pair of percent signs; the text after the last pair is not used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine_fwd.h"

namespace tsl {

// The strings of the scene's text file, numbered from 0 in file order. A string keeps every byte
// before its pair of percent signs; read as a C string it ends at its first zero byte.
struct TextTable {
  std::vector<std::string> strings;
};

// Replaces the scene's text table with the strings of a text file. A file that cannot be opened
// or is absurdly large leaves the table as it was, a warning and the quit flag.
void LoadTextFile(Engine& e, std::string_view name);

// The strings of a text file's bytes (exposed for the tests and the fuzz target).
std::vector<std::string> SplitTextFile(std::vector<uint8_t> fileBytes);

}  // namespace tsl
