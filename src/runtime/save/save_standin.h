// Save files until they land: every write is refused and every read fails, the paths the
// callers take when a save cannot be made.
#pragma once

#include <string_view>

#include "engine_fwd.h"

namespace tsl {

// The temporary state written before a restart, at most once. 1 written, 0 refused.
int WriteTempSaveOnce(Engine& e);
// `name` empty: the file of the current save slot. 1 written, 0 refused.
int WriteSaveFile(Engine& e, std::string_view name);
// 1 read, 0 failed; the caller shows the message.
int ReadSaveFile(Engine& e, std::string_view name);

}  // namespace tsl
