/*
 * Reads and writes files in one piece, reporting any failure as false.
 */
#include "platform/headless/whole_file.h"

#include <unistd.h>

#include <cstdio>

namespace plat {

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes) {
  if (path.empty()) return false;
  // The same directory keeps the rename within one file system, and the process id keeps two
  // processes off one temporary file.
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The close comes first in the expression so that it runs even after a failed write; buffered
  // data may fail only here.
  ok = std::fclose(f) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  std::remove(temp.c_str());
  return false;
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
  return WriteWholeFile(path,
                        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool ReadWholeFile(const std::string& path, std::string& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::string data;
  char buf[65536];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  // On a read error `out` keeps its old content.
  if (ok) out = std::move(data);
  return ok;
}

}  // namespace plat
