// Game file names: a game names its files with Shift-JIS Windows names, relative to the current
// directory or starting with the program-directory prefix. This turns them into host paths.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// What `vnSystem::GetModuleDir` hands a game in place of the program directory (with its closing
// backslash, so "data\\x.bin" appends). '|' cannot appear in a Windows file name, so no real name
// starts with it; the file layer replaces it with the host program directory, whose bytes are
// used as they are (never converted, any length).
inline constexpr std::string_view kProgramDirPrefix = "|P|\\";

// The host path of an existing file named `gameName`. The game part is split at '\' and '/' (never
// at the trail byte of a double-byte character) and each component is looked for as its UTF-8
// form, then as its raw bytes, then ignoring ASCII case, directory by directory. When the file
// does not exist, the directories found so far with the rest in UTF-8, so it can be created.
// The name ends at its first NUL byte, as the game's C string does.
std::string ResolveGamePath(std::string_view gameName, const std::string& programDir);

// Whether the engine may write a file of this name: refuses empty names, absolute names (a
// leading separator or a drive letter), names that climb above their base directory and names
// that end in a separator or in "." or "..".
bool IsSafeWriteName(std::string_view gameName);

}  // namespace plat
