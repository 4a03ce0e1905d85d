// The map layer (kind 12): its scroll position, rounded down to a whole pixel, picks the first
// visible cell and the offset of the cell grid; the map kind draws the cells.
#include "draw2d/layers/map_layer.h"

#include <cstdint>

#include "core/float_to_int.h"
#include "draw2d/blits/clip_rect.h"
#include "draw2d/layers/layer_frame.h"
#include "engine.h"
#include "runtime/event_array.h"
#include "runtime/event_step_links.h"
#include "runtime/kind_routines.h"

namespace tsl {
namespace {

struct Bounds {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The screen rectangle the map is drawn in: the layer's rectangle (and the clip narrowed to it)
// with dDwType set, else the view (the clip stays as it is).
Bounds MapBounds(Engine& e, const CharacterBody& layer, LayerPoint o) {
  if (layer.dDwType != 0) {
    ClipToLayerRect(e, layer);
    return {WrapAdd(o.x, layer.dDrawX1), WrapAdd(o.y, layer.dDrawY1), WrapAdd(o.x, layer.dDrawX2),
            WrapAdd(o.y, layer.dDrawY2)};
  }
  const EventFileTrailer& v = e.runtime.scene.trailer;
  const int32_t ox = DisplayOffsetX(e), oy = DisplayOffsetY(e);
  return {WrapAdd(v.viewLeft, ox), WrapAdd(v.viewTop, oy), WrapAdd(v.viewRight, ox),
          WrapAdd(v.viewBottom, oy)};
}

// The map point shown at the bounds' edge `edge`: the scroll moved by the origin, lowered by
// 0.999 when the sum would be negative so that truncating it rounds down.
float ScrollAtEdge(float scroll, int32_t origin, int32_t edge) {
  float s = scroll - static_cast<float>(origin);
  if (static_cast<float>(edge) + s < 0.0f) s = static_cast<float>(static_cast<double>(s) - 0.999);
  return static_cast<float>(edge) + s;
}

}  // namespace

const MapObject* LayerMap(Engine& e, int ev) {
  const EventRecord* r = EventAt(e, ev);
  if (r == nullptr) return nullptr;
  const int32_t map = r->body.character.b[0];
  const auto& maps = e.runtime.scene.maps;
  if (map < 0 || static_cast<size_t>(map) >= maps.size()) return nullptr;
  return &maps[static_cast<size_t>(map)];
}

void DrawMapLayer(Engine& e, int ev) {
  const CharacterBody* layer = StartLayerFrame(e, ev);
  if (layer == nullptr) return;
  // The map data decide whether there is anything to draw: a map the layer does not name, or one
  // with no cell size, shows nothing (and leaves the clip alone).
  const MapObject* map = LayerMap(e, ev);
  const MapDrawFn draw = e.draw2d.mapDraws.Slot(layer->dDrawFn);
  if (map == nullptr || map->cellSize <= 0 || draw == nullptr) return;
  const int32_t cell = map->cellSize;
  const LayerPoint o = LayerScreenOrigin(e, *layer);
  const Bounds b = MapBounds(e, *layer, o);
  const float x = ScrollAtEdge(layer->cXnpos, o.x, b.left);
  const float y = ScrollAtEdge(layer->cYnpos, o.y, b.top);
  const int32_t xo = TruncToInt(x) % cell;
  const int32_t yo = TruncToInt(y) % cell;
  const int32_t c0 = WrapSub(TruncToInt(x / static_cast<float>(cell)), 1);
  const int32_t r0 = WrapSub(TruncToInt(y / static_cast<float>(cell)), 1);
  draw(e, ev, xo, yo, c0, r0, b.left, b.top, b.right, b.bottom);
  vnDraw::ClipToView(e);
}

}  // namespace tsl
