// Files the test host writes appear whole or not at all: written beside the target under a
// temporary name, then renamed over it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace plat {

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes);
bool WriteWholeFile(const std::string& path, const std::string& text);

// The whole content of a file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace plat
