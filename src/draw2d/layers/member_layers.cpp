// The layers that draw characters (kinds 11, 13 and 14): the members of a layer are the active
// characters of the pre-pass range with its layer number, drawn in index order or sorted by depth
// or by the bottom of their hit boxes, each placed by the layer's scroll position and origin.
#include <algorithm>
#include <cstdint>

#include "core/float_to_int.h"
#include "draw2d/blits/clip_rect.h"
#include "draw2d/layers/layer_frame.h"
#include "engine.h"
#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step_links.h"
#include "runtime/kind_routines.h"

namespace tsl {
namespace {

// What a member's placement needs of its layer.
struct LayerView {
  LayerPoint origin;                     // O
  float scrollX = 0.0f, scrollY = 0.0f;  // L
  int32_t roundedX = 0, roundedY = 0;    // the scroll position rounded down
  double zoom = 1.0;                     // f
  int32_t centreX = 0, centreY = 0;
  bool ownZoom = false;  // dFallSp: scale positions by the member's resulting zoom
  int32_t filterMag = 1;
};

// The texture filters the 3D members of this layer are drawn with.
void SelectLayerFilters(Engine& e, const CharacterBody& layer) {
  if (!Drawing3D(e)) return;
  SelectFilters3D(e, layer.dWaveWt != 0 ? 2 : 1, layer.dWaveSz != 0 ? 2 : 1);
}

LayerView ViewOf(Engine& e, const CharacterBody& layer) {
  LayerView v;
  v.origin = LayerScreenOrigin(e, layer);
  v.scrollX = layer.cXnpos;
  v.scrollY = layer.cYnpos;
  v.roundedX = RoundScrollDown(layer.cXnpos);
  v.roundedY = RoundScrollDown(layer.cYnpos);
  v.zoom = static_cast<double>(layer.dZoom) * 0.01;
  v.centreX = layer.cCentX;
  v.centreY = layer.cCentY;
  v.ownZoom = layer.dFallSp != 0;
  v.filterMag = FilterModeMag(e);
  return v;
}

bool IsRotateZoomKind(int32_t kind) {
  return kind == 35 || kind == 36 || kind == 41 || kind == 42 || kind == 43 || kind == 48;
}
bool IsQuadKind(int32_t kind) {
  return kind == 44 || kind == 45;
}

void CallDrawFn(Engine& e, int ev, const CharacterBody& m) {
  if (const DrawFn draw = e.draw2d.drawFns.Slot(m.dDrawFn)) draw(e, ev);
}

// The rotate-and-zoom kinds are scaled about the layer's zoom centre.
void DrawZoomedMember(Engine& e, const LayerView& v, int ev, CharacterBody& m) {
  const float savedZoom = m.dZoom;
  m.dZoom = static_cast<float>(static_cast<double>(m.dZoom) * v.zoom);
  const double s = v.ownZoom ? static_cast<double>(m.dZoom) * 0.01 : v.zoom;
  const float dx =
      (m.cXnpos + static_cast<float>(m.cCentX)) - (v.scrollX + static_cast<float>(v.centreX));
  const float dy =
      (m.cYnpos + static_cast<float>(m.cCentY)) - (v.scrollY + static_cast<float>(v.centreY));
  m.dXdwpos = static_cast<float>(static_cast<double>(WrapAdd(v.origin.x, v.centreX)) +
                                 s * static_cast<double>(dx) - static_cast<double>(m.cCentX));
  m.dYdwpos = static_cast<float>(static_cast<double>(WrapAdd(v.origin.y, v.centreY)) +
                                 s * static_cast<double>(dy) - static_cast<double>(m.cCentY));
  if (s == 1.0 && v.filterMag == 1) {
    m.dXdwpos = LowerNegative(m.dXdwpos);
    m.dYdwpos = LowerNegative(m.dYdwpos);
  }
  CallDrawFn(e, ev, m);
  m.dXdwpos -= static_cast<float>(v.origin.x);
  m.dYdwpos -= static_cast<float>(v.origin.y);
  m.dZoom = savedZoom;
}

void DrawMember(Engine& e, const LayerView& v, int ev) {
  CharacterBody& m = EventAt(e, ev)->body.character;
  if (IsRotateZoomKind(m.dDrawFn)) {
    DrawZoomedMember(e, v, ev, m);
  } else if (IsQuadKind(m.dDrawFn)) {
    // The quads take the origin alone and place their corners themselves.
    m.dXdwpos = static_cast<float>(v.origin.x);
    m.dYdwpos = static_cast<float>(v.origin.y);
    CallDrawFn(e, ev, m);
    m.dXdwpos = m.cXnpos - static_cast<float>(v.roundedX);
    m.dYdwpos = m.cYnpos - static_cast<float>(v.roundedY);
  } else {
    const float ox = static_cast<float>(v.origin.x), oy = static_cast<float>(v.origin.y);
    m.dXdwpos = LowerNegative(ox + m.cXnpos - static_cast<float>(v.roundedX));
    m.dYdwpos = LowerNegative(oy + m.cYnpos - static_cast<float>(v.roundedY));
    CallDrawFn(e, ev, m);
    m.dXdwpos -= ox;
    m.dYdwpos -= oy;
  }
}

// Calls visit(i) for each member of the layer numbered `layerNumber`, in index order.
template <typename Visit>
void ForEachMember(Engine& e, int32_t layerNumber, Visit visit) {
  const int n = EventCount(e);
  const int first = std::max(PrePassFirst(e), 0);
  const int end =
      static_cast<int>(std::min<int64_t>(int64_t{PrePassFirst(e)} + PrePassCount(e), int64_t{n}));
  for (int i = first; i < end; ++i) {
    const EventRecord& r = *EventAt(e, i);
    if (r.kind == kKindCharacter && r.state == kStateActive &&
        r.body.character.dLayer == layerNumber) {
      visit(i);
    }
  }
}

int32_t& LinkOf(Engine& e, int ev) {
  return EventAt(e, ev)->body.character.layerLink;
}

// The member list threaded through the members' links, 0 ending it (so event 0 never enters).
// Each member goes before the first whose key is strictly greater: equal keys keep index order.
template <typename KeyOf>
int SortMembers(Engine& e, int32_t layerNumber, KeyOf keyOf) {
  int head = 0;
  ForEachMember(e, layerNumber, [&](int i) {
    if (i == 0) return;
    const auto key = keyOf(i);
    int previous = 0;
    int at = head;
    while (at != 0 && !(keyOf(at) > key)) {
      previous = at;
      at = LinkOf(e, at);
    }
    LinkOf(e, i) = at;
    if (previous == 0) {
      head = i;
    } else {
      LinkOf(e, previous) = i;
    }
  });
  return head;
}

template <typename KeyOf>
void DrawSortedLayer(Engine& e, int ev, KeyOf keyOf) {
  const CharacterBody* layer = StartLayerFrame(e, ev);
  if (layer == nullptr) return;
  ClipToLayerRect(e, *layer);
  SelectLayerFilters(e, *layer);
  const int head = SortMembers(e, layer->dLayer, keyOf);
  const LayerView v = ViewOf(e, *layer);
  for (int m = head; m != 0;) {
    const int next = LinkOf(e, m);
    DrawMember(e, v, m);
    LinkOf(e, m) = 0;
    m = next;
  }
  vnDraw::ClipToView(e);
}

}  // namespace

void DrawLayer(Engine& e, int ev) {
  const CharacterBody* layer = StartLayerFrame(e, ev);
  if (layer == nullptr) return;
  ClipToLayerRect(e, *layer);
  SelectLayerFilters(e, *layer);
  const LayerView v = ViewOf(e, *layer);
  ForEachMember(e, layer->dLayer, [&](int i) { DrawMember(e, v, i); });
  vnDraw::ClipToView(e);
}

void DrawZSortedLayer(Engine& e, int ev) {
  DrawSortedLayer(e, ev, [&e](int i) { return EventAt(e, i)->body.character.cZnpos; });
}

void DrawYSortedLayer(Engine& e, int ev) {
  DrawSortedLayer(e, ev, [&e](int i) {
    const CharacterBody& c = EventAt(e, i)->body.character;
    return WrapAdd(TruncToInt(c.cYnpos), c.cHitY2);
  });
}

}  // namespace tsl
