// The draw-object and text routines the scene loader calls, until the 2D drawing lands: no
// texture is ever made, colour keys and the clip rectangle have no surface to act on, and the
// system-font text draws nothing. Each call is recorded in a log that the next scene load clears,
// so what the loader asked for can be checked. (Images load through the screen stand-in.)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine_fwd.h"

namespace tsl {

struct DrawStandInLog {
  std::vector<std::string> calls;
};

}  // namespace tsl
