// What every fuzz target of the scene's data files needs: a host that shows nothing and answers
// every box, an engine on it, and a private working directory where the input becomes files.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine.h"
#include "platform/null_host.h"
#include "shell/math/direction_tables.h"
#include "shell/math/sine_tables.h"

namespace tsl::fuzz {

using FuzzHost = plat::NullHost;

// A fresh engine per input, so no input sees what an earlier one loaded.
struct FuzzEngine {
  FuzzHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
};

// Makes a temporary directory the current one, once per process: data file names are relative
// to the current directory, so short names ("m", "i") are easy for the fuzzer to reach.
inline void EnterWorkDir() {
  static const bool entered = [] {
    char pattern[] = "/tmp/tsl-fuzz-XXXXXX";
    return mkdtemp(pattern) != nullptr && chdir(pattern) == 0;
  }();
  if (!entered) abort();
}

inline void WriteInput(const char* name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(name, "wb");
  if (f == nullptr) abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) abort();
  std::fclose(f);
}

// The angle tables take a while to build; every engine gets a copy.
inline const AngleState& BuiltAngles() {
  static const AngleState* angles = [] {
    auto* a = new AngleState;
    FillSineTables(*a);
    BuildDirectionTables(*a);
    return a;
  }();
  return *angles;
}

// Copies the next bytes of the input into `dst` (zeros once the input runs out).
inline void Take(const uint8_t*& data, size_t& size, void* dst, size_t n) {
  const size_t k = std::min(n, size);
  if (k == 0) return;
  std::memcpy(dst, data, k);
  data += k;
  size -= k;
}

}  // namespace tsl::fuzz
