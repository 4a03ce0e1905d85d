// A scene for the layer kinds: a 2D screen whose view is the whole screen, an event array built by
// the test, draw and move routines that record their calls (with the position and the clip the
// member is drawn with), and a tile map whose tile set has a distinct value in every pixel.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "draw2d/blits/clip_rect.h"
#include "draw2d/layers/map_draw_table.h"
#include "draw2d/screen_fixture.h"
#include "engine.h"
#include "runtime/event_array.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step_links.h"
#include "runtime/kind_routines.h"
#include "runtime/test_host.h"

namespace tsl::test {

struct LayerTestHost : TestHost {
  struct Draw {
    int index = 0;
    float x = 0.0f, y = 0.0f;  // dXdwpos, dYdwpos at the call
    float zoom = 0.0f;         // dZoom at the call
    kernels::Rect clip;
  };
  std::vector<Draw> draws;
  std::vector<int> moves;  // events whose move kind ran
};

// A rectangle as four numbers, comparable and printable.
inline std::array<int32_t, 4> Corners(const kernels::Rect& r) {
  return {r.left, r.top, r.right, r.bottom};
}
using Corners4 = std::array<int32_t, 4>;

inline LayerTestHost& LayerHostOf(Engine& e) {
  return static_cast<LayerTestHost&>(e.host);
}

inline void RecordDraw(Engine& e, int ev) {
  const CharacterBody& c = EventAt(e, ev)->body.character;
  LayerHostOf(e).draws.push_back({ev, c.dXdwpos, c.dYdwpos, c.dZoom, e.draw2d.clip});
}

// Records the call; b[1] = 1 stops the event, as a script's stop command would.
inline void RecordMove(Engine& e, int ev) {
  LayerHostOf(e).moves.push_back(ev);
  EventRecord* r = EventAt(e, ev);
  if (r->body.character.b[1] == 1) r->state = kStateStopped;
}

inline constexpr int kTileObject = 6;  // draw object of the tile set (scene image 0)
inline constexpr uint32_t kTileKey = 0x00FF00FF;
inline constexpr uint32_t kBackground = 0x00102030;

struct LayerFixture {
  LayerTestHost host;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(host);
  Engine& e = *engine;
  int width = 0, height = 0;
  plat::Surface* back = nullptr;

  // A w x h 32-bit screen filled with kBackground, the view the whole screen, the clip the view;
  // n removed events; the pre-pass range; recording draw and move routines; the map kinds.
  void Make(int n, int preFirst, int preCount, int w = 48, int h = 32) {
    width = w;
    height = h;
    MakeTestScreen(e, plat::SurfaceFormat::X8R8G8B8, w, h);
    back = e.draw2d.display.backBuffer;
    FillPixels(e, *back, kBackground);
    SceneData& s = e.runtime.scene;
    s.events.assign(static_cast<size_t>(n) + 1, EventRecord{});
    for (EventRecord& r : s.events) r.state = kStateRemoved;
    s.header.eventCount = n;
    s.header.mainCount = n;
    s.header.preFirst = preFirst;
    s.header.preCount = preCount;
    s.trailer.viewLeft = 0;
    s.trailer.viewTop = 0;
    s.trailer.viewRight = w;
    s.trailer.viewBottom = h;
    e.draw2d.drawFns.Fill(RecordDraw);
    e.runtime.moveKinds.Fill(RecordMove);
    RegisterMapDrawTable(e);
  }

  EventRecord& Ev(int i) { return *EventAt(e, i); }
  CharacterBody& Char(int i) { return Ev(i).body.character; }
  EventStepOutsideStandIn& Outside() { return e.runtime.eventStep.outside; }

  // An active layer of that kind and layer number at origin (0, 0), zoom 100%.
  CharacterBody& Layer(int i, int32_t kind, int32_t number) {
    Ev(i).state = kStateActive;
    Ev(i).kind = kind;
    CharacterBody& c = Char(i);
    c.dLayer = number;
    c.dZoom = 100.0f;
    return c;
  }
  // An active character of that layer at (x, y), drawn by display type 0.
  CharacterBody& Member(int i, int32_t number, float x = 0.0f, float y = 0.0f) {
    Ev(i).state = kStateActive;
    Ev(i).kind = kKindCharacter;
    CharacterBody& c = Char(i);
    c.dLayer = number;
    c.cXnpos = x;
    c.cYnpos = y;
    c.dZoom = 100.0f;
    return c;
  }

