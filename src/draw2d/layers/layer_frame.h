// What the four layer kinds share: the start of their frame (the layer's own move kind, then
// drawing only when it is active in a frame that is presented), their screen origin, the clip to
// their rectangle and the rounding of their scroll position.
#pragma once

#include <cstdint>

#include "core/draw_position.h"
#include "core/wrapping_int.h"

#include "engine_fwd.h"
#include "runtime/event_body.h"

namespace tsl {

// Runs the layer's move kind; gives its body when the layer draws in this frame, else null.
CharacterBody* StartLayerFrame(Engine& e, int ev);

struct LayerPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// The layer origin moved by the display offset: where the scroll position shows on screen.
LayerPoint LayerScreenOrigin(Engine& e, const CharacterBody& layer);

// With dDwType set, narrows the clip to the layer's rectangle (relative to its origin).
void ClipToLayerRect(Engine& e, const CharacterBody& layer);

// The scroll position rounded down to a whole pixel: a negative value is lowered by 0.999 and
// then truncated.
int32_t RoundScrollDown(float v);

}  // namespace tsl
