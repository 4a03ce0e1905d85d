#include "draw2d/layers/tile_map.h"

#include <algorithm>
#include <cstdint>

#include "draw2d/blits/object_blits.h"
#include "draw2d/layers/map_layer.h"
#include "draw2d/sprites/sprite_fields.h"
#include "engine.h"
#include "runtime/event_step_links.h"

namespace tsl {
namespace {

int64_t FloorDiv(int64_t a, int64_t d) {
  const int64_t q = a / d;
  return (a % d != 0 && (a < 0) != (d < 0)) ? q - 1 : q;
}

// Cell k of a line of `count` cells from `start`, each `cell` wide, can show inside the clip
// [low, high) only for k in [first, end): the loop visits those alone, so that wild bounds from
// script fields cost nothing. Cells outside the clip would draw nothing anyway.
void VisibleRange(int64_t start, int64_t cell, int64_t count, int64_t low, int64_t high,
                  int64_t& first, int64_t& end) {
  first = std::max<int64_t>(0, FloorDiv(low - start, cell));
  end = std::min<int64_t>(count, FloorDiv(high - start + cell - 1, cell));
}

void DrawTiles(Engine& e, int ev, int xo, int yo, int c0, int r0, int l, int t, int r, int b,
               bool keyed) {
  const MapObject* map = LayerMap(e, ev);
  if (map == nullptr || map->cellSize <= 0 || map->tilesPerRow <= 0) return;
  const int tiles = DisplayCopy(e, map->tileSetImage);
  if (tiles < 0) return;
  const int64_t cell = map->cellSize;
  const int32_t perRow = map->tilesPerRow;
  // The visible cells plus a ring: partial cells at both edges are covered.
  const int64_t columns = (int64_t{r} - l) / cell + 3;
  const int64_t rows = (int64_t{b} - t) / cell + 3;
  const int64_t x0 = int64_t{l} - cell - xo;
  const int64_t y0 = int64_t{t} - cell - yo;
  const kernels::Rect& clip = e.draw2d.clip;
  int64_t k0 = 0, k1 = 0, i0 = 0, i1 = 0;
  VisibleRange(x0, cell, columns, clip.left, clip.right, k0, k1);
  VisibleRange(y0, cell, rows, clip.top, clip.bottom, i0, i1);
  const int64_t width = map->width, height = map->height;
  const size_t cellBytes = map->cells.size();
  for (int64_t i = i0; i < i1; ++i) {
    const int64_t row = int64_t{r0} + i;
    const int y = static_cast<int>(y0 + i * cell);
    const bool rowInside = row >= 0 && row < height;
    for (int64_t k = k0; k < k1; ++k) {
      const int64_t column = int64_t{c0} + k;
      int32_t value = map->outsideValue;
      if (rowInside && column >= 0 && column < width) {
        const uint64_t at = static_cast<uint64_t>(row * width + column);
        if (at < cellBytes) value = map->cells[at];
      }
      if (value == 0) continue;
      const int64_t sl = int64_t{value % perRow} * cell;
      const int64_t st = int64_t{value / perRow} * cell;
      // A tile beyond int32 lies outside every tile set: the blit would refuse it.
      if (sl < INT32_MIN || st < INT32_MIN || sl + cell > INT32_MAX || st + cell > INT32_MAX) {
        continue;
      }
      const int x = static_cast<int>(x0 + k * cell);
      const int s[4] = {static_cast<int>(sl), static_cast<int>(st), static_cast<int>(sl + cell),
                        static_cast<int>(st + cell)};
      if (keyed) {
        vnDraw::BlitToScreenKeyed(e, tiles, x, y, s[0], s[1], s[2], s[3]);
      } else {
        vnDraw::BlitToScreen(e, tiles, x, y, s[0], s[1], s[2], s[3]);
      }
    }
  }
}

}  // namespace

void DrawTileMap(Engine& e, int ev, int xo, int yo, int c0, int r0, int l, int t, int r, int b) {
  DrawTiles(e, ev, xo, yo, c0, r0, l, t, r, b, false);
}

void DrawTileMapKeyed(Engine& e, int ev, int xo, int yo, int c0, int r0, int l, int t, int r,
                      int b) {
  DrawTiles(e, ev, xo, yo, c0, r0, l, t, r, b, true);
}

void DrawTileMapKeyedHalf1(Engine& e, int ev, int xo, int yo, int c0, int r0, int l, int t, int r,
                           int b) {
  if (HalfFrameToggle(e) != 0) DrawTileMapKeyed(e, ev, xo, yo, c0, r0, l, t, r, b);
}

void DrawTileMapKeyedHalf0(Engine& e, int ev, int xo, int yo, int c0, int r0, int l, int t, int r,
                           int b) {
  if (HalfFrameToggle(e) == 0) DrawTileMapKeyed(e, ev, xo, yo, c0, r0, l, t, r, b);
}

void NoMapDraw(Engine&, int, int, int, int, int, int, int, int, int) {}

}  // namespace tsl
