// Random characters and layers drawn for a few frames on a small screen: the input gives the
// screen depth, the scene's images and map, and the event bodies (display types, image numbers,
// source rectangles, positions, zooms, angles, blends, layer numbers and clips). No renderer may
// crash or touch memory outside its surfaces and tables.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "draw2d/draw_fn_table.h"
#include "draw2d/layers/map_draw_table.h"
#include "draw2d/screen/degree_sines.h"
#include "draw2d/screen/pixel_format.h"
#include "fuzz_host.h"
#include "runtime/event_array.h"
#include "runtime/event_kinds.h"
#include "runtime/event_numbers.h"
#include "runtime/event_step.h"
#include "runtime/move_kinds.h"

namespace {

using namespace tsl;
using tsl::fuzz::BuiltAngles;
using tsl::fuzz::Take;

constexpr int kScreenWidth = 64;
constexpr int kScreenHeight = 48;
constexpr int kImages = 3;
constexpr int kEvents = 6;
constexpr int kFrames = 3;
constexpr int kWorkObject = 4;
constexpr int kFirstImage = 5;

uint8_t Byte(const uint8_t*& data, size_t& size) {
  uint8_t b = 0;
  Take(data, size, &b, 1);
  return b;
}

plat::Surface* MakeSurface(Engine& e, plat::SurfaceRole role, int w, int h) {
  plat::SurfaceDesc desc;
  desc.role = role;
  desc.memory =
      role == plat::SurfaceRole::BackBuffer ? plat::MemoryKind::Video : plat::MemoryKind::System;
  desc.format = e.draw2d.display.bitsPerPixel == 32 ? plat::SurfaceFormat::X8R8G8B8
                                                    : plat::SurfaceFormat::R5G6B5;
  desc.width = w;
  desc.height = h;
  plat::Surface* s = nullptr;
  if (e.draw2d.display.surfaces->Create(desc, &s) != plat::SurfaceResult::Ok) abort();
  return s;
}

// An object of w x h whose rows come from the input, or are filled with `fill` when none is given.
void MakeObject(Engine& e, int index, int w, int h, const uint8_t** data, size_t* size,
                uint32_t fill = 0) {
  ScreenState& d = e.draw2d.display;
  plat::Surface* s = MakeSurface(e, plat::SurfaceRole::OffScreen, w, h);
  d.surfaces->Fill(*s, nullptr, fill);
  if (data != nullptr) {
    plat::SurfaceView v;
    if (d.surfaces->Lock(*s, &v) != plat::SurfaceResult::Ok) abort();
    for (int y = 0; y < h; ++y) {
      Take(*data, *size, v.pixels + static_cast<size_t>(y) * v.pitch,
           static_cast<size_t>(w) * plat::BytesPerPixel(v.format));
    }
    d.surfaces->Unlock(*s);
  }
  if ((index & 1) != 0) s->SetColorKey(0, 0);
  DrawObject& o = e.draw2d.objects.entries[static_cast<size_t>(index)];
  o.surface = s;
  o.name[0] = 'i';
  o.width = static_cast<uint16_t>(w);
  o.height = static_cast<uint16_t>(h);
}

void MakeScreen(Engine& e, bool wide) {
  ScreenState& d = e.draw2d.display;
  d.surfaces = std::make_unique<plat::Surfaces>(e.host.Faults());
  d.bitsPerPixel = wide ? 32 : 16;
  d.width = kScreenWidth;
  d.height = kScreenHeight;
  d.presentSource = {0, 0, kScreenWidth, kScreenHeight};
  d.stretchCapable = 1;
  d.backBuffer = d.realBackBuffer =
      MakeSurface(e, plat::SurfaceRole::BackBuffer, kScreenWidth, kScreenHeight);
  e.draw2d.pixelFormat = wide ? vnDraw::DerivePixelFormat(0xFF0000, 0x00FF00, 0x0000FF)
                              : vnDraw::DerivePixelFormat(0xF800, 0x07E0, 0x001F);
  vnDraw::FillDegreeSines(e.draw2d.degreeSines);
  e.draw2d.clip = {0, 0, kScreenWidth, kScreenHeight};
  e.shell.settings.screenWidth = kScreenWidth;
  e.shell.settings.screenHeight = kScreenHeight;
  e.shell.screenWidth = kScreenWidth;
  e.shell.screenHeight = kScreenHeight;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tsl::fuzz::FuzzEngine f;
  Engine& e = *f.engine;
  e.shell.angles = BuiltAngles();
  const uint8_t flags = Byte(data, size);
  const bool wide = (flags & 1) != 0;
  MakeScreen(e, wide);
  RegisterEventKindRoutines(e);
  RegisterMoveKinds(e);
  if (wide) {
    RegisterDrawFnTable32(e);
  } else {
    RegisterDrawFnTable16(e);
  }
  RegisterMapDrawTable(e);

  // The events first, so that short inputs already steer the renderers.
  SceneData& s = e.runtime.scene;
  s.events.assign(kEvents + 1, EventRecord{});
  s.header.eventCount = kEvents;
  s.header.mainCount = kEvents;
  s.header.preFirst = flags >> 4;
  s.header.preCount = kEvents;
  for (int i = 0; i < kEvents; ++i) {
    EventRecord& r = s.events[static_cast<size_t>(i)];
    const uint8_t kind = Byte(data, size);
    Take(data, size, r.body.raw, sizeof r.body.raw);
    // Mostly characters, some of each layer kind.
    r.kind = kind < 160 ? kKindCharacter : 11 + kind % 4;
    r.state = kStateActive;
    r.body.character.moveKind = 0;
  }
  Take(data, size, &s.trailer, sizeof s.trailer);

  MapObject map;
  map.width = Byte(data, size) % 12;
  map.height = Byte(data, size) % 12;
  map.cells.resize(static_cast<size_t>(map.width) * static_cast<size_t>(map.height));
  Take(data, size, map.cells.data(), map.cells.size());
  map.cellSize = static_cast<int8_t>(Byte(data, size));
  map.tileSetImage = static_cast<int8_t>(Byte(data, size)) % 5;
  map.tilesPerRow = static_cast<int8_t>(Byte(data, size));
  map.outsideValue = Byte(data, size);
  s.maps.push_back(std::move(map));

  // The Buffer, the work object and the scene's images (a few pixels of the input each).
  const int side = std::max(kScreenWidth, kScreenHeight);
  MakeObject(e, 0, kScreenWidth, kScreenHeight, nullptr, nullptr, 0x5A5A5A5A);
  MakeObject(e, kWorkObject, side, side, nullptr, nullptr);
  e.draw2d.objects.workObject = kWorkObject;
  for (int i = 0; i < kImages; ++i) {
    const int w = 1 + Byte(data, size) % 40, h = 1 + Byte(data, size) % 40;
    MakeObject(e, kFirstImage + i, w, h, &data, &size);
  }
  std::vector<int32_t>& slots = e.shell.loader.imageSlots;
  for (int copy = 0; copy < 2; ++copy)
    for (int i = 0; i < kImages; ++i) slots.push_back(kFirstImage + (i + copy) % kImages);

  for (int frame = 0; frame < kFrames; ++frame) StepEvents(e);
  return 0;
}
