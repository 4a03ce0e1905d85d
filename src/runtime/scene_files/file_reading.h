// Reading the scene's data files: opening them through the game file layer, and reads that tell
// whether the whole value was there, so a file cut short is noticed rather than read as garbage.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "engine_fwd.h"

namespace tsl {

// No data file of a scene is allowed to claim more memory than this; larger sizes are refused
// as unreadable files are.
inline constexpr int64_t kMaxDataFileBytes = int64_t{256} << 20;

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<FILE, FileCloser>;

// Opens a game file for reading as bytes; null when it cannot be opened.
FileHandle OpenDataFile(Engine& e, std::string_view gameName);

// A little-endian int32; false when the file ends first.
bool ReadInt32(FILE* f, int32_t& out);

// Exactly `size` bytes; false when the file ends first.
bool ReadBytes(FILE* f, void* out, size_t size);

// The bytes from the current position to the end of the file; -1 when that cannot be told.
int64_t RemainingBytes(FILE* f);

// An int32 of a record body at a byte offset (bodies are read under several views).
int32_t BodyInt32(const uint8_t* body, size_t offset);

// A zero-terminated name stored in `capacity` bytes; a name without terminator is all of them.
std::string_view StoredName(const char* bytes, size_t capacity);

}  // namespace tsl
