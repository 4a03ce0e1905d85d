// The map layer and the 2D map kinds: which map pixel shows where for a scroll position, the
// outside value around the map, the tile of a cell value, the colour key, the map kinds and their
// frame gates, the layer's own clip, and maps or layers whose numbers lead nowhere.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "draw2d/layers/tile_map.h"
#include "draw2d/layers_fixture.h"

namespace tsl::test {
namespace {

constexpr int kMapLayer = 1;

// 4 x 3 cells of 4 pixels: every tile of the set, one empty cell (0) in the middle row.
const std::vector<uint8_t> kCells = {1, 2, 3, 4, 5, 0, 7, 8, 2, 4, 6, 1};
constexpr int32_t kOutside = 5;

struct MapFixture : LayerFixture {
  MapFixture() { Make(2, 0, 0); }

  CharacterBody& Show(int32_t kind, float scrollX, float scrollY, int originX = 0,
                      int originY = 0) {
    CharacterBody& c = MapLayer(kMapLayer, kind);
    c.cXnpos = scrollX;
    c.cYnpos = scrollY;
    c.layerOriginX = originX;
    c.layerOriginY = originY;
    return c;
  }
  // The frame start of the scene: the clip is the view.
  void Draw() {
    vnDraw::ClipToView(e);
    DrawMapLayer(e, kMapLayer);
  }
  int BackBufferBlits() { return e.host.Faults().Calls("SurfaceLost"); }
};

TEST(LayersMap, MapPixelShowsAtTheOriginMinusTheScrollRoundedDown) {
  const struct {
    float scrollX, scrollY;
    int originX, originY, offsetX, offsetY;
    int floorX, floorY;
  } kCases[] = {
      {0.0f, 0.0f, 0, 0, 0, 0, 0, 0},
      {0.0f, 0.0f, 8, 4, 0, 0, 0, 0},
      {-5.2f, 0.0f, 0, 0, 0, 0, -6, 0},
      {5.2f, 0.0f, 0, 0, 0, 0, 5, 0},
      {-20.5f, -3.5f, 0, 0, 0, 0, -21, -4},
      {-16.0f, 7.0f, 0, 0, 0, 0, -16, 7},
      {13.75f, 2.25f, 3, 5, 2, 1, 13, 2},
      {-9.5f, -1.25f, 10, 6, 4, 3, -10, -2},
      {1000.5f, -1000.5f, 0, 0, 0, 0, 1000, -1001},
  };
  for (const auto& k : kCases) {
    for (const int32_t kind : {0, 1}) {
      MapFixture f;
      const MapObject& m = f.TileMap(4, 3, kCells, kOutside);
      f.Show(kind, k.scrollX, k.scrollY, k.originX, k.originY);
      f.Outside().sOffsX = k.offsetX;
      f.Outside().sOffsY = k.offsetY;
      f.Draw();
      const kernels::Rect clip = f.e.draw2d.clip;
      f.ExpectPicture(f.MapPicture(m, k.originX + k.offsetX, k.originY + k.offsetY, k.floorX,
                                   k.floorY, clip, kind == 0),
                      "scroll " + std::to_string(k.scrollX) + ", " + std::to_string(k.scrollY) +
                          " kind " + std::to_string(kind));
    }
  }
}

TEST(LayersMap, EdgeCasesByHand) {
  {
    MapFixture f;  // scroll 0, origin 0: map pixel (0, 0) at the top-left
    f.TileMap(4, 3, kCells, kOutside);
    f.Show(1, 0.0f, 0.0f);
    f.Draw();
    EXPECT_EQ(f.back->PixelAt(0, 0), f.TilePixel(1 * 4 + 0, 0));  // cell value 1: tile column 1
    EXPECT_EQ(f.back->PixelAt(5, 1), f.TilePixel(2 * 4 + 1, 1));  // value 2
    EXPECT_EQ(f.back->PixelAt(16, 0), f.TilePixel(2 * 4, 4));     // right of the map: value 5
  }
  {
    MapFixture f;  // with the origin inside the view, the outside value shows left and above
    f.TileMap(4, 3, kCells, kOutside);
    f.Show(1, 0.0f, 0.0f, 8, 4);
    f.Draw();
    EXPECT_EQ(f.back->PixelAt(8, 4), f.TilePixel(4, 0));          // map pixel (0, 0)
    EXPECT_EQ(f.back->PixelAt(7, 4), f.TilePixel(2 * 4 + 3, 4));  // outside, column -1
    EXPECT_EQ(f.back->PixelAt(8, 3), f.TilePixel(2 * 4 + 0, 7));  // outside, row -1
    EXPECT_EQ(f.back->PixelAt(0, 0), f.TilePixel(2 * 4 + 0, 4));  // outside, cell (-2, -1)
  }
  {
    MapFixture f;  // -5.2 is rounded down to -6: map pixel 0 at x 6, the outside left of it
    f.TileMap(4, 3, kCells, kOutside);
    f.Show(1, -5.2f, 0.0f);
    f.Draw();
    EXPECT_EQ(f.back->PixelAt(6, 0), f.TilePixel(4, 0));
    EXPECT_EQ(f.back->PixelAt(5, 0), f.TilePixel(2 * 4 + 3, 4));
  }
  {
    MapFixture f;  // 5.2: map pixel 5 (cell 1, pixel 1) at x 0
    f.TileMap(4, 3, kCells, kOutside);
    f.Show(1, 5.2f, 0.0f);
    f.Draw();
    EXPECT_EQ(f.back->PixelAt(0, 0), f.TilePixel(2 * 4 + 1, 0));
  }
}

TEST(LayersMap, EmptyCellsAndTheKeyLeaveTheBackground) {
  MapFixture f;
  f.TileMap(4, 3, kCells, 0);  // outside value 0: nothing around the map
  f.Show(0, 0.0f, 0.0f, 8, 4);
  f.Draw();
  EXPECT_EQ(f.back->PixelAt(7, 4), kBackground);                  // outside
  EXPECT_EQ(f.back->PixelAt(8 + 4 + 1, 4 + 4 + 1), kBackground);  // cell (1, 1) holds 0
  EXPECT_EQ(f.back->PixelAt(8, 4), kBackground);                  // the key pixel (0, 0) of tile 1
  EXPECT_EQ(f.back->PixelAt(8 + 2, 4 + 1), f.TilePixel(4 + 2, 1));
}

TEST(LayersMap, MapKindsAndTheirFrameGates) {
  const struct {
    int32_t kind;
    int half;
    const char* draws;  // "keyed", "plain" or "none"
  } kCases[] = {
      {0, 0, "keyed"}, {1, 0, "plain"}, {2, 0, "keyed"}, {3, 0, "keyed"}, {4, 0, "keyed"},
      {5, 0, "keyed"}, {6, 0, "none"},  {6, 1, "none"},  {7, 1, "keyed"}, {7, 0, "none"},
      {8, 0, "keyed"}, {8, 1, "none"},  {9, 0, "keyed"}, {10, 0, "none"}, {-1, 0, "none"},
  };
  for (const auto& k : kCases) {
    MapFixture f;
    const MapObject& m = f.TileMap(4, 3, kCells, kOutside);
    f.Show(k.kind, 1.5f, 2.5f, 3, 2);
    f.Outside().dHalfAB = k.half;
    f.Draw();
    const std::string what = "kind " + std::to_string(k.kind) + " half " + std::to_string(k.half);
    const std::string draws = k.draws;
    if (draws == "none") {
      f.ExpectPicture(f.Blank(), what);
    } else {
      f.ExpectPicture(f.MapPicture(m, 3, 2, 1, 2, f.e.draw2d.clip, draws == "keyed"), what);
    }
  }
}

TEST(LayersMap, KindsSevenAndEightAlternateFrameByFrame) {
  std::vector<std::vector<int>> drawn;  // per frame: which of the two layers drew
  MapFixture f;
  f.TileMap(4, 3, kCells, kOutside);
  for (int frame = 0; frame < 4; ++frame) {
    f.Outside().dHalfAB = frame % 2;
    std::vector<int> layers;
    for (const int32_t kind : {7, 8}) {
      FillPixels(f.e, *f.back, kBackground);
      f.Show(kind, 0.0f, 0.0f);
      f.Draw();
      if (f.Snapshot() != f.Blank()) layers.push_back(kind);
    }
    drawn.push_back(layers);
  }
  EXPECT_EQ(drawn, (std::vector<std::vector<int>>{{8}, {7}, {8}, {7}}));
}

TEST(LayersMap, OwnRectangleClipsTheMapAndTheClipIsTheViewAfter) {
  MapFixture f;
  const MapObject& m = f.TileMap(4, 3, kCells, kOutside);
  CharacterBody& c = f.Show(0, -3.5f, 1.25f, 6, 4);
  c.dDwType = 1;
  c.dDrawX1 = 2, c.dDrawY1 = -10, c.dDrawX2 = 21, c.dDrawY2 = 13;  // relative to the origin
  f.Outside().sOffsX = 2;
  f.Outside().sOffsY = 1;
  f.e.runtime.scene.trailer = {0, 0, 40, 30, 0};
  f.Draw();
  // Screen rectangle: origin + offset + rectangle, cut to the view moved by the offset.
  f.ExpectPicture(f.MapPicture(m, 8, 5, -4, 1, {10, 1, 29, 18}, true), "own rectangle");
  EXPECT_EQ(Corners(f.e.draw2d.clip), (Corners4{2, 1, 42, 31}));
}

TEST(LayersMap, StoppedOrSkippedMapLayersRunTheirMoveKindAndDrawNothing) {
  const struct {
    const char* name;
    int32_t state;
    int skip;
    int stopsItself;
  } kCases[] = {
      {"stopped", kStateStopped, 0, 0},
      {"skipped frame", kStateActive, 1, 0},
      {"stopped by its move kind", kStateActive, 0, 1},
  };
  for (const auto& k : kCases) {
    MapFixture f;
    f.TileMap(4, 3, kCells, kOutside);
    CharacterBody& c = f.Show(0, 0.0f, 0.0f);
    c.dDwType = 1;
    c.dDrawX2 = c.dDrawY2 = 8;
    c.b[1] = k.stopsItself;
    f.Ev(kMapLayer).state = k.state;
    f.Outside().skipFlag = k.skip;
    f.e.draw2d.clip = {1, 2, 3, 4};
    DrawMapLayer(f.e, kMapLayer);
    EXPECT_EQ(f.host.moves, std::vector<int>{kMapLayer}) << k.name;
    f.ExpectPicture(f.Blank(), k.name);
    EXPECT_EQ(Corners(f.e.draw2d.clip), (Corners4{1, 2, 3, 4})) << k.name;
  }
}

TEST(LayersMap, NumbersThatLeadNowhereDrawNothing) {
  const struct {
    const char* name;
    int32_t map, kind, cellSize, image, perRow;
  } kCases[] = {
      {"map past the scene's maps", 1, 0, 4, 0, 3},
      {"negative map", -1, 0, 4, 0, 3},
      {"map kind 10", 0, 10, 4, 0, 3},
      {"negative map kind", 0, -7, 4, 0, 3},
      {"cell size 0", 0, 0, 0, 0, 3},
      {"negative cell size", 0, 1, -4, 0, 3},
      {"tile set past the scene's images", 0, 0, 4, 1, 3},
      {"negative tile set", 0, 1, 4, -1, 3},
      {"no tiles per row", 0, 0, 4, 0, 0},
      {"negative tiles per row", 0, 1, 4, 0, -3},
  };
  for (const auto& k : kCases) {
    MapFixture f;
    MapObject& m = f.TileMap(4, 3, kCells, kOutside);
    m.cellSize = k.cellSize;
    m.tileSetImage = k.image;
    m.tilesPerRow = k.perRow;
    CharacterBody& c = f.Show(k.kind, -2.5f, 3.0f, 5, 5);
    c.b[0] = k.map;
    f.Draw();
    f.ExpectPicture(f.Blank(), k.name);
  }
}

TEST(LayersMap, OutsideValuesBeyondTheTileSetDrawNothing) {
  for (const int32_t outside : {INT32_MAX, INT32_MIN, -1, 9, 300}) {
    MapFixture f;
    const MapObject& m = f.TileMap(4, 3, kCells, outside);
    f.Show(0, -6.0f, -5.0f);
    f.Draw();
    f.ExpectPicture(f.MapPicture(m, 0, 0, -6, -5, f.e.draw2d.clip, true),
                    "outside " + std::to_string(outside));
  }
}

TEST(LayersMap, OnlyCellsTheClipCanShowAreVisited) {
  {
    MapFixture f;  // a large map: the blits stay within the visible cells and one ring
    f.TileMap(200, 200, std::vector<uint8_t>(200 * 200, 1), 1);
    f.Show(0, 321.5f, 207.25f);
    const int before = f.BackBufferBlits();
    f.Draw();
    EXPECT_LE(f.BackBufferBlits() - before, (48 / 4 + 3) * (32 / 4 + 3));
  }
  {
    MapFixture f;  // wild bounds and scroll positions from script fields: one pixel cells
    f.cell = 1;
    f.TileMap(4, 3, kCells, kOutside);
    for (const float scroll : {0.0f, 1e9f, -1e9f, NAN}) {
      FillPixels(f.e, *f.back, kBackground);
      CharacterBody& c = f.Show(0, scroll, 2.0f);
      c.dDwType = 1;
      c.dDrawX1 = c.dDrawY1 = INT32_MIN;
      c.dDrawX2 = c.dDrawY2 = INT32_MAX;
      const int before = f.BackBufferBlits();
      f.Draw();
      EXPECT_LE(f.BackBufferBlits() - before, (48 + 3) * (32 + 3)) << scroll;
    }
  }
}

TEST(LayersMap, TileRoutinesCalledDirectlyWithWildArguments) {
  MapFixture f;
  f.TileMap(4, 3, kCells, kOutside);
  f.MapLayer(kMapLayer, 0);
  for (const int v : {INT32_MIN, INT32_MAX, -1, 0}) {
    DrawTileMapKeyed(f.e, kMapLayer, v, v, v, v, v, v, v, v);
    DrawTileMap(f.e, kMapLayer, v, ~v, v, v, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  }
  DrawTileMap(f.e, 99, 0, 0, 0, 0, 0, 0, 48, 32);  // no such event
  SUCCEED();
}

}  // namespace
}  // namespace tsl::test
