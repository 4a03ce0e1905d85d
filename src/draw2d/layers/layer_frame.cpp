/*
 * Shared steps around the drawing of a layer: the layer kinds start their frame here, stop on
 * null, then narrow the clip and place their content by origin and scroll, and put the view clip
 * back themselves afterwards.
 */
#include "draw2d/layers/layer_frame.h"

#include "core/float_to_int.h"
#include "draw2d/blits/clip_rect.h"
#include "engine.h"
#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step_links.h"

namespace tsl {

CharacterBody* StartLayerFrame(Engine& e, int ev) {
  EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return nullptr;
  // Runs before the tests below, so it also happens in skipped frames, and a state it changes
  // counts at once.
  if (const MoveKindFn move = e.runtime.moveKinds.Slot(r->body.character.moveKind)) move(e, ev);
  // Move kinds never move the event array, so the record is still in place.
  if (r->state != kStateActive || FrameSkipFlag(e) != 0) return nullptr;
  return &r->body.character;
}

LayerPoint LayerScreenOrigin(Engine& e, const CharacterBody& layer) {
  return {WrapAdd(layer.layerOriginX, DisplayOffsetX(e)),
          WrapAdd(layer.layerOriginY, DisplayOffsetY(e))};
}

void ClipToLayerRect(Engine& e, const CharacterBody& layer) {
  if (layer.dDwType == 0) return;
  const int32_t ox = layer.layerOriginX, oy = layer.layerOriginY;
  vnDraw::ClipToViewRect(e, WrapAdd(layer.dDrawX1, ox), WrapAdd(layer.dDrawY1, oy),
                         WrapAdd(layer.dDrawX2, ox), WrapAdd(layer.dDrawY2, oy));
}

int32_t RoundScrollDown(float v) {
  // -2.5 becomes -3.499 and gives -3, while a whole -2.0 becomes -2.999 and stays -2.
  return v < 0.0f ? TruncToInt(static_cast<double>(v) - 0.999) : TruncToInt(v);
}

}  // namespace tsl
