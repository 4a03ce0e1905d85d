// Values the system and input variables read and write whose owners do not hold them yet. Each
// field names its owner; when the owner's state lands, variable_links.h points at it instead and
// the field goes.
#pragma once

#include <cstdint>

namespace tsl {

inline constexpr int kReplayFlagCount = 16;  // up, right, down, left, buttons 1 to 12

struct VariableBackstops {
  // Input recordings (replay step): the flags replayed for the current frame.
  int32_t replayFlags[kReplayFlagCount] = {};
};

}  // namespace tsl
