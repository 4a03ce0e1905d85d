// The layers that draw characters: who is a member, the order of the draws (index order, or
// sorted by hit-box bottom or depth with equal keys in index order), where each member is placed
// for its display type, and the clip around the layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "draw2d/layers_fixture.h"
#include "runtime/event_kinds.h"
#include "runtime/event_step.h"

namespace tsl::test {
namespace {

using LayerRoutine = void (*)(Engine&, int);

// The event kind goes into the layer's event record, while the tests call the routine directly;
// only the last test reaches a layer through StepEvents.
struct LayerKind {
  const char* name;
  int32_t kind;
  LayerRoutine draw;
};
// The order of the entries matters: the test about event 0 picks them by index, 0 for index order
// and 1 and 2 for the sorted layers.
const LayerKind kMemberLayers[] = {
    {"index order", kKindLayer, DrawLayer},
    {"z-sorted", kKindZSortedLayer, DrawZSortedLayer},
    {"y-sorted", kKindYSortedLayer, DrawYSortedLayer},
};

// Each left-out event breaks a single condition and meets the others: 1 and 8 lie just outside the
// range, 3 is stopped, 4 is no character and 5 has another layer number. The layer itself, event
// 9, also lies outside the range.
TEST(LayersMembers, MembersAreTheActiveCharactersOfThePrePassRangeWithTheLayerNumber) {
  for (const LayerKind& k : kMemberLayers) {
    LayerFixture f;
    f.Make(10, 2, 6);  // pre-pass range 2 to 7
    f.Layer(9, k.kind, 3);
    f.Member(1, 3);  // before the range
    f.Member(2, 3);
    f.Member(3, 3);
    f.Ev(3).state = kStateStopped;
    f.Member(4, 3);
    f.Ev(4).kind = kKindScript;
    f.Member(5, 4);  // another layer
    f.Member(6, 3);
    f.Member(7, 3);
    f.Member(8, 3);  // after the range
    k.draw(f.e, 9);
    EXPECT_EQ(f.DrawnOrder(), (std::vector<int>{2, 6, 7})) << k.name;
    // Drawing a layer runs the move kind of the layer alone, not those of its members.
    EXPECT_EQ(f.host.moves, std::vector<int>{9}) << k.name;
  }
}

// The key is the y position cut to an integer plus cHitY2. Comparing the uncut sums would give
// another order: event 2 (10.0) would come before 1 (10.9), and 5 (-0.5) before 4 (-0.2).
TEST(LayersMembers, YSortedLayerOrdersByTruncatedPositionPlusHitBoxBottom) {
  LayerFixture f;
  f.Make(7, 0, 6);
  f.Layer(6, kKindYSortedLayer, 1);
  f.Member(1, 1, 0.0f, 10.9f);             // key 10
  f.Member(2, 1, 0.0f, 3.0f).cHitY2 = 7;   // key 10, after 1
  f.Member(3, 1, 0.0f, 9.99f);             // key 9
  f.Member(4, 1, 0.0f, -1.2f).cHitY2 = 1;  // key 0
  f.Member(5, 1, 0.0f, -0.5f);             // key 0 (truncated, not rounded down), after 4
  DrawYSortedLayer(f.e, 6);
  EXPECT_EQ(f.DrawnOrder(), (std::vector<int>{4, 5, 3, 1, 2}));
  // The sort must leave layerLink at 0 in all the events, members or not, because the next sort
  // starts from these links.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.Char(i).layerLink, 0) << i;
}

TEST(LayersMembers, ZSortedLayerOrdersByDepth) {
  LayerFixture f;
  f.Make(7, 0, 6);
  f.Layer(6, kKindZSortedLayer, 1);
  // Indexed by event number, so the first entry is unused. Depths are compared with their
  // fractions: 2.25 puts event 4 before 1 and 3 (2.5), where cutting to integers would make all
  // three equal and give 1, 3, 4. Equal depths keep index order, as 2 and 5 do.
  const float depths[] = {0.0f, 2.5f, -1.0f, 2.5f, 2.25f, -1.0f};
  for (int i = 1; i <= 5; ++i) f.Member(i, 1).cZnpos = depths[i];
  DrawZSortedLayer(f.e, 6);
  EXPECT_EQ(f.DrawnOrder(), (std::vector<int>{2, 5, 4, 1, 3}));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.Char(i).layerLink, 0) << i;
  // The next frame sorts again from clear links.
  f.Char(2).cZnpos = 3.0f;
  // The host keeps adding to its record, so the first frame's draws have to go before the second
  // is compared.
  f.host.draws.clear();
  DrawZSortedLayer(f.e, 6);
  EXPECT_EQ(f.DrawnOrder(), (std::vector<int>{5, 4, 1, 3, 2}));
}

// Event 0 meets all the conditions of membership here, being active, in the range 0 to 2 and of
// layer number 2, yet the sorted layers leave it out.
TEST(LayersMembers, SortedLayersNeverDrawEventZeroTheIndexOrderLayerDoes) {
  const struct {
    const LayerKind& layer;
    std::vector<int> drawn;
  } kCases[] = {
      {kMemberLayers[0], {0, 1, 2}},
      {kMemberLayers[1], {1, 2}},
      {kMemberLayers[2], {1, 2}},
  };
  for (const auto& k : kCases) {
    LayerFixture f;
    f.Make(4, 0, 3);
    f.Layer(3, k.layer.kind, 2);
    for (int i = 0; i < 3; ++i) f.Member(i, 2);
    k.layer.draw(f.e, 3);
    EXPECT_EQ(f.DrawnOrder(), k.drawn) << k.layer.name;
  }
}

// The position drawn is origin + offset + member position - scroll rounded down, and a negative
// result is lowered by a further 0.999. In the first case y is 20 + 4 - 30.5 + 3 = -3.5, which
// becomes -4.499; cut to an integer that gives -4, the same as -3.5 rounded down.
TEST(LayersMembers, MembersArePlacedByTheOriginAndTheScrollRoundedDown) {
  const struct {
    int originX, originY, offsetX, offsetY;
    float scrollX, scrollY, memberX, memberY;
    float drawnX, drawnY;  // dXdwpos, dYdwpos the routine sees
  } kCases[] = {
      {10, 20, 3, 4, 5.5f, -2.5f, 7.25f, -30.5f, 15.25f, static_cast<float>(-3.5 - 0.999)},
      {0, 0, 0, 0, -5.2f, 0.0f, 0.0f, 0.0f, 6.0f, 0.0f},
      {0, 0, 0, 0, 5.2f, 0.0f, 0.0f, 0.0f, static_cast<float>(-5.0 - 0.999), 0.0f},
      {0, 0, 0, 0, 0.0f, 0.0f, -0.5f, 2.75f, static_cast<float>(-0.5 - 0.999), 2.75f},
      {-7, 3, 2, -1, -20.5f, 16.0f, 1.5f, 16.0f, 17.5f, 2.0f},
  };
  for (const LayerKind& layer : kMemberLayers) {
    for (const auto& k : kCases) {
      LayerFixture f;
      f.Make(3, 0, 2);
      CharacterBody& l = f.Layer(2, layer.kind, 1);
      l.layerOriginX = k.originX;
      l.layerOriginY = k.originY;
      l.cXnpos = k.scrollX;
      l.cYnpos = k.scrollY;
      f.Outside().sOffsX = k.offsetX;
      f.Outside().sOffsY = k.offsetY;
      f.Member(1, 1, k.memberX, k.memberY);
      layer.draw(f.e, 2);
      ASSERT_EQ(f.host.draws.size(), 1u) << layer.name;
      EXPECT_EQ(f.host.draws[0].x, k.drawnX) << layer.name << " scroll " << k.scrollX;
      EXPECT_EQ(f.host.draws[0].y, k.drawnY) << layer.name << " scroll " << k.scrollY;
      // The screen origin is taken off again after the draw.
      EXPECT_EQ(f.Char(1).dXdwpos, k.drawnX - static_cast<float>(k.originX + k.offsetX));
      EXPECT_EQ(f.Char(1).dYdwpos, k.drawnY - static_cast<float>(k.originY + k.offsetY));
    }
  }
}

// The display type selects one of three placements. In the rotate-zoom formula v is the layer's
// zoom, 2 here, or 1 when dFallSp is set; the member's zoom is scaled to 50 * 200% = 100 either
// way. For x = 8 this gives 14 + 2 * 2 - 1 = 17 with the layer zoom and 14 + 2 - 1 = 15 with v =
// 1.
TEST(LayersMembers, ThreeDimensionalKindsArePlacedEvenThoughTheyDrawNothingIn2D) {
  const struct {
    const char* name;
    int32_t drawFn;
    int32_t ownZoom;  // the layer's dFallSp
    float memberX;
    // The drawn values are those RecordDraw saw during the call; the after values are what the
    // member holds once the layer has returned.
    float drawnX, drawnY, drawnZoom, afterX, afterY;
  } kCases[] = {
      // Layer: origin (10, 0), scroll (3, 1), zoom 200%, centre (4, 2). Member: (x, 5), zoom
      // 50%, centre (1, 1). x = 10 + 4 + v ((x + 1) - (3 + 4)) - 1, y = 2 + v (6 - 3) - 1.
      {"rotate-zoom, layer zoom", 35, 0, 8.0f, 17.0f, 7.0f, 100.0f, 7.0f, 7.0f},
      {"rotate-zoom, own zoom", 41, 1, 8.0f, 15.0f, 4.0f, 100.0f, 5.0f, 4.0f},
      {"own zoom 1 lowers negatives", 48, 1, -20.0f, static_cast<float>(-13.0 - 0.999), 4.0f,
       100.0f, static_cast<float>(-13.0 - 0.999) - 10.0f, 4.0f},
      {"layer zoom 2 does not", 36, 0, -20.0f, -39.0f, 7.0f, 100.0f, -49.0f, 7.0f},
      // The quads get the origin; after the draw, their position minus the rounded scroll.
      {"quad", 44, 0, 8.0f, 10.0f, 0.0f, 50.0f, 5.0f, 4.0f},
      {"quad", 45, 1, -2.5f, 10.0f, 0.0f, 50.0f, -5.5f, 4.0f},
      // Any other display type: origin + position - rounded scroll.
      {"other", 34, 0, 8.0f, 15.0f, 4.0f, 50.0f, 5.0f, 4.0f},
  };
  for (const LayerKind& layer : kMemberLayers) {
    for (const auto& k : kCases) {
      LayerFixture f;
      f.Make(3, 0, 2);
      CharacterBody& l = f.Layer(2, layer.kind, 1);
      l.layerOriginX = 10;
      l.cXnpos = 3.0f;
      l.cYnpos = 1.0f;
      l.dZoom = 200.0f;
      l.cCentX = 4;
      l.cCentY = 2;
      l.dFallSp = k.ownZoom;
      CharacterBody& m = f.Member(1, 1, k.memberX, 5.0f);
      m.dZoom = 50.0f;
      m.cCentX = m.cCentY = 1;
      // Make fills the draw table with RecordDraw, so the number only selects the placement and
      // the call is still recorded.
      m.dDrawFn = k.drawFn;
      layer.draw(f.e, 2);
      const std::string what = std::string(layer.name) + ": " + k.name;
      ASSERT_EQ(f.host.draws.size(), 1u) << what;
      EXPECT_EQ(f.host.draws[0].x, k.drawnX) << what;
      EXPECT_EQ(f.host.draws[0].y, k.drawnY) << what;
      EXPECT_EQ(f.host.draws[0].zoom, k.drawnZoom) << what;
      EXPECT_EQ(m.dXdwpos, k.afterX) << what;
      EXPECT_EQ(m.dYdwpos, k.afterY) << what;
      // The scaled zoom holds only during the draw. If it stayed in the member, the next frame
      // would scale 100 to 200.
      EXPECT_EQ(m.dZoom, 50.0f) << what;
    }
  }
}

// Type 48 is still drawn in the test above, so 49 is the first number past the table. With no draw
// recorded, the placement can only be read from the member: x = 5 - 2 = 3.
TEST(LayersMembers, DisplayTypesOutsideTheTableArePlacedAndNotDrawn) {
  LayerFixture f;
  f.Make(3, 0, 2);
  f.Layer(2, kKindLayer, 1).cXnpos = 2.0f;
  f.Member(1, 1, 5.0f, 1.0f).dDrawFn = 49;
  DrawLayer(f.e, 2);
  EXPECT_TRUE(f.host.draws.empty());
  EXPECT_EQ(f.Char(1).dXdwpos, 3.0f);
  EXPECT_EQ(f.Char(1).dYdwpos, 1.0f);
}

TEST(LayersMembers, OwnRectangleClipsTheMembersAndTheClipIsTheViewAfter) {
  for (const LayerKind& layer : kMemberLayers) {
    for (const int32_t clipped : {0, 1}) {
      // A layer without members must also leave the clip at the view.
      for (const bool withMember : {true, false}) {
        LayerFixture f;
        f.Make(3, 0, 2);
        CharacterBody& l = f.Layer(2, layer.kind, 1);
        l.layerOriginX = 5;
        l.layerOriginY = 6;
        l.dDwType = clipped;
        l.dDrawX1 = -10, l.dDrawY1 = 2, l.dDrawX2 = 20, l.dDrawY2 = 15;
        f.Outside().sOffsX = 1;
        f.Outside().sOffsY = 2;
        if (withMember) f.Member(1, 1);
        // A clip unlike the view shows whether the routine changed it: a layer without its own
        // rectangle draws its members with the clip it found.
        f.e.draw2d.clip = {3, 3, 9, 9};
        layer.draw(f.e, 2);
        const std::string what = std::string(layer.name) + (clipped ? " clipped" : "");
        if (withMember) {
          ASSERT_EQ(f.host.draws.size(), 1u) << what;
          // (5 - 10, 6 + 2, 5 + 20, 6 + 15) within the view (0, 0, 48, 32), moved by (1, 2).
          EXPECT_EQ(Corners(f.host.draws[0].clip),
                    clipped ? (Corners4{1, 10, 26, 23}) : (Corners4{3, 3, 9, 9}))
              << what;
        }
        // The view moved by the offset would be (1, 2, 49, 34); the 48 x 32 screen cuts it to
        // this.
        EXPECT_EQ(Corners(f.e.draw2d.clip), (Corners4{1, 2, 48, 32})) << what;
      }
    }
  }
}

// The layer gives up after its move kind and before it touches the clip, so the clip set
// beforehand must survive, unlike after a normal draw.
TEST(LayersMembers, StoppedOrSkippedLayersRunTheirMoveKindAndDrawNothing) {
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
  for (const LayerKind& layer : kMemberLayers) {
    for (const auto& k : kCases) {
      LayerFixture f;
      f.Make(3, 0, 2);
      CharacterBody& l = f.Layer(2, layer.kind, 1);
      l.dDwType = 1;
      // RecordMove stops the event when this is 1, so the layer has to check its state after the
      // move kind has run, not only before.
      l.b[1] = k.stopsItself;
      f.Ev(2).state = k.state;
      f.Outside().skipFlag = k.skip;
      f.Member(1, 1);
      f.e.draw2d.clip = {1, 2, 3, 4};
      layer.draw(f.e, 2);
      const std::string what = std::string(layer.name) + ": " + k.name;
      EXPECT_EQ(f.host.moves, std::vector<int>{2}) << what;
      EXPECT_TRUE(f.host.draws.empty()) << what;
      EXPECT_EQ(Corners(f.e.draw2d.clip), (Corners4{1, 2, 3, 4})) << what;
    }
  }
}

TEST(LayersMembers, InTheFrameACharacterIsDrawnByItsLayerOrNotAtAll) {
  LayerFixture f;
  f.Make(6, 0, 3);
  // StepEvents finds the layer's routine through this registration; the other tests call the
  // routines themselves.
  RegisterEventKindRoutines(f.e);
  f.Layer(5, kKindLayer, 1);
  f.Member(0, 1);   // drawn by layer 1
  f.Member(1, 2);   // no layer 2: never drawn
  f.Member(2, -1);  // drawn by the frame step itself
  f.Member(3, 1);   // outside the pre-pass range: never drawn
  StepEvents(f.e);
  // Event 2 comes first despite its higher index, because event 0 has to wait until its layer,
  // event 5, is drawn.
  EXPECT_EQ(f.DrawnOrder(), (std::vector<int>{2, 0}));
  f.host.draws.clear();
  f.Ev(5).state = kStateStopped;  // a stopped layer draws none of its members
  StepEvents(f.e);
  EXPECT_EQ(f.DrawnOrder(), (std::vector<int>{2}));
}

}  // namespace
}  // namespace tsl::test
