// State the variables own: the global integers g0 to g99 (kept across scenes, saved with the
// game) and, until their owners hold them, the outside values the system variables expose.
#pragma once

#include <cstdint>

#include "runtime/vars/variable_backstops.h"

namespace tsl {

inline constexpr int kGlobalIntCount = 100;

struct VariableState {
  int32_t globals[kGlobalIntCount] = {};
  VariableBackstops backstops;
};

}  // namespace tsl
