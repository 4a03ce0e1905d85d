// State of 2D drawing: the screen, its pixel format and sine table, the draw-object table, the
// clip rectangle, and the draw tables chosen once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/routine_table.h"
#include "draw2d/kernels/pixel_view.h"
#include "engine_fwd.h"
#include "platform/display_device.h"
#include "platform/gdi_fonts.h"
#include "platform/host.h"
#include "platform/surfaces.h"

namespace tsl {

inline constexpr int kDrawFnCount = 49;
inline constexpr int kMapDrawCount = 10;

using DrawFn = void (*)(Engine&, int ev);
// (event, x offset, y offset, first column, first row, left, top, right, bottom)
using MapDrawFn = void (*)(Engine&, int ev, int xo, int yo, int c0, int r0, int l, int t, int r,
                           int b);

// Channel layout of the back buffer, derived once at screen set-up.
struct ScreenPixelFormat {
  uint32_t redMax = 0, greenMax = 0, blueMax = 0;
  uint16_t redShift = 0, greenShift = 0, blueShift = 0;
  uint16_t red5Shift = 0, green5Shift = 0, blue5Shift = 0;
  uint32_t halfMask = 0;
  uint32_t pairMask = 0;
  uint32_t white = 0;
};

// The display: a primary surface and one back buffer of the game's size, presented whole.
struct ScreenState {
  // The display object and its surfaces; null before set-up and after shutdown.
  std::unique_ptr<plat::DisplayDevice> device;
  std::unique_ptr<plat::Surfaces> surfaces;
  plat::Surface* primary = nullptr;
  // The render target of all 2D drawing; renderers may point it at another surface for one
  // blend and restore it.
  plat::Surface* backBuffer = nullptr;
  // The real back buffer, whatever the render target is.
  plat::Surface* realBackBuffer = nullptr;
  bool clipper = false;
  int width = 0;  // back-buffer size
  int height = 0;
  plat::Rect presentSource;
  int bitsPerPixel = 16;
  std::array<int, 2> fallbackDepths{};
  // The present method: 0 none, 1 vertical-blank wait, 2 scan-line polling, 3 compositor flush;
  // any other value as 0.
  int vsyncMode = 0;
  int stretchCapable = 0;
  int driver3D = 0;
  uint32_t targetScanLine = 0;
  uint32_t lastScanLine = 0;
  // A scan-line wait ran out of reads (the scan line does not move): mode 2 waits no more.
  bool scanLineStalled = false;
};

inline constexpr int kDrawObjectCount = 1024;
inline constexpr int kFirstFreeObject = 4;  // 0 to 3 are the screen's internal objects
inline constexpr int kObjectNameSize = 32;

struct DrawObject {
  plat::Surface* surface = nullptr;
  char name[kObjectNameSize] = {};  // empty: free; "*": made blank
  int32_t source = 0;
  int32_t reloadKind = 2;
  int32_t keyColor = 0;  // COLORREF of the source key, -1: the top-left pixel
  uint16_t width = 0;
  uint16_t height = 0;
};

struct DrawObjectTable {
  std::array<DrawObject, kDrawObjectCount> entries;
  // Size of the bitmap last loaded into each entry, before any texture size rule.
  std::array<std::array<int32_t, 2>, kDrawObjectCount> imageSize{};
  int32_t currentKeyColor = 0;
  uint32_t textureKeyValue = 0;
  int workObject = 0;
  int sysFontObject = 0;
};

// What text drawing keeps between its calls: the text colour (COLORREF) and the height of the
// font selected last.
struct TextState {
  uint32_t color = 0;
  int32_t fontHeight = 0;
};

struct Draw2dState {
  RoutineTable<DrawFn, kDrawFnCount> drawFns;
  RoutineTable<MapDrawFn, kMapDrawCount> mapDraws;
  ScreenState display;
  ScreenPixelFormat pixelFormat;
  std::array<int32_t, kernels::kDegreeSineCount> degreeSines{};
  DrawObjectTable objects;
  kernels::Rect clip;                  // every 2D drawing stays inside it
  std::unique_ptr<plat::Fonts> fonts;  // the GDI fonts; made by the screen set-up
  TextState text;
};

}  // namespace tsl
