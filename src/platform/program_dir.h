// Where the program lives: the directory of the program path as it was started, so that a link to
// the binary placed in a game folder runs that game.
#pragma once

#include <string>

namespace plat {

// argv0 made absolute against the current directory without resolving links, then its directory
// (no trailing slash; "/" for the root). An argv0 without a slash was found through PATH, so the
// directory of /proc/self/exe stands in.
std::string ProgramDirFromArgv0(const char* argv0);

}  // namespace plat
