// The draw-function table: which routine each display type gets in the 32-bit and the 16-bit
// filling, and that display types outside the table find no routine.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "draw2d/draw_fn_table.h"
#include "draw2d/sprites/blend_sprites.h"
#include "draw2d/sprites/frame_gates.h"
#include "draw2d/sprites/plain_sprites.h"
#include "draw2d/sprites/rotated_sprites.h"
#include "draw2d/sprites/zoomed_sprites.h"
#include "engine.h"
#include "runtime/test_host.h"

namespace tsl {
namespace {

using Table = std::array<DrawFn, kDrawFnCount>;

// The software filling with every slot whose renderer is not built yet (screen effects, number and
// text kinds) and every Direct3D-only slot drawing nothing.
Table Expected(bool wide) {
  Table t;
  t.fill(NoDraw);
  t[0] = DrawImageKeyed;
  t[1] = DrawImage;
  t[2] = DrawZoomedKeyed;
  t[3] = DrawZoomed;
  t[4] = wide ? DrawImageAlpha32 : DrawImageAlpha16;
  t[5] = wide ? DrawImageHalf32 : DrawImageHalf16;
  t[6] = wide ? DrawRot32 : DrawRot16;
  t[7] = wide ? DrawRotZoom32 : DrawRotZoom16;
  t[14] = DrawImageKeyedHalf1;
  t[15] = DrawImageKeyedHalf0;
  t[16] = DrawZoomedKeyedEvery;
  t[17] = wide ? DrawZoomedHalf32 : DrawZoomedHalf16;
  t[18] = DrawZoomedKeyedHalf1;
  t[19] = DrawZoomedKeyedHalf0;
  t[20] = wide ? DrawImageAdd32 : DrawImageAdd16;
  t[21] = wide ? DrawImageAddSat32 : DrawImageAddSat16;
  t[23] = wide ? DrawZoomedAddSat32 : DrawZoomedAddSat16;
  t[29] = wide ? DrawRotZoomAlpha32 : DrawRotZoomAlpha16;
  t[30] = wide ? DrawRotZoomAdd32 : DrawRotZoomAdd16;
  t[33] = wide ? DrawZoomedAlpha32 : DrawZoomedAlpha16;
  t[34] = wide ? DrawZoomedAdd32 : DrawZoomedAdd16;
  t[39] = DrawImageKeyed;
  return t;
}

TEST(DrawFnTable, FillingsGiveEverySlotItsRoutine) {
  for (bool wide : {true, false}) {
    plat::NullHost host;
    auto e = std::make_unique<Engine>(host);
    if (wide) {
      RegisterDrawFnTable32(*e);
    } else {
      RegisterDrawFnTable16(*e);
    }
    const Table expected = Expected(wide);
    for (int slot = 0; slot < kDrawFnCount; ++slot)
      EXPECT_EQ(e->draw2d.drawFns.Slot(slot), expected[size_t(slot)])
          << (wide ? "32" : "16") << "-bit filling, slot " << slot;
  }
}

TEST(DrawFnTable, DisplayTypesOutsideTheTableFindNoRoutine) {
  plat::NullHost host;
  auto e = std::make_unique<Engine>(host);
  RegisterDrawFnTable32(*e);
  for (int slot : {-1, kDrawFnCount, 255, INT32_MIN, INT32_MAX})
    EXPECT_EQ(e->draw2d.drawFns.Slot(slot), nullptr) << slot;
}

}  // namespace
}  // namespace tsl
