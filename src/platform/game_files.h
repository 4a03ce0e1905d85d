// The game file layer: reading game files and writing the engine's own files whole.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace plat {

class FaultRegistry;

// Declares the failable calls of this layer ("OpenFile", "WriteFile").
void RegisterFileFaults(FaultRegistry& faults);

// Opens a game file for reading in binary, found as ResolveGamePath finds it. `mode` must be a
// read mode ("r", "rb", "rt"); the engine writes only through WriteGameFileWhole, so a mode that
// writes is refused. A directory is not a file. `faults` may be null.
FILE* OpenGameFile(std::string_view gameName, const char* mode, const std::string& programDir,
                   FaultRegistry* faults = nullptr);

// Writes a file the engine owns (saves, recordings, the temporary state) whole or not at all:
// the data goes to a temporary file beside the target, is flushed to disk and renamed over it.
// Returns false, leaving the target as it was, when the name is unsafe or any step fails.
bool WriteGameFileWhole(std::string_view gameName, const void* data, size_t size,
                        const std::string& programDir, FaultRegistry* faults = nullptr);

}  // namespace plat
