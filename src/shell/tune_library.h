// The outside tune library: bound at entry from the program directory, absent silently; once
// bound, its twelve entry points are all present.
#pragma once

#include <cstdint>

#include "engine_fwd.h"
#include "platform/host.h"

namespace tsl {

// The library's C entry points: the window as void*, BOOL as int32.
struct PxtoneFunctions {
  int32_t (*pxtone_Ready)(void* window, int32_t channels, int32_t rate, int32_t bits,
                          float bufferSeconds, int32_t directSound, void* callback) = nullptr;
  int32_t (*pxtone_Reset)(void* window, int32_t channels, int32_t rate, int32_t bits,
                          float bufferSeconds, int32_t directSound, void* callback) = nullptr;
  int32_t (*pxtone_Release)() = nullptr;
  int32_t (*pxtone_Tune_Load)(void* module, const char* type, const char* name) = nullptr;
  int32_t (*pxtone_Tune_Release)() = nullptr;
  int32_t (*pxtone_Tune_Start)(int32_t startSample, int32_t fadeMs) = nullptr;
  int32_t (*pxtone_Tune_Fadeout)(int32_t ms) = nullptr;
  void (*pxtone_Tune_SetVolume)(double volume) = nullptr;
  int32_t (*pxtone_Tune_Stop)() = nullptr;
  int32_t (*pxtone_Tune_IsStreaming)() = nullptr;
  void (*pxtone_Tune_SetLoop)(int32_t loop) = nullptr;
  const char* (*pxtone_GetLastError)() = nullptr;
};

struct TuneLibrary {
  plat::ModuleHandle module = nullptr;
  bool bound = false;
  PxtoneFunctions fn;
};

// Opens "libpxtone.so" in the program directory and resolves the entry points; a missing entry
// point gives the warning and leaves the library unbound.
void BindTuneLibrary(Engine& e);
// pxtone_Ready at engine start; a refusal shows the library's error text.
void ReadyTuneLibrary(Engine& e);
// Stops and releases the tune and the library, then unbinds it.
void ReleaseTuneLibrary(Engine& e);

}  // namespace tsl
