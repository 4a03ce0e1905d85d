// The 2D map kinds: the cells of a map layer's map as tiles of its tile set, one blit each.
// Arguments: (event, x offset, y offset, first column, first row, left, top, right, bottom).
#pragma once

#include "engine_fwd.h"

namespace tsl {

void DrawTileMap(Engine& e, int ev, int xo, int yo, int c0, int r0, int l, int t, int r, int b);
void DrawTileMapKeyed(Engine& e, int ev, int xo, int yo, int c0, int r0, int l, int t, int r,
                      int b);
// DrawTileMapKeyed in the frames where dHalfAB is not 0, and in those where it is 0.
void DrawTileMapKeyedHalf1(Engine& e, int ev, int xo, int yo, int c0, int r0, int l, int t, int r,
                           int b);
void DrawTileMapKeyedHalf0(Engine& e, int ev, int xo, int yo, int c0, int r0, int l, int t, int r,
                           int b);
void NoMapDraw(Engine& e, int ev, int xo, int yo, int c0, int r0, int l, int t, int r, int b);

}  // namespace tsl
