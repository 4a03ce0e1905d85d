#include "draw2d/layers/map_draw_table.h"

#include "draw2d/layers/tile_map.h"
#include "engine.h"

namespace tsl {

// The 2D routines; the 3D map routines would take kinds 0 to 5 and 7 to 9 with 3D drawing on.
void RegisterMapDrawTable(Engine& e) {
  auto& t = e.draw2d.mapDraws;
  for (int kind : {0, 2, 3, 4, 5, 9}) t.Set(kind, DrawTileMapKeyed);
  t.Set(1, DrawTileMap);
  t.Set(6, NoMapDraw);
  t.Set(7, DrawTileMapKeyedHalf1);
  t.Set(8, DrawTileMapKeyedHalf0);
}

}  // namespace tsl
