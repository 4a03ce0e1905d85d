/*
 * Small helpers through which the scene loaders open files and take values from them. Short reads
 * come back as false, and a length that cannot be told as -1.
 */
#include "runtime/scene_files/file_reading.h"

#include <sys/stat.h>

#include <cstring>

#include "engine.h"
#include "platform/game_files.h"

namespace tsl {

FileHandle OpenDataFile(Engine& e, std::string_view gameName) {
  return FileHandle(plat::OpenGameFile(gameName, "rb", e.host.ProgramDir(), &e.host.Faults()));
}

bool ReadInt32(FILE* f, int32_t& out) {
  uint8_t b[4];
  if (!ReadBytes(f, b, sizeof b)) return false;
  // Built byte by byte, so the host's byte order does not matter: 2C 01 00 00 gives 300.
  out = static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 |
                             uint32_t{b[3]} << 24);
  return true;
}

bool ReadBytes(FILE* f, void* out, size_t size) {
  // A size of 0 succeeds without touching the file, even at its end.
  return size == 0 || std::fread(out, 1, size, f) == size;
}

int64_t RemainingBytes(FILE* f) {
  struct stat st;
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  const long pos = std::ftell(f);
  if (pos < 0 || pos > st.st_size) return -1;
  return static_cast<int64_t>(st.st_size) - pos;
}

int32_t BodyInt32(const uint8_t* body, size_t offset) {
  int32_t v;
  // memcpy allows offsets that are not aligned for an int32.
  std::memcpy(&v, body + offset, sizeof v);
  return v;
}

std::string_view StoredName(const char* bytes, size_t capacity) {
  // The view points into the caller's bytes, so it is valid only as long as they are.
  return std::string_view(bytes, strnlen(bytes, capacity));
}

}  // namespace tsl
