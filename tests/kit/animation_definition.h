// Animation definitions (kind 9): the image, the frame size and, per animation, its last frame
// counted over all frames of the definition (animation 0 has frames 0 to last[0], animation a
// has frames last[a - 1] + 1 to last[a]).
#pragma once

#include <cstdint>
#include <vector>

#include "kit/event.h"

namespace kit {

inline constexpr int32_t kKindAnimation = 9;

struct Animations {
  int32_t image = 0;  // scene image number
  int32_t frameWidth = 0;
  int32_t frameHeight = 0;
  std::vector<int32_t> lastFrames;  // at most 252
};

// Removed, like every data event, so that the commit pass leaves its words alone. Too many
// animations throw std::length_error.
Event AnimationDefinition(const Animations& a);

}  // namespace kit