  std::vector<int> DrawnOrder() const {
    std::vector<int> v;
    for (const auto& d : host.draws) v.push_back(d.index);
    return v;
  }

  // --- tile maps ---
  int cell = 4;     // T
  int perRow = 3;   // tiles per row of the tile set
  int setRows = 3;  // rows of tiles in the tile set

  // Pixel (x, y) of the tile set: tile number in the third byte, the pixel in the low bytes;
  // the pixels with (x + y) % 5 == 4 hold the colour key.
  uint32_t TilePixel(int x, int y) const {
    if ((x + y) % 5 == 4) return kTileKey;
    const int tile = (y / cell) * perRow + x / cell;
    return 0x00010000u * uint32_t(tile + 1) + uint32_t(y % cell) * 16u + uint32_t(x % cell) + 1u;
  }

  // The tile set as scene image 0 (keyed on kTileKey) and map 0 of w x h cells.
  MapObject& TileMap(int w, int h, const std::vector<uint8_t>& cells, int32_t outside) {
    plat::Surface& s = MakeTestObject(e, kTileObject, perRow * cell, setRows * cell, "tiles");
    s.SetColorKey(kTileKey, kTileKey);
    for (int y = 0; y < setRows * cell; ++y)
      for (int x = 0; x < perRow * cell; ++x) PokePixel(e, s, x, y, TilePixel(x, y));
    e.shell.loader.imageSlots = {kTileObject, 0};
    MapObject m;
    m.width = w;
    m.height = h;
    m.cells = cells;
    m.cellSize = cell;
    m.tileSetImage = 0;
    m.tilesPerRow = perRow;
    m.outsideValue = outside;
    e.runtime.scene.maps = {m};
    return e.runtime.scene.maps[0];
  }

  // An active map layer showing map 0 with map kind `kind`.
  CharacterBody& MapLayer(int i, int32_t kind) {
    CharacterBody& c = Layer(i, kKindMapLayer, 0);
    c.dDrawFn = kind;
    c.b[0] = 0;
    return c;
  }

  std::vector<uint32_t> Snapshot() const {
    std::vector<uint32_t> v(size_t(width * height));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) v[size_t(y * width + x)] = back->PixelAt(x, y);
    return v;
  }
  std::vector<uint32_t> Blank() const {
    return std::vector<uint32_t>(size_t(width * height), kBackground);
  }

  // The naive picture of a map layer: screen pixel (sx, sy) inside `clip` shows map pixel
  // (sx - ox + floor(scroll x), sy - oy + floor(scroll y)); outside the map the outside value;
  // value 0, a tile outside the tile set
  // and (keyed) key pixels leave the background.
  std::vector<uint32_t> MapPicture(const MapObject& m, int ox, int oy, int scrollX, int scrollY,
                                   kernels::Rect clip, bool keyed) const {
    std::vector<uint32_t> v = Blank();
    auto floorDiv = [](int a, int d) { return a >= 0 ? a / d : -((-a + d - 1) / d); };
    for (int sy = clip.top; sy < clip.bottom; ++sy)
      for (int sx = clip.left; sx < clip.right; ++sx) {
        const int px = sx - ox + scrollX, py = sy - oy + scrollY;
        const int col = floorDiv(px, cell), row = floorDiv(py, cell);
        int value = m.outsideValue;
        if (col >= 0 && col < m.width && row >= 0 && row < m.height)
          value = m.cells[size_t(row * m.width + col)];
        // Value 0 draws nothing, and a tile outside the tile set is refused by the blit.
        if (value <= 0 || value >= perRow * setRows) continue;
        const int tx = value % perRow * cell + (px - col * cell);
        const int ty = value / perRow * cell + (py - row * cell);
        const uint32_t p = TilePixel(tx, ty);
        if (keyed && p == kTileKey) continue;
        v[size_t(sy * width + sx)] = p;
      }
    return v;
  }

  // Every pixel against the expectation; reports the first few differences.
  void ExpectPicture(const std::vector<uint32_t>& expected, const std::string& what) const {
    const std::vector<uint32_t> got = Snapshot();
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t i = size_t(y * width + x);
        if (got[i] != expected[i] && ++wrong <= 4) {
          ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is 0x" << std::hex << got[i]
                        << ", expected 0x" << expected[i];
        }
      }
    EXPECT_EQ(wrong, 0) << what;
  }
};

}  // namespace tsl::test
